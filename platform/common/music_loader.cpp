/*
 * Keeps the folder for music files, and turns a file name into a path and then into the file's
 * bytes.
 */
#include "common/music_loader.h"

#include "platform/files.h"

namespace platform {

bool SetMusicSearchDirectory(MusicLoader* loader, const char* directory) {
    if (loader == nullptr || directory == nullptr) return false;
    loader->directory = directory;
    return true;
}

std::string SegmentPath(const MusicLoader& loader, const char* fileName) {
    // With the folder "music", "a.mid" becomes "music/a.mid", while "/a.mid" stays as it is.
    if (loader.directory.empty() || fileName[0] == '/') return fileName;
    return loader.directory + "/" + fileName;
}

bool ReadSegmentFile(const MusicLoader& loader, const char* fileName, std::vector<uint8_t>* out) {
    return ReadWholeFile(SegmentPath(loader, fileName).c_str(), kMaxSegmentFileBytes, out);
}

}  // namespace platform
