// Blits, bitmap copies and text go a row at a time; their pixels must be
// exactly those of the per-pixel rules they replaced, kept here as the
// references: stretched, mirrored and keyed blits cut by clippers, bitmaps
// placed partly or wholly off the surface, and text cut at the edges.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi.h"
#include "surface_fixture.h"
#include "tests/support/bitmap_file.h"

namespace {

using platform_test::Pixels;
using Rows = std::vector<std::vector<uint8_t>>;

// One generator with a fixed seed serves the whole file, so a run can be repeated. Its state
// carries over from test to test: a test run alone, or after an added draw, sees other pictures
// than it does in a full run.
std::mt19937& Random() {
    static std::mt19937 random(1219);
    return random;
}
int32_t In(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(Random()); }

// Random pixels, a quarter of them (in runs, as pictures have) the key 0.
Rows Picture(int32_t w, int32_t h) {
    Rows rows(static_cast<size_t>(h), std::vector<uint8_t>(static_cast<size_t>(w)));
    for (auto& row : rows) {
        for (size_t x = 0; x < row.size(); ++x) {
            // The key columns are the same in each row and depend on the width. For width 70, 70 %
            // 4 is 2, so they are x 16 to 23 and 48 to 55. Other pixels are drawn from 1 up, so 0
            // appears only in these runs.
            row[x] = (x / 8 + row.size()) % 4 == 0 ? 0 : static_cast<uint8_t>(In(1, 255));
        }
    }
    return rows;
}

// Each destination pixel of the visible part takes the source pixel its
// position falls on, in proportion; key pixels are left out.
void ReferenceBlit(Rows* dest, const platform::Rect& clip, const platform::Rect& d, const Rows& src,
                   const platform::Rect& s, bool mirror, bool keyed) {
    // The products are taken in 64 bits and the division rounds down. Stretching 2 source pixels
    // over 5 gives offsets 0, 0, 0, 1, 1. As x - d.left stays below dw, the offset stays below sw
    // and the source is not overrun. A destination of zero width or height does not enter the
    // loops, so there is no division by zero.
    const int64_t sw = s.right - s.left, sh = s.bottom - s.top, dw = d.right - d.left, dh = d.bottom - d.top;
    const int32_t h = static_cast<int32_t>(dest->size()), w = static_cast<int32_t>((*dest)[0].size());
    // Only the loop bounds are cut. The offsets below are still measured from d's own edges, so
    // clipping hides pixels without shifting the sampling of those that remain.
    for (int32_t y = std::max({d.top, clip.top, 0}); y < std::min({d.bottom, clip.bottom, h}); ++y) {
        for (int32_t x = std::max({d.left, clip.left, 0}); x < std::min({d.right, clip.right, w}); ++x) {
            const int64_t sy = s.top + (static_cast<int64_t>(y - d.top) * sh) / dh;
            const int64_t offset = (static_cast<int64_t>(x - d.left) * sw) / dw;
            // Mirroring counts back from the last source column: with s from 10 to 14, offset 0
            // reads column 13 and offset 3 reads column 10.
            const int64_t sx = mirror ? s.right - 1 - offset : s.left + offset;
            const uint8_t p = src[static_cast<size_t>(sy)][static_cast<size_t>(sx)];
            if (!(keyed && p == 0)) (*dest)[static_cast<size_t>(y)][static_cast<size_t>(x)] = p;
        }
    }
}

TEST(RowCopies, BlitsMatchThePerPixelRule) {
    constexpr int32_t kW = 61, kH = 23;
    const Rows sourceRows = Picture(70, 30);
    platform::Surface* source = platform_test::MakeSurface(sourceRows);
    // The key must be 0, since that is the value Picture puts in runs and ReferenceBlit leaves
    // out.
    platform::SetColorKey(source, 0);
    platform::Clipper* clipper = platform::CreateClipper(platform_test::TestDisplay());
    int32_t differing = 0;
    for (int32_t i = 0; i < 3000; ++i) {
        const Rows before = Picture(kW, kH);
        platform::Surface* dest = platform_test::MakeSurface(before);
        // The edges may lie outside the surface, but left is at most 20 and right at least 30, top
        // at most 10 and bottom at least 12, so some of the surface is always visible.
        const platform::Rect clip{In(-5, 20), In(-5, 10), In(30, 70), In(12, 30)};
        platform::SetClipRect(clipper, clip);
        platform::SetClipper(dest, clipper);
        const int32_t sl = In(0, 60), st = In(0, 25);
        // Drawing the far edges from sl + 1 and st + 1 keeps the rectangle at least one pixel each
        // way and inside the 70 x 30 source.
        const platform::Rect s{sl, st, In(sl + 1, 70), In(st + 1, 30)};
        // Every third keeps the source's size; the rest stretch or shrink either way.
        const int32_t dl = In(-40, 60), dt = In(-20, 20);
        const bool sameSize = i % 3 == 0;
        const platform::Rect d{dl, dt, sameSize ? dl + s.right - s.left : dl + In(1, 80),
                               sameSize ? dt + s.bottom - s.top : dt + In(1, 40)};
        // Together with i % 3 for the size, these run through all eight combinations of mirrored,
        // keyed and same-size within every 12 rounds.
        const bool mirror = i % 2 == 0, keyed = i % 4 < 2;
        const uint32_t flags = (mirror ? platform::kBlitMirrorLeftRight : 0u) | (keyed ? platform::kBlitKeySource : 0u);
        // The call must also succeed when the destination lies wholly outside the surface or the
        // clip, which the random positions allow.
        ASSERT_TRUE(platform::Blit(dest, &d, source, &s, flags));
        Rows expected = before;
        ReferenceBlit(&expected, clip, d, sourceRows, s, mirror, keyed);
        // The count goes up only when the pixels differ, and only the first difference is
        // described; one broken rule could otherwise print thousands of messages.
        if (Pixels(dest) != expected && differing++ == 0) {
            ADD_FAILURE() << "blit " << i << ": (" << s.left << ", " << s.top << ", " << s.right << ", " << s.bottom
                          << ") to (" << d.left << ", " << d.top << ", " << d.right << ", " << d.bottom << ")";
        }
        platform::ReleaseSurface(dest);
    }
    EXPECT_EQ(differing, 0);
    platform::ReleaseClipper(clipper);
    platform::ReleaseSurface(source);
}

// An 8-bit file whose palette is the game's own, so its pixels keep their
// values: w x h random indices.
std::vector<uint8_t> PaletteBitmapFile(int32_t w, int32_t h, Rows* pixels) {
    *pixels = Picture(w, h);
    std::vector<platform::ColorRef> palette;
    // File index i carries the colour of palette entry i. No colour occurs twice in the palette,
    // so matching by colour on loading gives back the same index.
    for (int32_t i = 0; i < platform::kPaletteSize; ++i)
        palette.push_back(platform::PaletteColor(static_cast<uint8_t>(i)));
    // Rounds up to a multiple of 4: a width of 37 gives 40, so three zero bytes follow each row.
    const int32_t pitch = (w + 3) & ~3;
    zuvo::testing::Bytes rows;  // bottom row first, each padded to 4 bytes
    for (int32_t y = h - 1; y >= 0; --y) {
        const auto& row = (*pixels)[static_cast<size_t>(y)];
        rows.insert(rows.end(), row.begin(), row.end());
        rows.insert(rows.end(), static_cast<size_t>(pitch - w), 0);
    }
    return zuvo::testing::BitmapFile(w, h, 8, 0, palette, rows);
}

TEST(RowCopies, BitmapCopiesMatchThePerPixelRule) {
    Rows pixels;
    const std::vector<uint8_t> file = PaletteBitmapFile(37, 21, &pixels);
    platform::Bitmap* bitmap = platform::LoadBitmapMemory(file.data(), file.size());
    ASSERT_NE(bitmap, nullptr);
    // Shows that the loader turned the bottom-up rows over and kept the indices. The loop below
    // takes its expected pixels from BitmapPixel, so it relies on this.
    ASSERT_EQ(platform::BitmapPixel(bitmap, 5, 7), pixels[7][5]);
    constexpr int32_t kW = 29, kH = 17;
    int32_t differing = 0;
    for (int32_t i = 0; i < 2000; ++i) {
        const Rows before = Picture(kW, kH);
        platform::Surface* s = platform_test::MakeSurface(before);
        // Sizes from -2 include zero and negative ones. The reference loops then do nothing, and
        // DrawBitmap must likewise succeed and leave the surface as it was.
        const int32_t x = In(-45, 35), y = In(-25, 20), w = In(-2, 50), h = In(-2, 30);
        const int32_t srcX = In(-10, 40), srcY = In(-10, 25);
        platform::DeviceContext* dc = platform::GetSurfaceDC(s);
        ASSERT_TRUE(platform::DrawBitmap(dc, x, y, w, h, bitmap, srcX, srcY));
        platform::ReleaseSurfaceDC(s, dc);
        Rows expected = before;
        for (int32_t row = 0; row < h; ++row) {
            for (int32_t col = 0; col < w; ++col) {
                const int32_t sx = srcX + col, sy = srcY + row, dx = x + col, dy = y + row;
                // A place outside the bitmap leaves the destination alone and does not shift the
                // rest: with srcX = -3 the first three columns are skipped and the picture begins
                // at x + 3. Pixels of value 0 are copied here, unlike in a keyed blit.
                if (sx < 0 || sy < 0 || sx >= 37 || sy >= 21 || dx < 0 || dy < 0 || dx >= kW || dy >= kH) continue;
                expected[static_cast<size_t>(dy)][static_cast<size_t>(dx)] = platform::BitmapPixel(bitmap, sx, sy);
            }
        }
        if (Pixels(s) != expected && differing++ == 0) {
            ADD_FAILURE() << "copy " << i << ": " << w << " x " << h << " from (" << srcX << ", " << srcY << ") to ("
                          << x << ", " << y << ")";
        }
        platform::ReleaseSurface(s);
    }
    EXPECT_EQ(differing, 0);
    platform::DeleteBitmap(bitmap);
}

// Text drawn across a small surface's edges is the same window of the same
// text drawn whole on a large one.
TEST(RowCopies, TextCutAtTheEdgesIsTheSameTextDrawnWhole) {
    platform::Font* font = platform::CreateFont({16, 14, 18, "Impact"});
    ASSERT_NE(font, nullptr);
    // The offsets leave room around the 40 x 20 window on the 240 x 120 surface, so text that
    // starts up to 70 pixels left of the small surface or 20 above it still begins inside the
    // large one, at x 20 and y 20.
    constexpr int32_t kW = 40, kH = 20, kOffsetX = 90, kOffsetY = 40;
    int32_t differing = 0;
    for (int32_t i = 0; i < 400; ++i) {
        const int32_t x = In(-70, 40), y = In(-20, 20);
        const bool transparent = i % 2 == 0, centred = i % 3 == 0;
        // The edges are drawn independently, so a box may be empty or have its right side left of
        // its left. Both surfaces get the same box, apart from the offset, and must still agree.
        const platform::Rect box{In(-30, 20), In(-10, 10), In(0, 60), In(0, 30)};
        Rows small, whole;
        for (const bool large : {false, true}) {
            // Both surfaces are filled with the same index 9, so where transparent text leaves
            // gaps the window matches only if the background is left untouched in both.
            platform::Surface* s = platform_test::MakeSurface(
                platform_test::Blank(large ? 240 : kW, large ? 120 : kH, 9));
            platform::DeviceContext* dc = platform::GetSurfaceDC(s);
            platform::SelectFont(dc, font);
            platform::SetTextColor(dc, 0x0000FF);
            platform::SetBackgroundColor(dc, 0xA0A0A0);
            platform::SetBackgroundTransparent(dc, transparent);
            const int32_t ox = large ? kOffsetX : 0, oy = large ? kOffsetY : 0;
            if (centred) {
                platform::DrawTextCentered(dc, "Wg\nRingOut", -1,
                                           {box.left + ox, box.top + oy, box.right + ox, box.bottom + oy});
            } else {
                platform::TextOut(dc, x + ox, y + oy, "RingOut 12", -1);
            }
            platform::ReleaseSurfaceDC(s, dc);
            (large ? whole : small) = Pixels(s);
            platform::ReleaseSurface(s);
        }
        Rows window(kH);
        for (int32_t row = 0; row < kH; ++row) {
            const auto& from = whole[static_cast<size_t>(row + kOffsetY)];
            // Takes columns 90 to 129 of rows 40 to 59, the part of the large surface that lines
            // up with the small one.
            window[static_cast<size_t>(row)].assign(from.begin() + kOffsetX, from.begin() + kOffsetX + kW);
        }
        if (small != window && differing++ == 0) ADD_FAILURE() << "text " << i << " at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(differing, 0);
    platform::DeleteFont(font);
}

}  // namespace
