#pragma once
// Writes a picture as a bitmap file of any of the layouts a bitmap file can
// have, so that the game can be handed its own pictures in unusual forms.
#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/gdi.h"
#include "tests/support/bitmap_file.h"

namespace zuvo::robust {

enum class BmpLayout {
    kMono,     // 1 bit: black and magenta
    kFour,     // 4 bits: 16 colours
    kRgb555,   // 16 bits
    kRgb24,    // 24 bits
    kRgb32,    // 32 bits
    kRle8,     // 8 bits, run-length encoded
    kTopDown8  // 8 bits, rows stored top first
};

// A picture in the fixed palette's indices, as the game decodes it.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // top row first
    uint8_t At(int32_t x, int32_t y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    bool operator==(const Picture&) const = default;
};

// Empty when the game cannot read the file.
inline Picture DecodePicture(const std::vector<uint8_t>& file) {
    Picture p;
    platform::Bitmap* b = platform::LoadBitmapMemory(file.data(), file.size());
    if (b == nullptr) return p;
    p.width = platform::BitmapWidth(b);
    p.height = platform::BitmapHeight(b);
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) p.pixels.push_back(platform::BitmapPixel(b, x, y));
    platform::DeleteBitmap(b);
    return p;
}

namespace detail {

// The index of the nearest of a few colours.
inline uint8_t NearestOf(const std::vector<platform::ColorRef>& colours, platform::ColorRef c) {
    int64_t best = -1;
    uint8_t index = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        const int64_t dr = platform::RedOf(c) - platform::RedOf(colours[i]);
        const int64_t dg = platform::GreenOf(c) - platform::GreenOf(colours[i]);
        const int64_t db = platform::BlueOf(c) - platform::BlueOf(colours[i]);
        const int64_t d = dr * dr + dg * dg + db * db;
        if (best < 0 || d < best) {
            best = d;
            index = static_cast<uint8_t>(i);
        }
    }
    return index;
}

}  // namespace detail

inline std::vector<uint8_t> EncodePicture(const Picture& p, BmpLayout layout) {
    const int32_t bits = layout == BmpLayout::kMono     ? 1
                         : layout == BmpLayout::kFour   ? 4
                         : layout == BmpLayout::kRgb555 ? 16
                         : layout == BmpLayout::kRgb24  ? 24
                         : layout == BmpLayout::kRgb32  ? 32
                                                        : 8;
    // The file's colour table; 8-bit layouts take the fixed palette whole.
    std::vector<platform::ColorRef> table;
    if (layout == BmpLayout::kMono) table = {0x000000, 0xFF00FF};
    if (layout == BmpLayout::kFour)
        table = {0x000000, 0xFFFFFF, 0xFF00FF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00,
                 0x808080, 0x303030, 0x505050, 0xA0A0A0, 0x000080, 0x008000, 0x800000, 0x800080};
    if (bits == 8)
        for (int32_t i = 0; i < platform::kPaletteSize; ++i)
            table.push_back(platform::PaletteColor(static_cast<uint8_t>(i)));

    // Each palette index's entry in the table.
    uint8_t entryOf[platform::kPaletteSize];
    for (int32_t i = 0; i < platform::kPaletteSize; ++i)
        entryOf[i] = bits == 8 ? static_cast<uint8_t>(i)
                               : detail::NearestOf(table, platform::PaletteColor(static_cast<uint8_t>(i)));

    // Pixel data, rows bottom-up unless top-down.
    std::vector<uint8_t> data;
    const int32_t rowBytes = ((p.width * bits + 31) / 32) * 4;
    auto index = [&](int32_t x, int32_t y) { return entryOf[p.At(x, y)]; };
    for (int32_t row = 0; row < p.height; ++row) {
        const int32_t y = layout == BmpLayout::kTopDown8 ? row : p.height - 1 - row;
        if (layout == BmpLayout::kRle8) {
            // Runs of one index, at most 255 long; then the end of the line.
            for (int32_t x = 0; x < p.width;) {
                const uint8_t v = index(x, y);
                int32_t n = 1;
                while (x + n < p.width && n < 255 && index(x + n, y) == v) ++n;
                data.push_back(static_cast<uint8_t>(n));
                data.push_back(v);
                x += n;
            }
            data.push_back(0);
            data.push_back(0);
            continue;
        }
        std::vector<uint8_t> line(static_cast<size_t>(rowBytes), 0);
        for (int32_t x = 0; x < p.width; ++x) {
            const platform::ColorRef c = platform::PaletteColor(p.At(x, y));
            const uint8_t r = platform::RedOf(c), g = platform::GreenOf(c), b = platform::BlueOf(c);
            switch (bits) {
                case 1: line[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(index(x, y) << (7 - x % 8)); break;
                case 4:
                    line[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>(index(x, y) << (x % 2 == 0 ? 4 : 0));
                    break;
                case 8: line[static_cast<size_t>(x)] = index(x, y); break;
                case 16: {
                    const uint32_t v = (static_cast<uint32_t>(r >> 3) << 10) | (static_cast<uint32_t>(g >> 3) << 5) |
                                       (b >> 3);
                    line[static_cast<size_t>(x) * 2] = static_cast<uint8_t>(v);
                    line[static_cast<size_t>(x) * 2 + 1] = static_cast<uint8_t>(v >> 8);
                    break;
                }
                default: {
                    const size_t at = static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
                    line[at] = b;
                    line[at + 1] = g;
                    line[at + 2] = r;
                }
            }
        }
        data.insert(data.end(), line.begin(), line.end());
    }
    if (layout == BmpLayout::kRle8) {
        data.push_back(0);
        data.push_back(1);  // end of the picture
    }

    return zuvo::testing::BitmapFile(p.width, layout == BmpLayout::kTopDown8 ? -p.height : p.height,
                                     static_cast<uint16_t>(bits), layout == BmpLayout::kRle8 ? 1u : 0u, table, data);
}

}  // namespace zuvo::robust
