#pragma once
// The file service every reader of the game's files goes through, and the
// small write service the button maps need.
//
// Reading never waits (a named pipe in place of a file would otherwise hold
// the open until some other program wrote to it), takes regular files only
// (a link to one is followed), and a reader states how much it takes, so
// that a link to a device or a huge sparse file is just a file that cannot
// be read. Nothing but a regular file is ever opened: opening a device can
// act on it.
//
// No existing file is ever written: a file is saved by writing a new one
// beside it and renaming that over the name, so a name swapped for another
// file meanwhile cannot lead the write into it, and a save that fails leaves
// the old file whole. A symbolic link, or a file that has a second name (a
// hard link), is not replaced: the button maps are bare names in the current
// folder, and a name there must not stand for a file elsewhere.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct File {
    int32_t fd = -1;
};

// Something is reachable under name, following links.
bool FileExists(const char* name);
// Something, of any kind, has this name; a link counts by itself, whether
// or not what it points to exists.
bool NameExists(const char* name);

// Opens a regular file for reading; false for anything else.
bool FileOpenRead(const char* name, File* out);
// The whole of a regular file of at most limit bytes; false, with out
// empty, for a file that cannot be opened or read, or is larger.
bool ReadWholeFile(const char* name, size_t limit, std::vector<uint8_t>* out);

// Creates a new file for writing; false when the name is taken (by a link
// too).
bool FileCreate(const char* name, File* out);
// Saves size bytes at the start of the file name, keeping whatever the old
// file holds past them, or makes the file when there is none. The new
// content goes into a fresh file in the same folder (with the old file's
// mode), flushed, then renamed over the name. False, with the old file as
// it was and no other file left, when anything fails, and for a link, a
// file with more than one name, one that cannot be written, or anything
// that is not a regular file.
bool ReplaceFileStart(const char* name, const void* bytes, int32_t size);

// Reads up to size bytes; returns the count read, or -1 on error.
int32_t FileRead(File& file, void* buffer, int32_t size);
// Writes all size bytes; false on a short or failed write.
bool FileWrite(File& file, const void* buffer, int32_t size);
void FileClose(File& file);

}  // namespace platform
