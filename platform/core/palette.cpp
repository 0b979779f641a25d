// The one fixed palette: a 6 x 6 x 6 cube (indices 0-215), a ramp of 32
// greys (216-247), then the exact colours the game draws with that neither
// holds (248-255).
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/display.h"

namespace platform {
namespace {

constexpr std::array<ColorRef, 8> kExtras = {
    MakeRgb(0x30, 0x30, 0x30), MakeRgb(0x50, 0x50, 0x50), MakeRgb(0xA0, 0xA0, 0xA0), MakeRgb(0xB4, 0xB4, 0xB4),
    MakeRgb(0xC8, 0x00, 0x00), MakeRgb(0x80, 0x80, 0x80), MakeRgb(0x40, 0x40, 0x40), MakeRgb(0xC0, 0xC0, 0xC0),
};

struct Palette {
    std::array<PaletteEntry, kPaletteSize> entries{};
    // Every entry's colour with its index, sorted by colour: the colours are
    // all different, so a colour found here is its own nearest entry.
    std::array<std::pair<ColorRef, uint8_t>, kPaletteSize> exact{};
    Palette() {
        int32_t i = 0;
        for (int32_t r = 0; r < 6; ++r)
            for (int32_t g = 0; g < 6; ++g)
                for (int32_t b = 0; b < 6; ++b)
                    entries[static_cast<size_t>(i++)] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                                                         static_cast<uint8_t>(b * 51)};
        for (int32_t k = 0; k < 32; ++k) {
            // 2, 10, ... 250: none of them is a cube grey or an extra.
            const uint8_t v = static_cast<uint8_t>(2 + k * 8);
            entries[static_cast<size_t>(i++)] = {v, v, v};
        }
        for (ColorRef c : kExtras) entries[static_cast<size_t>(i++)] = {RedOf(c), GreenOf(c), BlueOf(c)};
        for (size_t k = 0; k < exact.size(); ++k) {
            exact[k] = {MakeRgb(entries[k].r, entries[k].g, entries[k].b), static_cast<uint8_t>(k)};
        }
        std::sort(exact.begin(), exact.end());
    }
};

const Palette& ThePalette() {
    static const Palette palette;
    return palette;
}

}  // namespace

const PaletteEntry* FixedPalette() { return ThePalette().entries.data(); }

uint8_t NearestPaletteIndex(ColorRef colour) {
    const Palette& palette = ThePalette();
    // The game draws with palette colours; those need no search.
    const auto found = std::lower_bound(palette.exact.begin(), palette.exact.end(),
                                        std::pair<ColorRef, uint8_t>{colour, 0});
    if (found != palette.exact.end() && found->first == colour) return found->second;
    const auto& e = palette.entries;
    const int32_t r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    int32_t best = 0;
    int32_t bestDistance = 0x7FFFFFFF;
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        const PaletteEntry& p = e[static_cast<size_t>(i)];
        const int32_t dr = r - p.r, dg = g - p.g, db = b - p.b;
        const int32_t d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return static_cast<uint8_t>(best);
}

ColorRef PaletteColor(uint8_t index) {
    const PaletteEntry& p = ThePalette().entries[index];
    return MakeRgb(p.r, p.g, p.b);
}

}  // namespace platform
