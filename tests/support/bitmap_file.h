#pragma once
// Bitmap files made in memory for the picture tests: headers, palette and
// pixel bytes exactly as given.
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace zuvo::testing {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A bitmap file: headers, palette (r, g, b colours) and the pixel bytes as given.
inline Bytes BitmapFile(int32_t w, int32_t h, uint16_t bits, uint32_t compression,
                        const std::vector<platform::ColorRef>& palette, const Bytes& pixels) {
    Bytes b;
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size()) * 4;
    b.push_back('B');
    b.push_back('M');
    Put32(b, offset + static_cast<uint32_t>(pixels.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(w));
    Put32(b, static_cast<uint32_t>(h));  // bottom row first
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, compression);
    Put32(b, static_cast<uint32_t>(pixels.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, static_cast<uint32_t>(palette.size()));
    Put32(b, 0);
    for (platform::ColorRef c : palette) {
        b.push_back(platform::BlueOf(c));
        b.push_back(platform::GreenOf(c));
        b.push_back(platform::RedOf(c));
        b.push_back(0);
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

}  // namespace zuvo::testing
