// The one-bit font: the face the game asks for, its metrics and its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "platform/gdi.h"
#include "surface_fixture.h"

namespace {

using platform_test::Blank;
using platform_test::MakeSurface;
using platform_test::Pixels;

// Surfaces hold palette indices, so the tests compare pixels with these. A colour has red in its
// low byte, which makes 0x0000FF red.
const uint8_t kWhite = platform::NearestPaletteIndex(0xFFFFFF);
const uint8_t kRed = platform::NearestPaletteIndex(0x0000FF);
const uint8_t kGrey = platform::NearestPaletteIndex(0xA0A0A0);

// Built on the first call and shared by every test here. No caller may pass it to DeleteFont,
// since later calls return the same pointer; a null result would be kept too.
platform::Font* HudFont() {
    static platform::Font* font = platform::CreateFont({16, 14, 18, "Impact"});
    return font;
}

// A surface's rows, '#' for red ink, '.' white, '-' grey.
std::vector<std::string> Art(platform::Surface* s) {
    std::vector<std::string> art;
    for (const auto& row : Pixels(s)) {
        std::string line;
        for (uint8_t p : row) line += p == kRed ? '#' : p == kWhite ? '.' : p == kGrey ? '-' : '?';
        art.push_back(line);
    }
    return art;
}

// Draws text in red on white and returns the surface's art ('#' ink).
std::vector<std::string> Render(const char* text, int32_t w, int32_t h, bool transparent = true) {
    platform::Surface* s = MakeSurface(Blank(w, h, kWhite));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    platform::SelectFont(dc, HudFont());
    platform::SetTextColor(dc, 0x0000FF);
    platform::SetBackgroundTransparent(dc, transparent);
    platform::SetBackgroundColor(dc, 0xA0A0A0);
    EXPECT_TRUE(platform::TextOut(dc, 0, 0, text, -1));
    platform::ReleaseSurfaceDC(s, dc);
    const std::vector<std::string> art = Art(s);
    platform::ReleaseSurface(s);
    return art;
}

TEST(Font, ImpactIsTheCondensedBoldFaceNotASymbolFont) {
    ASSERT_NE(HudFont(), nullptr);
    EXPECT_STREQ(platform::FontFamilyName(HudFont()), "Open Sans Condensed");
    EXPECT_STREQ(platform::FontStyleName(HudFont()), "Bold");
    // A face whose only substitute is a symbol font falls back to a text face.
    platform::Font* fantasy = platform::CreateFont({16, 0, 400, "fantasy"});
    ASSERT_NE(fantasy, nullptr);
    // Rules out one symbol face by name; whichever other face is chosen passes.
    EXPECT_STRNE(platform::FontFamilyName(fantasy), "D050000L");
    platform::DeleteFont(fantasy);
}

TEST(Font, ShortStringIsDrawnOneBitPerPixelInsideItsCell) {
    const auto art = Render("HO", 40, 20);
    std::string all;
    for (const auto& line : art) all += line + "\n";
    EXPECT_EQ(all.find_first_of("?-"), std::string::npos) << "only ink and untouched pixels:\n" << all;
    // The cell is 16 rows high, so rows 16 to 19 of the 20 must stay free of ink.
    for (size_t y = 16; y < art.size(); ++y)
        EXPECT_EQ(art[y].find('#'), std::string::npos) << "ink below the cell:\n" << all;

    // Read the glyphs' shapes along the row through the middle of the capitals:
    // H has its crossbar there, O is a ring with a hole.
    int32_t firstInk = 99, lastInk = -1, top = 99, bottom = -1;
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 40; ++x)
            if (art[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
                firstInk = std::min(firstInk, x);
                lastInk = std::max(lastInk, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // With no ink, top stays 99 and bottom -1. Stopping here keeps the middle row, (99 - 1) / 2 =
    // 49, from being read out of a 20-row picture.
    ASSERT_LT(top, bottom) << all;
    EXPECT_GE(bottom - top + 1, 9) << "capitals about two thirds of the cell:\n" << all;
    EXPECT_LE(bottom - top + 1, 14) << all;
    const std::string& middle = art[static_cast<size_t>((top + bottom) / 2)];
    // Runs of ink along the middle row: H's bar is one run, O's sides two more.
    int32_t runs = 0;
    // A run is counted at each ink pixel with no ink to its left, so "##.#..#" gives 3. The x == 0
    // test comes first to avoid reading column -1.
    for (int32_t x = firstInk; x <= lastInk; ++x)
        if (middle[static_cast<size_t>(x)] == '#' && (x == 0 || middle[static_cast<size_t>(x - 1)] != '#')) ++runs;
    EXPECT_EQ(runs, 3) << all;
}

TEST(Font, WidthAndBackgroundAreHonoured) {
    platform::Surface* s = MakeSurface(Blank(200, 20));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    platform::Font* narrow = platform::CreateFont({16, 7, 18, "Impact"});
    int32_t wide = 0, thin = 0, h = 0;
    platform::SelectFont(dc, HudFont());
    ASSERT_TRUE(platform::TextExtent(dc, "abcdefghij", -1, &wide, &h));
    EXPECT_EQ(h, 16);
    // Ten letters at an average of 14 make 140; 110 to 170 is accepted.
    EXPECT_NEAR(wide, 140, 30) << "average width 14";
    platform::SelectFont(dc, narrow);
    ASSERT_TRUE(platform::TextExtent(dc, "abcdefghij", -1, &thin, nullptr));
    // Half the requested width, 7 against 14, should give about half the extent.
    EXPECT_NEAR(thin * 2, wide, 12);
    // The narrow font is still selected, so the context is released before that font is deleted.
    platform::ReleaseSurfaceDC(s, dc);
    platform::DeleteFont(narrow);
    platform::ReleaseSurface(s);

    // An opaque background fills the text's cell with the background colour.
    const auto art = Render("HO", 40, 20, false);
    EXPECT_EQ(art[0][0], '-');
    EXPECT_EQ(art[15][0], '-');
    // Row 15 is the cell's last; row 16 keeps the surface's white.
    EXPECT_EQ(art[16][0], '.');
}

TEST(Font, CentredTextSitsInTheMiddleOfItsRectangleAndIsCutToIt) {
    platform::Surface* s = MakeSurface(Blank(100, 40, kWhite));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    platform::SelectFont(dc, HudFont());
    platform::SetTextColor(dc, 0x0000FF);
    platform::SetBackgroundTransparent(dc, true);
    // The result is the full text height, 16, although the rectangle has only 7 rows, 5 to 11.
    EXPECT_EQ(platform::DrawTextCentered(dc, "MID", -1, {20, 5, 80, 12}), 16);
    platform::ReleaseSurfaceDC(s, dc);
    int32_t left = 100, right = -1, bottom = -1;
    const auto rows = Pixels(s);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 100; ++x)
            if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == kRed) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    // The rectangle's middle is (20 + 80) / 2 = 50. Dividing by 2.0 keeps half pixels.
    EXPECT_NEAR((left + right) / 2.0, 50, 2.5);
    EXPECT_LT(bottom, 12) << "cut at the rectangle's bottom";
    platform::ReleaseSurface(s);
}

// Draws text centred in rect on a white 60 x 40 surface; its art.
std::vector<std::string> Centred(const char* text, const platform::Rect& rect, int32_t* height) {
    platform::Surface* s = MakeSurface(Blank(60, 40, kWhite));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    platform::SelectFont(dc, HudFont());
    platform::SetTextColor(dc, 0x0000FF);
    platform::SetBackgroundTransparent(dc, true);
    *height = platform::DrawTextCentered(dc, text, -1, rect);
    platform::ReleaseSurfaceDC(s, dc);
    const std::vector<std::string> art = Art(s);
    platform::ReleaseSurface(s);
    return art;
}

// Rectangles reaching the ends of the 32-bit range: the line sits where the
// exact midpoint puts it, and what of it falls on the surface is what the
// same line written there shows. Nothing else is drawn.
TEST(Font, CentredTextInRectanglesAtTheEndsOfTheRange) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const struct {
        const char* name;
        platform::Rect rect;
    } kCases[] = {
        {"the whole range", {kMin, 0, kMax, 40}},          {"from the least left", {kMin, 0, 60, 40}},
        {"empty at the least left", {kMin, 0, kMin, 40}},  {"to the greatest right", {-60, 0, kMax, 40}},
        {"the whole range reversed", {kMax, 0, kMin, 40}}, {"down to the greatest bottom", {0, kMax - 4, 60, kMax}},
        {"from the least top", {0, kMin, 60, 40}},         {"both ways", {kMin, kMin, kMax, kMax}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        int32_t height = 0;
        const auto shown = Centred("MID", c.rect, &height);
        EXPECT_EQ(height, 16);
        // Where the line's cell starts, and the same line written there when
        // that is on the surface and inside the rectangle.
        platform::Surface* s = MakeSurface(Blank(60, 40, kWhite));
        platform::DeviceContext* dc = platform::GetSurfaceDC(s);
        platform::SelectFont(dc, HudFont());
        platform::SetTextColor(dc, 0x0000FF);
        platform::SetBackgroundTransparent(dc, true);
        int32_t w = 0;
        ASSERT_TRUE(platform::TextExtent(dc, "MID", -1, &w, nullptr));
        const int64_t x = int64_t{c.rect.left} + (int64_t{c.rect.right} - c.rect.left - w) / 2;
        const int64_t y = c.rect.top;
        if (c.rect.left < 60 && c.rect.right > 0 && c.rect.top < 40 && c.rect.bottom > 0 && x > -60 && x < 60 &&
            y > -40 && y < 40) {
            platform::TextOut(dc, static_cast<int32_t>(x), static_cast<int32_t>(y), "MID", -1);
        }
        platform::ReleaseSurfaceDC(s, dc);
        EXPECT_EQ(shown, Art(s));
        platform::ReleaseSurface(s);
    }
    // The whole range across shows the line's right half from column 0.
    int32_t height = 0;
    const auto across = Centred("MID", {kMin, 0, kMax, 40}, &height);
    int32_t inked = 0;
    for (const std::string& row : across) inked += static_cast<int32_t>(std::count(row.begin(), row.end(), '#'));
    EXPECT_GT(inked, 10);
}

TEST(FormatText, CutsToTheBufferAndTakesDataAsArguments) {
    char buffer[8];
    // "HP=1234567" needs 10 characters; 7 and the terminator fill the buffer. The result counts
    // what was stored, unlike snprintf, which would return 10.
    EXPECT_EQ(platform::FormatText(buffer, sizeof buffer, "HP=%d", 1234567), 7);
    EXPECT_STREQ(buffer, "HP=1234");
    EXPECT_EQ(platform::FormatText(buffer, sizeof buffer, "%s", "100%"), 4);
    EXPECT_STREQ(buffer, "100%");
}

}  // namespace
