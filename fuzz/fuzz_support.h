#pragma once
// Every target writes its input into a file in one private folder, because
// the code under test reads files by name.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zuvo::fuzz {

// The folder and what the last input left in it go when the run ends.
inline std::string& ScratchFolder() {
    static std::string path;
    return path;
}

inline void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

inline void EnterScratchFolder() {
    if (!ScratchFolder().empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zuvo-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
    ScratchFolder() = pattern;
    std::atexit(RemoveScratchFolder);
}

inline void WriteFile(const char* name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

}  // namespace zuvo::fuzz
