/*
 * Unpacks a canvas row by row into RGB bytes, encodes them as a PNG and writes the file, returning
 * false if the stream has failed by then.
 */
#include "tools/assets/png_writer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/assets/png_encode.h"

namespace assets {

bool WritePng(const std::string& path, const Canvas& canvas) {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(canvas.Width()) * static_cast<size_t>(canvas.Height()) * 3);
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            const Rgb c = canvas.At(x, y);
            rgb.push_back(static_cast<uint8_t>(c >> 16));
            rgb.push_back(static_cast<uint8_t>(c >> 8));
            rgb.push_back(static_cast<uint8_t>(c));
        }
    }
    const std::vector<uint8_t> out = EncodePng(canvas.Width(), canvas.Height(), rgb);
    std::error_code ec;
    // Leaving ec unread lets a bare file name, whose parent path is empty, go through; if a
    // directory is missing, the open fails and the result is false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace assets
