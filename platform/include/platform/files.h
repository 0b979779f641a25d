#pragma once
// The small file service the button maps need.
#include <cstdint>

namespace platform {

struct File {
    int32_t fd = -1;
};

bool FileExists(const char* name);
// Creates (or truncates) a file for writing.
bool FileCreate(const char* name, File* out);
bool FileOpenRead(const char* name, File* out);
// Opens an existing file for writing without truncating it.
bool FileOpenWrite(const char* name, File* out);
// Reads up to size bytes; returns the count read, or -1 on error.
int32_t FileRead(File& file, void* buffer, int32_t size);
// Writes all size bytes; false on a short or failed write.
bool FileWrite(File& file, const void* buffer, int32_t size);
void FileClose(File& file);

}  // namespace platform
