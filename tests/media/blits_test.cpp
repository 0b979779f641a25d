// The stage and fighter blits, read back from the back buffer.
#include <gtest/gtest.h>

#include "fighters/roster_dispatch.h"
#include "media/blits.h"
#include "media_test_support.h"

namespace {

using namespace zuvo;

// Draws the stage and the fighters onto the back buffer and compares the pixels with positions
// worked out in the tests. The fixture starts the display without picture files, and each test
// fills the slots it needs with patterns. A pattern's value depends on the place in the source, so
// a shifted, mirrored or wrongly chosen source shows as a wrong value, while kFill marks what no
// blit touched. Cases that draw refill the back buffer first and lock it for reading only
// afterwards.
constexpr uint8_t kFill = 250;

// Pattern values stay in 1..150, clear of the fill and of magenta (185).
uint8_t StageCode(int32_t column) { return static_cast<uint8_t>(1 + column % 100); }
// The salt tells sheets apart at the same place: at (200, 200) the salts 0, 50 and 100 give 51,
// 101 and 1.
uint8_t SheetCode(int32_t x, int32_t y, int32_t salt) { return static_cast<uint8_t>(1 + (x * 7 + y * 3 + salt) % 150); }

class Blits : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(StartDD(nullptr));  // no bitmap files: every slot empty
        // Has to follow the base set-up, which puts the device record, cell rectangles included,
        // back to its start values.
        InitCellRects();
        platform::FillRect(gDevices.display.backBuffer, nullptr, kFill);
    }

    // Puts a surface into the slot whose pixels are code(x, y), keyed on
    // magenta as the image sets key them.
    template <typename Code>
    void PatternSlot(int32_t slot, int32_t width, int32_t height, Code code) {
        platform::Surface* s = platform::CreateOffscreenSurface(gDevices.display.directDraw, width, height);
        platform::SurfaceLock lock;
        ASSERT_TRUE(platform::LockSurface(s, &lock));
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) lock.pixels[y * lock.pitch + x] = code(x, y);
        platform::UnlockSurface(s);
        platform::SetColorKey(s, platform::NearestPaletteIndex(kColorKeyMagenta));
        // The slot is emptied before the new pointer goes in; storing over an old surface would
        // lose the record's reference to it.
        EmptySlot(slot);
        gDevices.surfaces[slot] = s;
    }

    // Holds the lock for one scope, so it ends before the next case fills and draws, also when a
    // failed ASSERT leaves the test early. The constructor uses EXPECT because ASSERT returns a
    // value-less return, which gtest does not allow there.
    struct Back {
        platform::SurfaceLock lock;
        Back() { EXPECT_TRUE(platform::LockSurface(gDevices.display.backBuffer, &lock)); }
        ~Back() { platform::UnlockSurface(gDevices.display.backBuffer); }
        uint8_t At(int32_t x, int32_t y) const { return lock.pixels[y * lock.pitch + x]; }
    };
};

TEST_F(Blits, StageFollowsTheCameraAndTheShake) {
    PatternSlot(BoutSlots::kStage, 1400, 400, [](int32_t x, int32_t) { return StageCode(x); });
    struct Case {
        int32_t cameraX, shakeY, shakeX;
        bool drawn;
        // Away from the borders the source starts at cameraX - 400 + shakeX: 700 with a shake of 3
        // gives 303. Past the left border the destination moves instead: camera 300 puts source
        // column 0 at screen column 100.
        int32_t srcLeft, destLeft, destRight;  // destRight exclusive, before clipping
    };
    // clang-format off
    const Case cases[] = {
        {700, 0, 0, true, 300, 0, 799},     // set-up positions 500 and 900
        {700, 4, 3, true, 303, 0, 799},     // the shake moves the source window
        {400, 0, 6, true, 0, 6, 805},       // clipped from column 800 on
        {300, 0, 0, true, 0, 100, 799},     // columns 0 to 99 keep the fill
        {1001, 0, 0, true, 601, 0, 798},
        {1100, 0, -6, true, 700, -6, 693},  // clipped at column 0, the source in step
        {1000, 0, 6, false, 0, 0, 0},       // the window leaves the image: no stage
        {401, 0, -6, false, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraX * 100 + c.shakeX);
        platform::FillRect(gDevices.display.backBuffer, nullptr, kFill);
        EXPECT_TRUE(DrawStage(c.cameraX, c.shakeY, c.shakeX));
        Back back;
        // The bottom is exclusive: with a vertical shake of 4 the stage covers rows 54 to 452, and
        // rows 53 and 453 must keep the fill.
        int32_t top = 50 + c.shakeY, bottom = 449 + c.shakeY;
        for (int32_t x = 0; x < 800; ++x) {
            bool inside = c.drawn && x >= c.destLeft && x < c.destRight;
            // In the second case column 10 shows source column 313, whose code is 14.
            uint8_t expected = inside ? StageCode(c.srcLeft + x - c.destLeft) : kFill;
            ASSERT_EQ(back.At(x, top), expected) << "column " << x;
            ASSERT_EQ(back.At(x, bottom - 1), expected) << "column " << x;
            ASSERT_EQ(back.At(x, top - 1), kFill);
            ASSERT_EQ(back.At(x, bottom), kFill);
        }
    }
}

TEST_F(Blits, FightersDrawTheirCellTheRightOneMirrored) {
    PatternSlot(4, 800, 600, [](int32_t x, int32_t y) { return SheetCode(x, y, 0); });
    PatternSlot(11, 800, 600, [](int32_t x, int32_t y) { return SheetCode(x, y, 50); });
    PatternSlot(1, 800, 600, [](int32_t x, int32_t y) { return SheetCode(x, y, 100); });
    Fighter f{};
    ASSERT_TRUE(SetupCharacter(1, f, 1, 0));
    // With the vertical offset of -100 set below, the cell's top row lands on 190.
    f.y = 290;
    Phase& p = f.Current();
    p.offsetX = -100;
    p.offsetY = -100;
    p.cell = 5;  // (200, 200)-(399, 399)

    struct Case {
        const char* what;
        bool right;
        int32_t screenX, sheet, salt, destLeft;
    };
    // The left cell starts at screenX - 100, so 400 gives 300. The mirrored one ends where the
    // offset is turned round, 400 + 100, and starts 199 pixels earlier, at 301. The salt names the
    // slot expected as source: 50 is slot 11, sheet 4 plus seven, while shared sheet 1 is not
    // moved.
    const Case cases[] = {
        {"left fighter, own sheet", false, 400, 4, 0, 300},
        {"right fighter, own sheet seven slots on", true, 400, 4, 50, 301},
        {"right fighter, shared sheet", true, 400, 1, 100, 301},
        {"left fighter past the left edge", false, 30, 4, 0, -70},
        {"right fighter past the right edge", true, 760, 4, 50, 661},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FillRect(gDevices.display.backBuffer, nullptr, kFill);
        p.sheet = c.sheet;
        EXPECT_TRUE(c.right ? DrawFighterRight(f, c.screenX) : DrawFighterLeft(f, c.screenX));
        Back back;
        for (int32_t y = 189; y <= 389; ++y) {
            // Looks one column beyond each side of the cell, cut to the screen, so a blit that is
            // too wide is seen as well.
            for (int32_t x = std::max(0, c.destLeft - 1); x <= std::min(799, c.destLeft + 199); ++x) {
                bool inside = x >= c.destLeft && x < c.destLeft + 199 && y >= 190 && y < 389;
                // Mirrored, the first column shows source column 398 and the last shows 200;
                // column 399 is the exclusive edge.
                int32_t sx = c.right ? 398 - (x - c.destLeft) : 200 + (x - c.destLeft);
                uint8_t expected = inside ? SheetCode(sx, 200 + (y - 190), c.salt) : kFill;
                ASSERT_EQ(back.At(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST_F(Blits, OutOfRangeSheetCellOrEmptySlotDrawNothing) {
    PatternSlot(4, 800, 600, [](int32_t x, int32_t y) { return SheetCode(x, y, 0); });
    Fighter f{};
    ASSERT_TRUE(SetupCharacter(1, f, 1, 0));
    f.y = 290;
    Phase& p = f.Current();
    struct Case {
        int32_t sheet, cell;
    };
    // Sheets 10 and -1 and cells 12 and -1 lie just outside the ranges 0 to 9 and 0 to 11. Drawing
    // nothing still counts as success.
    const Case cases[] = {{10, 5}, {-1, 5}, {4, 12}, {4, -1}, {5, 5} /* slot 5 is empty */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet * 100 + c.cell);
        p.sheet = c.sheet;
        p.cell = c.cell;
        EXPECT_TRUE(DrawFighterLeft(f, 400));
        EXPECT_TRUE(DrawFighterRight(f, 400));
        Back back;
        // Every seventh pixel is enough, since a cell 199 pixels wide and high could not fall
        // between the samples.
        for (int32_t y = 0; y < 600; y += 7)
            for (int32_t x = 0; x < 800; x += 7) ASSERT_EQ(back.At(x, y), kFill);
    }
    EmptySlot(BoutSlots::kStage);
    EXPECT_TRUE(DrawStage(700, 0, 0));
}

}  // namespace
