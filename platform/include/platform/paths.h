#pragma once
// Absolute paths against the current directory.
#include <cstddef>

namespace platform {

// Writes the absolute form of name into buffer (NUL-terminated). Returns false
// and writes an empty string when it does not fit or the directory is unknown.
bool FullPathName(const char* name, char* buffer, size_t bufferSize);

}  // namespace platform
