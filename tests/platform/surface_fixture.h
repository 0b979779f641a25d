/*
 * Turns rows of palette indices into an offscreen surface and back, so that a test can compare
 * pictures as nested vectors. Both directions lock the surface, copy through its pitch and unlock
 * it.
 */
#pragma once
// Small surfaces written and read as rows of palette indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"

namespace platform_test {

// One display for the whole program (the platform allows one per run).
inline platform::Display* TestDisplay() {
    static platform::Display* display = platform::CreateDisplay();
    return display;
}

inline platform::Surface* MakeSurface(const std::vector<std::vector<uint8_t>>& rows) {
    const int32_t h = static_cast<int32_t>(rows.size());
    // The first row sets the width: there must be one, and later rows need at least as many
    // entries; extra ones are ignored.
    const int32_t w = static_cast<int32_t>(rows[0].size());
    platform::Surface* s = platform::CreateOffscreenSurface(TestDisplay(), w, h);
    platform::SurfaceLock lock;
    EXPECT_TRUE(platform::LockSurface(s, &lock));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            lock.pixels[y * lock.pitch + x] = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
    platform::UnlockSurface(s);
    return s;
}

inline std::vector<std::vector<uint8_t>> Pixels(platform::Surface* s) {
    platform::SurfaceLock lock;
    EXPECT_TRUE(platform::LockSurface(s, &lock));
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(lock.height));
    // Takes width bytes per row, not pitch, to leave padding out: with width 3 and pitch 8, row 2
    // is bytes 16 to 18.
    for (int32_t y = 0; y < lock.height; ++y)
        rows[static_cast<size_t>(y)].assign(lock.pixels + y * lock.pitch, lock.pixels + y * lock.pitch + lock.width);
    platform::UnlockSurface(s);
    return rows;
}

// Width comes first, yet the result is indexed [y][x].
inline std::vector<std::vector<uint8_t>> Blank(int32_t w, int32_t h, uint8_t v = 0) {
    return std::vector<std::vector<uint8_t>>(static_cast<size_t>(h), std::vector<uint8_t>(static_cast<size_t>(w), v));
}

}  // namespace platform_test
