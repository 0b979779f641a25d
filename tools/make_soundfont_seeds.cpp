// Writes the seed files of the soundfont fuzz target into a folder: the tiny
// soundfont whole, and cut short inside its instrument tables.
//   make-soundfont-seeds fuzz/corpus/soundfont
#include <cstdio>
#include <string>
#include <vector>

#include "tools/tiny_soundfont.h"

namespace {

bool Write(const std::string& path, const std::vector<uint8_t>& bytes, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::vector<uint8_t> tiny = zuvo::tools::TinySoundfont().Bytes();
    const std::string folder = argv[1];
    if (!Write(folder + "/tiny.sf2", tiny, tiny.size()) ||
        !Write(folder + "/tiny_truncated.sf2", tiny, tiny.size() - 60)) {
        std::fprintf(stderr, "cannot write the seeds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
