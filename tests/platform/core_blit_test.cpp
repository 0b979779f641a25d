// Blits, fills, clipping, colour keys and the flipping chain.
#include <gtest/gtest.h>

#include <limits>

#include "common/backend_display.h"
#include "common/shown_frame.h"
#include "platform/gdi.h"
#include "platform/headless_display.h"
#include "surface_fixture.h"

namespace {

using platform::Rect;
using platform_test::Blank;
using platform_test::MakeSurface;
using platform_test::Pixels;
using Rows = std::vector<std::vector<uint8_t>>;

constexpr uint8_t kKey = 9;

// A 4 x 2 source whose key pixel sits in the top row; mirrored it reads
// 4 9 2 1 / 8 7 6 5.
Rows Source() { return {{1, 2, kKey, 4}, {5, 6, 7, 8}}; }

struct EdgeCase {
    const char* edge;
    Rect dest;
    Rows expected;  // the whole 8 x 6 destination after the blit
};

class ClippedBlit : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ClippedBlit, KeyedMirroredBlitIsCutAtTheEdgeWithTheSourceInProportion) {
    const EdgeCase& c = GetParam();
    platform::Surface* src = MakeSurface(Source());
    platform::Surface* dest = MakeSurface(Blank(8, 6));
    platform::SetColorKey(src, kKey);
    platform::Clipper* clipper = platform::CreateClipper(platform_test::TestDisplay());
    ASSERT_TRUE(platform::SetClipRect(clipper, {0, 0, 8, 6}));
    ASSERT_TRUE(platform::SetClipper(dest, clipper));
    platform::ReleaseClipper(clipper);  // the surface keeps its own reference

    EXPECT_TRUE(platform::Blit(dest, &c.dest, src, nullptr, platform::kBlitKeySource | platform::kBlitMirrorLeftRight));
    EXPECT_EQ(Pixels(dest), c.expected) << c.edge;
    platform::ReleaseSurface(src);
    platform::ReleaseSurface(dest);
}

Rows With(Rows base, int32_t y, int32_t x, std::vector<uint8_t> values) {
    for (size_t i = 0; i < values.size(); ++i) base[static_cast<size_t>(y)][static_cast<size_t>(x) + i] = values[i];
    return base;
}

INSTANTIATE_TEST_SUITE_P(EachScreenEdge, ClippedBlit,
                         ::testing::Values(
                             // Two columns past the left edge: the mirrored picture's right half shows.
                             EdgeCase{"left", {-2, 0, 2, 2}, With(With(Blank(8, 6), 0, 0, {2, 1}), 1, 0, {6, 5})},
                             // Two columns past the right edge: its left half shows, the key pixel left out.
                             EdgeCase{"right", {6, 0, 10, 2}, With(With(Blank(8, 6), 0, 6, {4, 0}), 1, 6, {8, 7})},
                             EdgeCase{"top", {0, -1, 4, 1}, With(Blank(8, 6), 0, 0, {8, 7, 6, 5})},
                             EdgeCase{"bottom", {0, 5, 4, 7}, With(Blank(8, 6), 5, 0, {4, 0, 2, 1})},
                             EdgeCase{"outside", {20, 20, 24, 22}, Blank(8, 6)}),
                         [](const auto& info) { return std::string(info.param.edge); });

// Destinations wider or taller than 32 bits can count, cut to an 8 x 6
// clipper: each visible pixel takes the source pixel in proportion, here
// the same for the whole cut, from the source 1 2 3 4 / 5 6 7 8.
struct HugeCase {
    const char* name;
    Rect dest;
    uint32_t flags;
    Rows expected;
};

class HugeBlit : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeBlit, IsCutInProportionWithinTheSource) {
    const HugeCase& c = GetParam();
    platform::Surface* src = MakeSurface({{1, 2, 3, 4}, {5, 6, 7, 8}});
    platform::Surface* dest = MakeSurface(Blank(8, 6));
    platform::Clipper* clipper = platform::CreateClipper(platform_test::TestDisplay());
    ASSERT_TRUE(platform::SetClipRect(clipper, {0, 0, 8, 6}));
    ASSERT_TRUE(platform::SetClipper(dest, clipper));
    platform::ReleaseClipper(clipper);
    EXPECT_TRUE(platform::Blit(dest, &c.dest, src, nullptr, c.flags));
    EXPECT_EQ(Pixels(dest), c.expected);
    platform::ReleaseSurface(src);
    platform::ReleaseSurface(dest);
}

constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();

// The 8 x 6 destination with each row starting with the values given.
Rows EveryRow(const std::vector<uint8_t>& start) {
    Rows rows = Blank(8, 6);
    for (int32_t y = 0; y < 6; ++y) rows = With(rows, y, 0, start);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    AtTheEndsOfTheRange, HugeBlit,
    ::testing::Values(
        // The screen sits just past the middle of the range: column 2 of 4, row 1 of 2.
        HugeCase{"WholeRange", {kMin, kMin, kMax, kMax}, platform::kBlitNone, Blank(8, 6, 7)},
        // The screen is the last 8 of 2^31 + 8 columns: the last source column, mirrored the first.
        HugeCase{"FromTheLeastLeft",
                 {kMin, 0, 8, 2},
                 platform::kBlitMirrorLeftRight,
                 With(With(Blank(8, 6), 0, 0, std::vector<uint8_t>(8, 1)), 1, 0, std::vector<uint8_t>(8, 5))},
        // The screen is near the start of 2^31 columns: the first source column, mirrored the last.
        HugeCase{"ToTheGreatestRight",
                 {-1, 0, kMax, 2},
                 platform::kBlitMirrorLeftRight,
                 With(With(Blank(8, 6), 0, 0, std::vector<uint8_t>(8, 4)), 1, 0, std::vector<uint8_t>(8, 8))},
        HugeCase{"WholeRangeDown", {0, kMin, 4, kMax}, platform::kBlitNone, EveryRow({5, 6, 7, 8})},
        HugeCase{"ToTheGreatestBottom", {0, -1, 4, kMax}, platform::kBlitNone, EveryRow({1, 2, 3, 4})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Blit, SourceRectangleLeavingItsSurfaceDrawsNothing) {
    platform::Surface* src = MakeSurface(Source());
    platform::Surface* dest = MakeSurface(Blank(8, 6));
    for (const Rect& bad : {Rect{2, 0, 5, 2}, Rect{-1, 0, 3, 2}, Rect{0, 1, 4, 3}, Rect{3, 0, 3, 2}}) {
        const Rect d{0, 0, bad.right - bad.left, bad.bottom - bad.top};
        EXPECT_FALSE(platform::Blit(dest, &d, src, &bad, platform::kBlitNone));
    }
    EXPECT_EQ(Pixels(dest), Blank(8, 6));
    platform::ReleaseSurface(src);
    platform::ReleaseSurface(dest);
}

TEST(Blit, WithoutClipperADestinationLeavingTheSurfaceFails) {
    platform::Surface* src = MakeSurface(Source());
    platform::Surface* dest = MakeSurface(Blank(8, 6));
    const Rect d{-1, 0, 3, 2};
    EXPECT_FALSE(platform::Blit(dest, &d, src, nullptr, platform::kBlitNone));
    EXPECT_EQ(Pixels(dest), Blank(8, 6));
    platform::ReleaseSurface(src);
    platform::ReleaseSurface(dest);
}

TEST(Blit, OtherSizedDestinationScalesByNearestPixel) {
    platform::Surface* src = MakeSurface({{1, 2}, {3, 4}});
    platform::Surface* big = MakeSurface(Blank(4, 4));
    EXPECT_TRUE(platform::Blit(big, nullptr, src, nullptr, platform::kBlitNone));
    EXPECT_EQ(Pixels(big), (Rows{{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}}));

    platform::Surface* wide = MakeSurface({{1, 2, 3, 4, 5, 6}});
    platform::Surface* small = MakeSurface(Blank(3, 1));
    EXPECT_TRUE(platform::Blit(small, nullptr, wide, nullptr, platform::kBlitNone));
    EXPECT_EQ(Pixels(small), (Rows{{1, 3, 5}}));

    // Scaled and clipped: the source is cut in proportion to the destination.
    platform::Surface* dest = MakeSurface(Blank(4, 2));
    platform::Clipper* clipper = platform::CreateClipper(platform_test::TestDisplay());
    platform::SetClipRect(clipper, {0, 0, 4, 2});
    platform::SetClipper(dest, clipper);
    platform::ReleaseClipper(clipper);
    const Rect d{-2, 0, 2, 2};
    EXPECT_TRUE(platform::Blit(dest, &d, src, nullptr, platform::kBlitNone));
    EXPECT_EQ(Pixels(dest), (Rows{{2, 2, 0, 0}, {4, 4, 0, 0}}));

    for (auto* s : {src, big, wide, small, dest}) platform::ReleaseSurface(s);
}

TEST(Blit, FillIsClippedAndKeyLeavesOnlyKeyedPixels) {
    platform::Surface* dest = MakeSurface(Blank(4, 3));
    platform::Clipper* clipper = platform::CreateClipper(platform_test::TestDisplay());
    platform::SetClipRect(clipper, {0, 0, 4, 3});
    platform::SetClipper(dest, clipper);
    platform::ReleaseClipper(clipper);
    const Rect r{2, 1, 10, 10};
    EXPECT_TRUE(platform::FillRect(dest, &r, 0x107));  // only the low byte is a pixel
    EXPECT_EQ(Pixels(dest), (Rows{{0, 0, 0, 0}, {0, 0, 7, 7}, {0, 0, 7, 7}}));

    // A key flag on a surface without a key copies every pixel.
    platform::Surface* src = MakeSurface({{kKey, 1}});
    const Rect d{0, 0, 2, 1};
    EXPECT_TRUE(platform::Blit(dest, &d, src, nullptr, platform::kBlitKeySource));
    EXPECT_EQ(Pixels(dest)[0], (std::vector<uint8_t>{kKey, 1, 0, 0}));
    platform::ReleaseSurface(src);
    platform::ReleaseSurface(dest);
}

TEST(Blit, HeldDeviceContextOrLockRefusesBlitsOnThatSurface) {
    platform::Surface* src = MakeSurface(Source());
    platform::Surface* dest = MakeSurface(Blank(8, 6));
    platform::DeviceContext* dc = platform::GetSurfaceDC(dest);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(platform::GetSurfaceDC(dest), nullptr);  // one context at a time
    EXPECT_FALSE(platform::Blit(dest, nullptr, src, nullptr, platform::kBlitNone));
    EXPECT_FALSE(platform::FillRect(dest, nullptr, 3));
    platform::SurfaceLock lock;
    EXPECT_FALSE(platform::LockSurface(dest, &lock));
    EXPECT_TRUE(platform::ReleaseSurfaceDC(dest, dc));
    EXPECT_TRUE(platform::Blit(dest, nullptr, src, nullptr, platform::kBlitNone));  // scaled 4x2 -> 8x6

    ASSERT_TRUE(platform::LockSurface(src, &lock));
    EXPECT_EQ(platform::GetSurfaceDC(src), nullptr);
    EXPECT_FALSE(platform::Blit(dest, nullptr, src, nullptr, platform::kBlitNone));
    platform::UnlockSurface(src);
    platform::ReleaseSurface(src);
    platform::ReleaseSurface(dest);
}

TEST(Blit, BlitWithinOneSurfaceReadsTheSourceBeforeWriting) {
    platform::Surface* s = MakeSurface({{1, 2, 3, 4, 5}});
    const Rect from{0, 0, 4, 1}, to{1, 0, 5, 1};
    EXPECT_TRUE(platform::Blit(s, &to, s, &from, platform::kBlitNone));
    EXPECT_EQ(Pixels(s), (Rows{{1, 1, 2, 3, 4}}));
    platform::ReleaseSurface(s);
}

TEST(FlippingChain, FlipShowsTheBackBufferAndHandsBackTheOldFront) {
    platform::Display* display = platform_test::TestDisplay();
    ASSERT_TRUE(platform::SetCooperativeLevel(display, nullptr));
    EXPECT_FALSE(platform::SetDisplayMode(display, 640, 480, 8));
    ASSERT_TRUE(platform::SetDisplayMode(display, 800, 600, 8));
    platform::Surface* primary = platform::CreatePrimarySurface(display, 1);
    ASSERT_NE(primary, nullptr);
    platform::Surface* back = platform::GetBackBuffer(primary);
    ASSERT_NE(back, nullptr);
    const int64_t before = platform::headless::PresentedFrameCount();

    const Rect r{10, 20, 11, 21};
    platform::FillRect(back, &r, 215);  // white
    EXPECT_TRUE(platform::Flip(primary));
    EXPECT_EQ(platform::headless::PresentedFrameCount(), before + 1);
    EXPECT_EQ(platform::headless::PresentedPixel(10, 20), 0xFFFFFFu);
    EXPECT_EQ(platform::headless::PresentedPixel(11, 20), 0u);
    EXPECT_EQ(Pixels(back)[20][10], 0);  // the old front buffer is the next back buffer

    // The back buffer outlives the primary while the caller holds it.
    const int32_t live = platform::headless::LiveSurfaceCount();
    platform::ReleaseSurface(primary);
    EXPECT_EQ(platform::headless::LiveSurfaceCount(), live - 1);
    EXPECT_FALSE(platform::Flip(back));  // not a primary
    platform::ReleaseSurface(back);
    EXPECT_EQ(platform::headless::LiveSurfaceCount(), live - 2);
}

// The screen is handed a frame only when it differs from the one it shows,
// and again whenever it lost its picture.
TEST(FlippingChain, AFlipPresentsOnlyAChangedFrameOrAfterTheScreenLostIt) {
    platform::Display* display = platform_test::TestDisplay();
    ASSERT_TRUE(platform::SetCooperativeLevel(display, nullptr));
    ASSERT_TRUE(platform::SetDisplayMode(display, 800, 600, 8));
    platform::Surface* primary = platform::CreatePrimarySurface(display, 1);
    ASSERT_NE(primary, nullptr);
    platform::Surface* back = platform::GetBackBuffer(primary);
    ASSERT_NE(back, nullptr);
    platform::headless::ResetDisplay();

    // Each frame is drawn whole, as the screens draw theirs: grey with one
    // white pixel at (x, y).
    int64_t presents = 0;
    int64_t flips = 0;
    const auto show = [&](int32_t x, int32_t y, bool presented, const char* why) {
        SCOPED_TRACE(why);
        platform::FillRect(back, nullptr, 100);
        const Rect r{x, y, x + 1, y + 1};
        platform::FillRect(back, &r, 215);
        ASSERT_TRUE(platform::Flip(primary));
        presents += presented ? 1 : 0;
        EXPECT_EQ(platform::headless::FlipCount(), ++flips);
        EXPECT_EQ(platform::headless::PresentedFrameCount(), presents);
        EXPECT_EQ(platform::headless::PresentedPixel(x, y), 0xFFFFFFu);
    };
    show(0, 0, true, "the first flip");
    show(0, 0, false, "the same frame");
    show(0, 0, false, "the same frame once more");
    show(799, 599, true, "the last pixel of the frame changed");
    EXPECT_EQ(platform::headless::PresentedPixel(0, 0), platform::PaletteColor(100));
    show(799, 599, false, "the same frame");
    show(0, 0, true, "the first pixel changed");
    show(400, 300, true, "a pixel in the middle");
    platform::RepaintAtNextFlip();
    show(400, 300, true, "the screen lost its picture");
    show(400, 300, false, "the same frame after the repaint");
    platform::headless::ResetDisplay();
    presents = flips = 0;
    show(400, 300, true, "the headless screen forgot its frames");

    // A new display presents its first flip, whatever the last one showed.
    platform::ReleaseSurface(back);
    platform::ReleaseSurface(primary);
    primary = platform::CreatePrimarySurface(display, 1);
    ASSERT_NE(primary, nullptr);
    back = platform::GetBackBuffer(primary);
    show(400, 300, true, "a new primary surface");
    platform::ReleaseSurface(back);
    platform::ReleaseSurface(primary);
}

// The kept frame with rows wider than the screen, and frames of other sizes.
TEST(ShownFrame, ComparesAndKeepsRowsOfAnyPitch) {
    constexpr int32_t kPitch = platform::kScreenWidth + 4;
    std::vector<uint8_t> frame(static_cast<size_t>(kPitch) * platform::kScreenHeight, 3);
    static platform::ShownFrame shown;
    const auto take = [&] {
        return shown.TakeIfChanged(frame.data(), kPitch, platform::kScreenWidth, platform::kScreenHeight);
    };
    EXPECT_TRUE(take());  // nothing kept yet
    EXPECT_FALSE(take());
    frame[static_cast<size_t>(kPitch) * 599 + platform::kScreenWidth] = 9;  // past the row's end
    EXPECT_FALSE(take());
    frame[static_cast<size_t>(kPitch) * 599 + 799] = 9;
    EXPECT_TRUE(take());
    EXPECT_FALSE(take());
    frame[static_cast<size_t>(kPitch) * 10] = 9;
    EXPECT_TRUE(take());
    EXPECT_FALSE(take());
    EXPECT_TRUE(shown.TakeIfChanged(frame.data(), kPitch, 640, 480));
    EXPECT_TRUE(shown.TakeIfChanged(frame.data(), kPitch, 640, 480));
    EXPECT_TRUE(take());  // nothing kept after a frame of another size
}

}  // namespace
