#pragma once
// Absolute paths against the current directory, and folders there.
#include <cstddef>

namespace platform {

// Writes the absolute form of name into buffer (NUL-terminated). Returns false
// and writes an empty string when it does not fit or the directory is unknown.
bool FullPathName(const char* name, char* buffer, size_t bufferSize);

// Writes the current directory into buffer (NUL-terminated). Returns false
// and writes an empty string when it does not fit or cannot be read.
bool CurrentDirectory(char* buffer, size_t bufferSize);

// A folder is reachable under name (through a link too).
bool FolderExists(const char* name);

}  // namespace platform
