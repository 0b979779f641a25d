// The one fixed palette, built as core/palette_layout.h lays it out: a
// 6 x 6 x 6 cube (indices 0-215), a ramp of 32 greys (216-247), then the
// exact colours the game draws with that neither holds (248-255).
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/palette_layout.h"
#include "platform/display.h"

namespace platform {
namespace {

namespace layout = palette_layout;

struct Palette {
    std::array<PaletteEntry, kPaletteSize> entries{};
    // Every entry's colour with its index, sorted by colour: the colours are
    // all different, so a colour found here is its own nearest entry.
    std::array<std::pair<ColorRef, uint8_t>, kPaletteSize> exact{};
    Palette() {
        int32_t i = 0;
        constexpr int32_t side = layout::kCubeSide, step = layout::kCubeLevelStep;
        for (int32_t r = 0; r < side; ++r)
            for (int32_t g = 0; g < side; ++g)
                for (int32_t b = 0; b < side; ++b)
                    entries[static_cast<size_t>(i++)] = {static_cast<uint8_t>(r * step), static_cast<uint8_t>(g * step),
                                                         static_cast<uint8_t>(b * step)};
        for (int32_t k = 0; k < layout::kGreyCount; ++k) {
            const auto v = static_cast<uint8_t>(layout::kGreyFirstLevel + k * layout::kGreyLevelStep);
            entries[static_cast<size_t>(i++)] = {v, v, v};
        }
        for (ColorRef c : layout::kExtras) entries[static_cast<size_t>(i++)] = {RedOf(c), GreenOf(c), BlueOf(c)};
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
