#pragma once
// Runs a test inside a fresh temporary folder, so files the game writes into
// the current directory (the button maps) never land in the source tree.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zuvo::testing {

class ScopedTempDir {
public:
    // base: the folder to make it in.
    explicit ScopedTempDir(const std::string& base = "/tmp") {
        std::string pattern = base + "/zuvo-test-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        path_ = made != nullptr ? made : "/tmp";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ScopedTempDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::filesystem::path previous_;
};

}  // namespace zuvo::testing
