#pragma once
// The music loader of both backends: the folder that segment files are
// looked for in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/music.h"

namespace platform {

struct MusicLoader {
    std::string directory;
};

// A relative file name is looked for in the loader's folder, once one is set.
std::string SegmentPath(const MusicLoader& loader, const char* fileName);

// No music file is larger than this.
constexpr size_t kMaxSegmentFileBytes = size_t{64} << 20;

// The whole of a segment's file; false for a file that cannot be read (a
// special file, or one above the size limit, included).
bool ReadSegmentFile(const MusicLoader& loader, const char* fileName, std::vector<uint8_t>* out);

}  // namespace platform
