#pragma once
// Every target writes its input into a file in one private folder, because
// the code under test reads files by name.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zuvo::fuzz {

inline void EnterScratchFolder() {
    static bool done = false;
    if (done) return;
    char pattern[] = "/tmp/zuvo-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
    done = true;
}

inline void WriteFile(const char* name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

}  // namespace zuvo::fuzz
