// Display start, colour measuring, colour keys, presenting and release on the
// headless backend, including each refused step.
#include <gtest/gtest.h>

#include "media_test_support.h"
#include "platform/gdi.h"

namespace {

using platform::faults::Failure;
using namespace zuvo;

// Starts, presents and releases the display on the headless backend and checks the device record
// after each, also when one step of the start is refused. The fixture only writes the pictures,
// which StartDD loads partway through; each test calls StartDD itself, so refusals can be set
// beforehand. Later tests measure colours with MatchColor and check the keys set by SetColorKeys
// through keyed blits onto the back buffer.
class Display : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        media_test::WriteAllImages();
    }

    static int32_t LoadedSlots() {
        int32_t n = 0;
        for (platform::Surface* s : gDevices.surfaces) n += s != nullptr;
        return n;
    }
    static uint8_t PixelAt(platform::Surface* surface, int32_t x, int32_t y) {
        platform::SurfaceLock lock;
        EXPECT_TRUE(platform::LockSurface(surface, &lock));
        // The value is copied out before the unlock, because the pixel pointer is only good while
        // the lock is held.
        uint8_t v = lock.pixels[y * lock.pitch + x];
        platform::UnlockSurface(surface);
        return v;
    }
};

TEST_F(Display, StartLoadsTheFirstBitmapsAndPresents) {
    ASSERT_TRUE(StartDD(nullptr));
    EXPECT_EQ(gDevices.display.ready, 1);
    EXPECT_NE(gDevices.display.backBuffer, nullptr);
    EXPECT_NE(gDevices.display.clipper, nullptr);
    // Shared sheets, both sides' p_mamu sheets and the fight set (16 files,
    // Stage.bmp among them; slots 18 and 27 to 29 stay empty).
    for (int32_t slot = 0; slot <= 16; ++slot) EXPECT_NE(gDevices.surfaces[slot], nullptr) << slot;
    // Slots 0 to 16 make 17; the fight set adds slot 17, slots 19 to 26 and slots 30 to 36, which
    // make 16.
    EXPECT_EQ(LoadedSlots(), 17 + 16);
    EXPECT_EQ(gDevices.surfaces[18], nullptr);

    EXPECT_TRUE(Present(nullptr));
    EXPECT_EQ(platform::headless::PresentedFrameCount(), 1);

    EXPECT_TRUE(ReleaseDD());
    EXPECT_EQ(LoadedSlots(), 0);
    EXPECT_EQ(gDevices.display.directDraw, nullptr);
    EXPECT_EQ(gDevices.display.backBuffer, nullptr);
    EXPECT_EQ(platform::headless::LiveSurfaceCount(), 0);
    EXPECT_FALSE(platform::headless::DisplayExists());
    EXPECT_EQ(gDevices.display.ready, 1);  // never reset
}

TEST_F(Display, EachRefusedStepStopsTheStartAndReleaseCleansUp) {
    struct Case {
        Failure failure;
        bool bitmapsLoaded;  // the refused step comes after the bitmap loads
    };
    // Only the clipper is refused after the bitmaps have loaded, so that case alone leaves
    // surfaces in the slots for ReleaseDD to free.
    const Case cases[] = {{Failure::kCreateDisplay, false}, {Failure::kCooperativeLevel, false},
                          {Failure::kDisplayMode, false},   {Failure::kPrimarySurface, false},
                          {Failure::kBackBuffer, false},    {Failure::kClipper, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure));
        // Lifts the previous case's refusal, so exactly one step fails each time.
        platform::faults::ClearFailures();
        platform::faults::SetFailure(c.failure, true);
        EXPECT_FALSE(StartDD(nullptr));
        EXPECT_EQ(gDevices.display.ready, 0);
        EXPECT_EQ(LoadedSlots() > 0, c.bitmapsLoaded);

        // Presenting without a ready display reports success but shows no frame.
        EXPECT_TRUE(Present(nullptr));
        EXPECT_EQ(platform::headless::PresentedFrameCount(), 0);

        // Must cope with whatever the start got done, from nothing at all to everything but the
        // clipper. The next case relies on it, as the fixture does not reset between cases.
        EXPECT_TRUE(ReleaseDD());
        EXPECT_EQ(LoadedSlots(), 0);
        EXPECT_EQ(gDevices.display.directDraw, nullptr);
        EXPECT_EQ(gDevices.display.primary, nullptr);
        EXPECT_EQ(gDevices.display.clipper, nullptr);
        EXPECT_EQ(platform::headless::LiveSurfaceCount(), 0);
        EXPECT_FALSE(platform::headless::DisplayExists());
    }
}

TEST_F(Display, MatchColorMeasuresThePaletteIndexAndRestoresThePixel) {
    ASSERT_TRUE(StartDD(nullptr));
    platform::Surface* s = gDevices.surfaces[kSlotDown];  // solid green
    uint8_t before = PixelAt(s, 0, 0);
    for (platform::ColorRef colour : {kColorKeyMagenta, kColorWhite, platform::ColorRef{0x123456}}) {
        SCOPED_TRACE(colour);
        uint32_t value = MatchColor(s, colour);
        EXPECT_EQ(value, platform::NearestPaletteIndex(colour));
        // The value comes back in 32 bits while a pixel has eight, so nothing from the
        // neighbouring pixels may be left in it.
        EXPECT_LE(value, 255u);
        // Checked after every colour, so a pixel left changed by one measurement is caught before
        // the next.
        EXPECT_EQ(PixelAt(s, 0, 0), before);
    }
}

TEST_F(Display, MatchColorGivesZeroWhenItCannotMeasure) {
    ASSERT_TRUE(StartDD(nullptr));
    platform::Surface* s = gDevices.surfaces[kSlotDown];
    uint8_t before = PixelAt(s, 0, 0);
    EXPECT_EQ(MatchColor(nullptr, kColorWhite), 0u);

    // Each refusal is cleared before the next is set, so every zero has a single cause.
    platform::faults::SetFailure(Failure::kDeviceContext, true);
    EXPECT_EQ(MatchColor(s, kColorWhite), 0u);
    platform::faults::ClearFailures();

    platform::faults::SetFailure(Failure::kLock, true);
    EXPECT_EQ(MatchColor(s, kColorWhite), 0u);
    platform::faults::ClearFailures();
    // Comes after the refusals are cleared, since PixelAt needs a lock of its own.
    EXPECT_EQ(PixelAt(s, 0, 0), before);
}

// Which pixel values a keyed blit from the slot leaves out, seen on the back
// buffer.
class ColorKeys : public Display {
protected:
    // A 2 x 1 surface holding the two values.
    platform::Surface* TwoPixels(uint8_t a, uint8_t b) {
        platform::Surface* s = platform::CreateOffscreenSurface(gDevices.display.directDraw, 2, 1);
        platform::Rect first{0, 0, 1, 1}, second{1, 0, 2, 1};
        platform::FillRect(s, &first, a);
        platform::FillRect(s, &second, b);
        return s;
    }
    void BlitKeyed(int32_t slot) {
        // The background 7 differs from both pixels of the test surfaces, so a 7 afterwards means
        // the pixel was left out.
        platform::FillRect(gDevices.display.backBuffer, nullptr, 7);
        platform::Rect dest{0, 0, 2, 1};
        platform::Blit(gDevices.display.backBuffer, &dest, gDevices.surfaces[slot], nullptr, platform::kBlitKeySource);
    }
};

TEST_F(ColorKeys, EveryLoadedSlotIsKeyedWithMagenta) {
    ASSERT_TRUE(StartDD(nullptr));
    uint8_t magenta = platform::NearestPaletteIndex(kColorKeyMagenta);
    // Slot 27 stays empty in the fight set, so no loaded surface is overwritten. It is filled
    // after the start and gets its key from the SetColorKeys call below.
    gDevices.surfaces[27] = TwoPixels(magenta, 200);
    EXPECT_TRUE(SetColorKeys());
    BlitKeyed(27);
    EXPECT_EQ(PixelAt(gDevices.display.backBuffer, 0, 0), 7);  // magenta left out
    EXPECT_EQ(PixelAt(gDevices.display.backBuffer, 1, 0), 200);
}

TEST_F(ColorKeys, WithSlotZeroEmptyTheKeyIsZero) {
    ASSERT_TRUE(StartDD(nullptr));
    // The key is measured on slot 0's surface. With none there it comes out as 0, as MatchColor
    // gives for a null surface, so value 0 is left out and magenta is drawn.
    EmptySlot(kSlotDown);
    uint8_t magenta = platform::NearestPaletteIndex(kColorKeyMagenta);
    gDevices.surfaces[27] = TwoPixels(0, magenta);
    EXPECT_TRUE(SetColorKeys());
    BlitKeyed(27);
    EXPECT_EQ(PixelAt(gDevices.display.backBuffer, 0, 0), 7);  // value 0 left out
    EXPECT_EQ(PixelAt(gDevices.display.backBuffer, 1, 0), magenta);
}

}  // namespace
