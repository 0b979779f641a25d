/*
 * Turns the palette indices of the headless display's last frame into RGB bytes, encodes them and
 * writes them to the path, returning false for a frame of the wrong size or a failed open, write
 * or close.
 */
#pragma once
// Saves the last presented frame as a PNG so that a person can look at what
// a scripted run showed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/headless_display.h"
#include "tools/assets/png_encode.h"

namespace zuvo::testing {

inline bool SavePresentedFramePng(const std::string& path) {
    const std::vector<uint8_t>& frame = platform::headless::LastPresentedFrame();
    const int32_t w = platform::kScreenWidth;
    const int32_t h = platform::kScreenHeight;
    // An empty frame is refused here, before the open below can empty an existing file.
    if (frame.size() != static_cast<size_t>(w) * h) return false;

    std::vector<uint8_t> rgb;
    rgb.reserve(frame.size() * 3);
    for (const uint8_t index : frame) {
        const platform::ColorRef c = platform::PaletteColor(index);
        rgb.push_back(platform::RedOf(c));
        rgb.push_back(platform::GreenOf(c));
        rgb.push_back(platform::BlueOf(c));
    }
    const std::vector<uint8_t> out = assets::EncodePng(w, h, rgb);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so that a short write still closes the file; it can fail itself when it
    // flushes buffered bytes.
    return std::fclose(f) == 0 && written;
}

}  // namespace zuvo::testing
