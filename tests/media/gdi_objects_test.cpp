// The fixed pens and font, and the rectangle outline.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "media_test_support.h"
#include "platform/gdi.h"

namespace {

using namespace zuvo;

// Creates the fixed pens and the font and checks them by what they draw or measure through a
// device context of the back buffer. The display has to be started first, as that surface comes
// from StartDD. Each context is released again before the test goes on to other work, and
// ReleaseDD deletes the pens and the font along with the display.
class GdiTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(StartDD(nullptr));
    }
};

TEST_F(GdiTest, CreatesEveryHandleAndReleaseDeletesThem) {
    CreateGdiObjects();
    for (platform::Pen* pen : gDevices.gdi.pens) EXPECT_NE(pen, nullptr);
    EXPECT_NE(gDevices.gdi.HudFont, nullptr);
    // Creating the objects leaves no device context open in the record.
    EXPECT_EQ(gDevices.gdi.dc, nullptr);
    ReleaseDD();
    for (platform::Pen* pen : gDevices.gdi.pens) EXPECT_EQ(pen, nullptr);
    EXPECT_EQ(gDevices.gdi.HudFont, nullptr);
}

TEST_F(GdiTest, PensDrawTheirWidthAndColour) {
    CreateGdiObjects();
    struct Case {
        HudPen pen;
        int32_t width;
        platform::ColorRef colour;  // 0x00BBGGRR
    };
    const Case cases[] = {{HudPen::SparkRed, 1, 0x0000FF},  {HudPen::GaugeFill, 7, 0x0000FF},
                          {HudPen::Rule, 4, 0x303030},      {HudPen::SparkGray, 1, 0x505050},
                          {HudPen::GaugeBack, 7, 0xFFFFFF}, {HudPen::Cursor, 3, 0xA0A0A0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // Clears the previous case's line, so only rows drawn by this pen are counted.
        platform::FillRect(gDevices.display.backBuffer, nullptr, 0);
        platform::DeviceContext* dc = platform::GetSurfaceDC(gDevices.display.backBuffer);
        ASSERT_NE(dc, nullptr);
        platform::SelectPen(dc, gDevices.gdi.pens[PenIndex(c.pen)]);
        platform::MoveTo(dc, 100, 300);
        platform::LineTo(dc, 200, 300);  // horizontal: the width shows as rows
        int32_t rows = 0;
        // Column 150 is the middle of the line, away from the shape of its ends. Each matching row
        // adds 1, so the 7 pixel pens must give 7, in exactly their colour.
        for (int32_t y = 280; y < 320; ++y) rows += platform::GetPixel(dc, 150, y) == c.colour;
        platform::ReleaseSurfaceDC(gDevices.display.backBuffer, dc);
        EXPECT_EQ(rows, c.width);
    }
}

// The pixels a 1-pixel outline sets, as (x, y) pairs.
std::set<std::pair<int32_t, int32_t>> OutlinePixels(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t* endX,
                                                    int32_t* endY) {
    platform::FillRect(gDevices.display.backBuffer, nullptr, 0);
    platform::DeviceContext* dc = platform::GetSurfaceDC(gDevices.display.backBuffer);
    platform::Pen* pen = platform::CreatePen(1, 0xFFFFFF);
    platform::SelectPen(dc, pen);
    DrawRectOutline(dc, x1, y1, x2, y2);
    // The position is read while the context is still held; it shows where the last edge ended.
    platform::CurrentPosition(dc, endX, endY);
    std::set<std::pair<int32_t, int32_t>> lit;
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 60; ++x)
            if (platform::GetPixel(dc, x, y) == 0xFFFFFF) lit.insert({x, y});
    // The context goes first: a pen must not be deleted while it is still selected into one.
    platform::ReleaseSurfaceDC(gDevices.display.backBuffer, dc);
    platform::DeletePen(pen);
    return lit;
}

TEST_F(GdiTest, OutlineDrawsFourEdgesBetweenTheCornersAsGiven) {
    int32_t ex = 0, ey = 0;
    auto lit = OutlinePixels(10, 20, 30, 40, &ex, &ey);
    EXPECT_EQ(ex, 30);
    EXPECT_EQ(ey, 40);
    // Each line leaves out its end point, so the corner (30, 40), the end of
    // both the bottom and the right edge, stays dark.
    std::set<std::pair<int32_t, int32_t>> expected;
    // Each edge sets 20 pixels and (10, 20) belongs to both the top and the left one, so 79 are
    // lit. The corner (30, 20) is lit by the start of the right edge.
    for (int32_t x = 10; x < 30; ++x) expected.insert({x, 20}), expected.insert({x, 40});
    for (int32_t y = 20; y < 40; ++y) expected.insert({10, y}), expected.insert({30, y});
    EXPECT_EQ(lit, expected);

    // Swapped x corners: the same four lines, drawn the other way, so now the
    // far ends left out lie at x = 10.
    lit = OutlinePixels(30, 20, 10, 40, &ex, &ey);
    EXPECT_EQ(ex, 10);
    EXPECT_EQ(ey, 40);
    expected.clear();
    // Drawn from 30 towards 10, the horizontal edges now cover 11 to 30, and the dark corner is
    // (10, 40).
    for (int32_t x = 11; x <= 30; ++x) expected.insert({x, 20}), expected.insert({x, 40});
    for (int32_t y = 20; y < 40; ++y) expected.insert({30, y}), expected.insert({10, y});
    EXPECT_EQ(lit, expected);
}

TEST_F(GdiTest, FontIsAskedForByItsFace) {
    CreateGdiObjects();
    ASSERT_NE(gDevices.gdi.HudFont, nullptr);
    EXPECT_NE(platform::FontFamilyName(gDevices.gdi.HudFont), nullptr);
    platform::DeviceContext* dc = platform::GetSurfaceDC(gDevices.display.backBuffer);
    // The font has to be selected before measuring, as the extent is taken with the context's
    // current font.
    platform::SelectFont(dc, gDevices.gdi.HudFont);
    int32_t w = 0, h = 0;
    EXPECT_TRUE(platform::TextExtent(dc, "ROUND", -1, &w, &h));
    platform::ReleaseSurfaceDC(gDevices.display.backBuffer, dc);
    // The height comes from the font and not from the letters in the text.
    EXPECT_EQ(h, 16);
}

}  // namespace
