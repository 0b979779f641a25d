#pragma once
// The music loader of both backends: the folder that segment files are
// looked for in.
#include <string>

#include "platform/music.h"

namespace platform {

struct MusicLoader {
    std::string directory;
};

// A relative file name is looked for in the loader's folder, once one is set.
std::string SegmentPath(const MusicLoader& loader, const char* fileName);

}  // namespace platform
