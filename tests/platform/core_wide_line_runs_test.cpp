// Wide lines are filled a row run at a time; the pixels must be exactly those
// of the per-pixel rule they replaced, which is kept here as the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "core/gdi_internal.h"
#include "surface_fixture.h"

namespace {

__extension__ typedef __int128 Wide;

// Every pixel of the line's box whose centre lies within w / 2 of the path,
// tested one by one in half-pixel units; an even width moves the path up and
// left by half a pixel.
void ReferenceWideLine(std::vector<uint8_t>* pixels, int32_t width, int32_t height, int32_t pitch, int32_t x0,
                       int32_t y0, int32_t x1, int32_t y1, int32_t w, uint8_t index) {
    const int64_t e = (w % 2 == 0) ? 1 : 0;
    const int64_t ax = 2 * int64_t{x0} - e, ay = 2 * int64_t{y0} - e;
    const int64_t bx = 2 * int64_t{x1} - e, by = 2 * int64_t{y1} - e;
    const int64_t r2 = int64_t{w} * w;
    const int64_t vx = bx - ax, vy = by - ay;
    const int64_t len2 = vx * vx + vy * vy;
    const int32_t radiusPx = w / 2 + 1;
    const int32_t left = std::max(0, std::min(x0, x1) - radiusPx);
    const int32_t right = std::min(width - 1, std::max(x0, x1) + radiusPx);
    const int32_t top = std::max(0, std::min(y0, y1) - radiusPx);
    const int32_t bottom = std::min(height - 1, std::max(y0, y1) + radiusPx);
    for (int32_t py = top; py <= bottom; ++py) {
        for (int32_t px = left; px <= right; ++px) {
            const int64_t qx = 2 * int64_t{px} - ax, qy = 2 * int64_t{py} - ay;
            const int64_t t = qx * vx + qy * vy;
            bool in;
            if (len2 == 0 || t <= 0) {
                in = qx * qx + qy * qy <= r2;
            } else if (t >= len2) {
                const int64_t ux = 2 * int64_t{px} - bx, uy = 2 * int64_t{py} - by;
                in = ux * ux + uy * uy <= r2;
            } else {
                const int64_t cross = qx * vy - qy * vx;
                in = static_cast<Wide>(cross) * cross <= static_cast<Wide>(r2) * len2;
            }
            if (in) (*pixels)[static_cast<size_t>(py) * static_cast<size_t>(pitch) + static_cast<size_t>(px)] = index;
        }
    }
}

struct Line {
    int32_t x0, y0, x1, y1, w;
};

// Draws each line on a cleared surface both ways; returns how many differ
// and keeps the first that does.
int32_t CountDifferences(platform::Surface* s, const std::vector<Line>& lines, Line* first) {
    std::vector<uint8_t> expected(s->pixels.size());
    int32_t differing = 0;
    for (const Line& l : lines) {
        std::fill(s->pixels.begin(), s->pixels.end(), uint8_t{0});
        std::fill(expected.begin(), expected.end(), uint8_t{0});
        platform::DrawWideLine(s, l.x0, l.y0, l.x1, l.y1, l.w, 7);
        ReferenceWideLine(&expected, s->width, s->height, s->pitch, l.x0, l.y0, l.x1, l.y1, l.w, 7);
        if (s->pixels != expected) {
            if (differing == 0) *first = l;
            ++differing;
        }
    }
    return differing;
}

// A width of 37 pads each row by 3 bytes, which must stay untouched.
constexpr int32_t kWidth = 37, kHeight = 29;

TEST(WideLineRuns, MatchThePerPixelRuleOnRandomLines) {
    platform::Surface* s = platform::CreateOffscreenSurface(platform_test::TestDisplay(), kWidth, kHeight);
    ASSERT_NE(s, nullptr);
    std::mt19937 random(20261219);
    const auto in = [&random](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    std::vector<Line> lines;
    for (int32_t w = 1; w <= 9; ++w) {
        for (int32_t i = 0; i < 4000; ++i) {
            Line l{in(-15, kWidth + 15), in(-15, kHeight + 15), 0, 0, w};
            switch (i % 8) {
                case 0:  // zero length: a dot
                    l.x1 = l.x0;
                    l.y1 = l.y0;
                    break;
                case 1:  // level or upright
                    l.x1 = i % 16 == 1 ? in(-15, kWidth + 15) : l.x0;
                    l.y1 = i % 16 == 1 ? l.y0 : in(-15, kHeight + 15);
                    break;
                case 2: {  // diagonal either way
                    const int32_t d = in(-40, 40);
                    l.x1 = l.x0 + d;
                    l.y1 = l.y0 + (i % 16 == 2 ? d : -d);
                    break;
                }
                case 3:  // short, every direction
                    l.x1 = l.x0 + in(-3, 3);
                    l.y1 = l.y0 + in(-3, 3);
                    break;
                case 4:  // from far off the surface, as far as lines are drawn
                    l.x1 = in(-(1 << 20) + 1, (1 << 20) - 1);
                    l.y1 = in(-(1 << 20) + 1, (1 << 20) - 1);
                    break;
                default:
                    l.x1 = in(-15, kWidth + 15);
                    l.y1 = in(-15, kHeight + 15);
                    break;
            }
            lines.push_back(l);
        }
    }
    Line first{};
    EXPECT_EQ(CountDifferences(s, lines, &first), 0) << "first: (" << first.x0 << ", " << first.y0 << ") to ("
                                                     << first.x1 << ", " << first.y1 << ") width " << first.w;
    platform::ReleaseSurface(s);
}

TEST(WideLineRuns, MatchThePerPixelRuleOnTheGamesLinesAndTheWidestPen) {
    platform::Surface* s = platform::CreateOffscreenSurface(platform_test::TestDisplay(), 800, 600);
    ASSERT_NE(s, nullptr);
    const std::vector<Line> lines = {
        {0, 120, 800, 120, 4},         {0, 449, 800, 449, 4},     {178, 158, 423, 117, 7}, {722, 158, 527, 117, 7},
        {31, 396, 127, 456, 7},        {769, 396, 673, 456, 7},   {178, 158, 178, 158, 7}, {300, 300, 310, 420, 3},
        {-500, -400, 1300, 1000, 256}, {400, 300, 400, 300, 256}, {799, 599, 799, 599, 8}, {0, 0, 0, 0, 2},
    };
    Line first{};
    EXPECT_EQ(CountDifferences(s, lines, &first), 0) << "first: (" << first.x0 << ", " << first.y0 << ") to ("
                                                     << first.x1 << ", " << first.y1 << ") width " << first.w;
    platform::ReleaseSurface(s);
}

}  // namespace
