// make-icon ICON_DIR: writes the game's icon in every size as
// ICON_DIR/<size>x<size>/apps/zuvo-darvelo.png, the icon theme's layout.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tools/assets/icon.h"
#include "tools/assets/png_encode.h"

// Exits with 2 for wrong arguments, 1 for a failed write and 0 once every size is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icon ICON_DIR\n");
        return 2;
    }
    for (const int32_t size : assets::IconSizes()) {
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::error_code ec;
        // The error code is not checked here: if the folder is missing, opening the file fails and
        // the test after the close reports it.
        std::filesystem::create_directories(dir, ec);
        const std::filesystem::path path = dir / "zuvo-darvelo.png";
        const std::vector<uint8_t> png = assets::EncodePngRgba(size, size, assets::DrawIcon(size));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        file.close();
        // Tested after the close, so a failed open, write or final flush all end up here. Sizes
        // already written stay on disk.
        if (!file) {
            std::fprintf(stderr, "make-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
