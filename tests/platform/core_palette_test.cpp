/*
 * Checks the fixed 256-entry palette and the lookup that maps any colour to one of its indices.
 * Entries are read through PaletteColor and looked up again through NearestPaletteIndex, so the
 * tests hold the two functions against each other and need no copy of the table. They cover
 * distinct entries, the largest error over a grid of colours, and which index wins when several
 * are equally close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/display.h"

namespace {

using platform::ColorRef;

TEST(Palette, HoldsTheGamesExactColoursEachOnce) {
    // Red is in the low byte, so 0x0000FF is red. A set drops repeats, so 256 members after 256
    // inserts means that no two entries are alike.
    const std::set<ColorRef> wanted = {0x000000, 0xFFFFFF, 0xFF00FF, 0x0000FF, 0x303030, 0x505050, 0xA0A0A0};
    std::set<ColorRef> all;
    for (int32_t i = 0; i < platform::kPaletteSize; ++i) all.insert(platform::PaletteColor(static_cast<uint8_t>(i)));
    EXPECT_EQ(all.size(), 256u) << "duplicate entries waste the palette and make nearest ambiguous";
    for (ColorRef c : wanted) {
        EXPECT_TRUE(all.count(c)) << std::hex << c;
        EXPECT_EQ(platform::PaletteColor(platform::NearestPaletteIndex(c)), c) << std::hex << c;
    }
}

TEST(Palette, CoversColourSpaceEvenly) {
    int32_t worst = 0;
    // Steps of 5 from 0 to 255 give 52 values per channel, both extremes included, and 140608
    // colours in all.
    for (int32_t r = 0; r < 256; r += 5)
        for (int32_t g = 0; g < 256; g += 5)
            for (int32_t b = 0; b < 256; b += 5) {
                const ColorRef c = platform::MakeRgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                                     static_cast<uint8_t>(b));
                const ColorRef n = platform::PaletteColor(platform::NearestPaletteIndex(c));
                const int32_t dr = r - platform::RedOf(n), dg = g - platform::GreenOf(n), db = b - platform::BlueOf(n);
                worst = std::max(worst, dr * dr + dg * dg + db * db);
            }
    // The limit is on the sum of squares, 3 * 676 = 2028, so one channel may be off by more than
    // 26 if the others are closer.
    EXPECT_LE(worst, 3 * 26 * 26);  // no colour further than half a cube step per channel
}

// Each entry's own colour gives that entry; any other colour the first of the
// closest entries, as a search of all 256 in order finds it.
TEST(Palette, NearestIndexIsTheFirstClosestEntry) {
    const auto search = [](int32_t r, int32_t g, int32_t b) {
        // The starting distance only has to exceed the largest possible one, 3 * 255 * 255 =
        // 195075, so that entry 0 is always taken first.
        int32_t best = 0, bestDistance = 1 << 30;
        for (int32_t i = 0; i < platform::kPaletteSize; ++i) {
            const ColorRef p = platform::PaletteColor(static_cast<uint8_t>(i));
            const int32_t dr = r - platform::RedOf(p), dg = g - platform::GreenOf(p), db = b - platform::BlueOf(p);
            // The strict comparison keeps the lower index on a tie; with <= the last of the
            // closest entries would win.
            if (dr * dr + dg * dg + db * db < bestDistance) {
                bestDistance = dr * dr + dg * dg + db * db;
                best = i;
            }
        }
        return best;
    };
    for (int32_t i = 0; i < platform::kPaletteSize; ++i) {
        const ColorRef c = platform::PaletteColor(static_cast<uint8_t>(i));
        EXPECT_EQ(platform::NearestPaletteIndex(c), i) << std::hex << c;
        // Moves red and blue in opposite directions to get colours just beside an entry. Without
        // the clamp, 255 + 4 would wrap to 3 in the cast to uint8_t and test a quite different
        // colour.
        for (const int32_t d : {-1, 1, 4}) {
            const int32_t r = std::clamp(platform::RedOf(c) + d, 0, 255), g = platform::GreenOf(c);
            const int32_t b = std::clamp(platform::BlueOf(c) - d, 0, 255);
            EXPECT_EQ(platform::NearestPaletteIndex(
                          platform::MakeRgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b))),
                      search(r, g, b))
                << r << " " << g << " " << b;
        }
    }
}

}  // namespace
