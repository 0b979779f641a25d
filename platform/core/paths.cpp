/*
 * Answers path questions from the working directory and the file system, writing into buffers the
 * caller owns; a failed call leaves a usable buffer holding an empty string.
 */
#include "platform/paths.h"

#include "platform/fault_switches.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace platform {

bool FullPathName(const char* name, char* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize == 0) return false;
    buffer[0] = '\0';
    if (name == nullptr) return false;
    std::string full;
    if (name[0] == '/') {
        full = name;
    } else {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd) == nullptr) return false;
        full = cwd;
        // The root already ends in a slash, so "/" and "a" give "/a". Any ".." stays as written.
        if (full.empty() || full.back() != '/') full.push_back('/');
        full += name;
    }
    // The terminator counts too: a five-character path needs six bytes. A longer one is refused,
    // not cut short.
    if (full.size() + 1 > bufferSize) return false;
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return true;
}

}  // namespace platform

namespace platform {

bool CurrentDirectory(char* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize == 0) return false;
    buffer[0] = '\0';
    if (faults::ShouldFail(faults::Failure::kCurrentDirectory)) return false;
    if (getcwd(buffer, bufferSize) == nullptr) {
        // After a failed getcwd the buffer's contents are undefined.
        buffer[0] = '\0';
        return false;
    }
    return true;
}

bool FolderExists(const char* name) {
    struct stat st;
    return name != nullptr && ::stat(name, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
