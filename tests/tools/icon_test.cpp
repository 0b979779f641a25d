// The desktop icon: every size shows the plate and the figure on a clear
// surround, and the smaller sizes are the large one averaged down, not a
// different picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "tools/assets/icon.h"

namespace {

struct Rgba {
    int32_t r, g, b, a;
};

Rgba PixelAt(const std::vector<uint8_t>& icon, int32_t size, int32_t x, int32_t y) {
    const uint8_t* p = &icon[(static_cast<size_t>(y) * size + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(Icon, EverySizeIsAPlateWithClearCornersAndTheArtOnIt) {
    ASSERT_FALSE(assets::IconSizes().empty());
    for (const int32_t size : assets::IconSizes()) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> icon = assets::DrawIcon(size);
        ASSERT_EQ(icon.size(), static_cast<size_t>(size) * size * 4);
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_EQ(PixelAt(icon, size, x, y).a, 0) << x << ", " << y;
        }
        std::set<uint32_t> colours;
        for (int32_t y = size / 4; y < size * 3 / 4; ++y) {
            for (int32_t x = size / 4; x < size * 3 / 4; ++x) {
                const Rgba p = PixelAt(icon, size, x, y);
                ASSERT_EQ(p.a, 255) << x << ", " << y;
                colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
            }
        }
        // Sky, sun, skin, suit, outline: a picture, not a flat plate.
        EXPECT_GE(colours.size(), 8u);
    }
}

TEST(Icon, SmallSizesAverageTheLargeOne) {
    const std::vector<uint8_t> large = assets::DrawIcon(256);
    const std::vector<uint8_t> small = assets::DrawIcon(64);
    // Each pixel of the 64 icon is the mean of a 4 x 4 block of the 256 one
    // (where both are opaque, so the colours are comparable).
    for (int32_t y = 0; y < 64; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            int32_t sum[4] = {0, 0, 0, 0};
            bool opaque = true;
            for (int32_t dy = 0; dy < 4; ++dy) {
                for (int32_t dx = 0; dx < 4; ++dx) {
                    const Rgba p = PixelAt(large, 256, 4 * x + dx, 4 * y + dy);
                    opaque = opaque && p.a == 255;
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            }
            const Rgba s = PixelAt(small, 64, x, y);
            EXPECT_LE(std::abs(s.a - sum[3] / 16), 1) << x << ", " << y;
            if (!opaque) continue;
            EXPECT_LE(std::abs(s.r - sum[0] / 16), 1) << x << ", " << y;
            EXPECT_LE(std::abs(s.g - sum[1] / 16), 1) << x << ", " << y;
            EXPECT_LE(std::abs(s.b - sum[2] / 16), 1) << x << ", " << y;
        }
    }
}

}  // namespace
