// Pens and lines: 1-pixel lines leave out their end point; wide lines have
// round ends centred on the path.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/gdi.h"
#include "surface_fixture.h"

namespace {

using platform_test::Blank;
using platform_test::MakeSurface;
using platform_test::Pixels;

// The surface as text: '#' where index ink is, '.' elsewhere.
std::vector<std::string> Art(platform::Surface* s, uint8_t ink) {
    std::vector<std::string> out;
    for (const auto& row : Pixels(s)) {
        std::string line;
        // An exact match on the index, so ink that lands on a neighbouring palette entry shows as
        // '.' and fails the comparison instead of passing as nearly right.
        for (uint8_t p : row) line += p == ink ? '#' : '.';
        out.push_back(line);
    }
    return out;
}

// The start goes to MoveTo and the end to LineTo, so the order of the ends matters for a 1-pixel
// pen, which leaves out the second one.
struct Segment {
    int32_t x0, y0, x1, y1;
};

// Strokes the segments with one red pen on a fresh w by h surface and returns the result as text.
// Each segment has its own MoveTo, so a segment does not carry on from the end of the one before.
// The pixels are read only after the device context is released, and the surface is freed once
// they have been copied into strings.
std::vector<std::string> Draw(int32_t w, int32_t h, int32_t width, std::initializer_list<Segment> segments) {
    platform::Surface* s = MakeSurface(Blank(w, h));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    platform::Pen* pen = platform::CreatePen(width, 0x0000FF);
    platform::SelectPen(dc, pen);
    for (const Segment& g : segments) {
        platform::MoveTo(dc, g.x0, g.y0);
        platform::LineTo(dc, g.x1, g.y1);
    }
    platform::ReleaseSurfaceDC(s, dc);
    platform::DeletePen(pen);
    // 0x0000FF is itself a palette entry, so the nearest index is exactly the one the pen's colour
    // maps to.
    auto art = Art(s, platform::NearestPaletteIndex(0x0000FF));
    platform::ReleaseSurface(s);
    return art;
}

// The three segments run level, diagonally and upwards. (0,0) to (4,0) inks x 0 to 3; (0,1) to
// (3,4) inks (0,1), (1,2) and (2,3); (5,4) to (5,1) starts at the bottom and inks y 4, 3 and 2.
// The missing pixel is thus the end in drawing order, not the rightmost or lowest one.
TEST(Lines, OnePixelLinesLeaveOutTheirEndPoint) {
    EXPECT_EQ(Draw(6, 5, 1, {{0, 0, 4, 0}, {0, 1, 3, 4}, {5, 4, 5, 1}}), (std::vector<std::string>{
                                                                             "####..",
                                                                             "#.....",
                                                                             ".#...#",
                                                                             "..#..#",
                                                                             ".....#",
                                                                         }));
}

// Here both ends are covered: the radius of 3.5 reaches three whole pixels beyond each end, so the
// middle row runs from 6 - 3 = 3 to 12 + 3 = 15. Three rows up, the round end reaches only
// sqrt(12.25 - 9), about 1.8, so that row runs from 5 to 13.
TEST(Lines, SevenPixelLineIsSevenWideWithRoundEnds) {
    EXPECT_EQ(Draw(19, 11, 7, {{6, 5, 12, 5}}), (std::vector<std::string>{
                                                    "...................",
                                                    "...................",
                                                    ".....#########.....",
                                                    "....###########....",
                                                    "...#############...",
                                                    "...#############...",
                                                    "...#############...",
                                                    "....###########....",
                                                    ".....#########.....",
                                                    "...................",
                                                    "...................",
                                                }));
}

TEST(Lines, EvenWidthPutsItsExtraRowAboveAndWideLinesKeepTheirWidthOnDiagonals) {
    const auto four = Draw(12, 8, 4, {{4, 4, 8, 4}});
    int32_t rows = 0;
    // Column 6 lies midway between the ends at 4 and 8, where the round ends do not thin the line.
    // Four inked rows that include 2 and 5 can only be 2 to 5: two above the path at y 4, and one
    // below.
    for (size_t y = 0; y < four.size(); ++y)
        if (four[y][6] == '#') ++rows;
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(four[2][6], '#');
    EXPECT_EQ(four[5][6], '#');

    // Across a 45-degree 7-pixel line, counted along a row at its middle.
    const auto diagonal = Draw(30, 30, 7, {{5, 5, 25, 25}});
    int32_t across = 0;
    // On row 15 a pixel belongs to the line when |x - 15| / sqrt 2 is at most 3.5, which gives x
    // 11 to 19, nine pixels. A pen that was merely 7 pixels wide along the row would give 7 and
    // fail.
    for (char c : diagonal[15]) across += c == '#';
    EXPECT_GE(across, 9);  // 7 / cos 45 is about 9.9
    EXPECT_LE(across, 11);
}

TEST(Lines, LinesOffTheSurfaceAreCutAndMoveThePosition) {
    platform::Surface* s = MakeSurface(Blank(4, 4));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    platform::MoveTo(dc, -100, 2);
    platform::LineTo(dc, 100, 2);  // default pen: 1 pixel black
    int32_t x = 0, y = 0;
    platform::CurrentPosition(dc, &x, &y);
    // The position becomes the end that was asked for, not the point where the line was cut at the
    // surface's edge.
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 2);
    platform::LineTo(dc, 1 << 30, 1 << 30);  // absurd: not drawn, but no hang or crash
    platform::ReleaseSurfaceDC(s, dc);
    EXPECT_EQ(Pixels(s)[2], (std::vector<uint8_t>{0, 0, 0, 0}));
    platform::ReleaseSurface(s);
}

// An end at either end of the 32-bit range, for a thin and a wide pen:
// nothing is drawn, and quickly.
TEST(Lines, LinesWithAnEndAtTheEndsOfTheRangeAreNotDrawn) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    // Puts each coordinate of each end at the limit in turn, then both coordinates together.
    // Differences such as kMax - kMin do not fit in 32 bits, so a 32-bit subtraction would
    // overflow. The level lines pass through row 2 of the surface, so a blank result means the
    // line was refused and not just cut.
    const Segment kSegments[] = {
        {kMin, 2, 2, 2}, {2, 2, kMin, 2}, {2, kMin, 2, 2}, {2, 2, 2, kMin}, {kMin, kMin, 2, 2},
        {kMax, 2, 2, 2}, {2, 2, kMax, 2}, {2, kMax, 2, 2}, {2, 2, 2, kMax}, {kMin, kMin, kMax, kMax},
    };
    const std::vector<std::string> blank(4, "....");
    for (int32_t width : {1, 7}) {
        for (const Segment& g : kSegments) {
            SCOPED_TRACE(testing::Message()
                         << "width " << width << " from " << g.x0 << "," << g.y0 << " to " << g.x1 << "," << g.y1);
            EXPECT_EQ(Draw(4, 4, width, {g}), blank);
        }
    }
}

TEST(Pixels, SetPixelMapsToTheNearestPaletteColourAndGetPixelReadsItBack) {
    platform::Surface* s = MakeSurface(Blank(2, 2));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    EXPECT_EQ(platform::SetPixel(dc, 1, 1, 0xFF00FF), 0xFF00FFu);
    EXPECT_EQ(platform::GetPixel(dc, 1, 1), 0xFF00FFu);
    // SetPixel returns the colour it stored, not the one it was given: (250, 3, 3) is 25 + 9 + 9 =
    // 43 in squared distance from pure red.
    const platform::ColorRef near = platform::SetPixel(dc, 0, 0, platform::MakeRgb(250, 3, 3));
    EXPECT_EQ(near, 0x0000FFu);  // pure red
    // On a surface 2 wide, x = 2 is the first column outside and -1 the last one before it; both
    // reads and writes there answer kInvalidColor.
    EXPECT_EQ(platform::GetPixel(dc, 2, 0), platform::kInvalidColor);
    EXPECT_EQ(platform::SetPixel(dc, -1, 0, 0), platform::kInvalidColor);
    platform::ReleaseSurfaceDC(s, dc);
    EXPECT_EQ(Pixels(s)[1][1], platform::NearestPaletteIndex(0xFF00FF));
    platform::ReleaseSurface(s);
}

}  // namespace
