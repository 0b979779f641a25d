#pragma once
// A started headless display with hand-made pictures in chosen surface
// slots, and the two fighters reduced to one phase each, so a screen test can
// draw one frame and read the pixels that frame presented.
#include <gtest/gtest.h>

#include <functional>

#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/match_record.h"
#include "game/screens/screens.h"
#include "media/device_record.h"
#include "media/display.h"
#include "media/gdi_objects.h"
#include "media/surface_table.h"
#include "platform/fault_switches.h"
#include "platform/gdi.h"
#include "platform/headless_display.h"
#include "tests/support/temp_dir.h"

namespace zuvo::testing {

// Colours the fixtures paint with, each an exact palette entry and far from
// the others and from what the screens draw themselves.
constexpr platform::ColorRef kWhite = 0xFFFFFF;
constexpr platform::ColorRef kMagenta = 0xFF00FF;
constexpr platform::ColorRef kStageGreen = platform::MakeRgb(0, 153, 0);
constexpr platform::ColorRef kMarkBlue = platform::MakeRgb(0, 0, 255);
constexpr platform::ColorRef kLeftYellow = platform::MakeRgb(255, 255, 0);
constexpr platform::ColorRef kRightCyan = platform::MakeRgb(0, 255, 255);
constexpr platform::ColorRef kBrown = platform::MakeRgb(153, 102, 51);
constexpr platform::ColorRef kRed = platform::MakeRgb(255, 0, 0);
constexpr platform::ColorRef kTextRed = platform::MakeRgb(200, 0, 0);
constexpr platform::ColorRef kRuleGrey = 0x303030;
constexpr platform::ColorRef kCursorGrey = 0xA0A0A0;

inline uint8_t Index(platform::ColorRef c) { return platform::NearestPaletteIndex(c); }
inline platform::ColorRef OnPalette(platform::ColorRef c) { return platform::PaletteColor(Index(c)); }

// A picture whose pixel colours come from a function of (x, y).
inline platform::Surface* MakePicture(int32_t width, int32_t height,
                                      const std::function<platform::ColorRef(int32_t, int32_t)>& colour) {
    platform::Surface* s = platform::CreateOffscreenSurface(gDevices.display.directDraw, width, height);
    EXPECT_NE(s, nullptr);
    if (s == nullptr) return nullptr;
    platform::SurfaceLock lock;
    EXPECT_TRUE(platform::LockSurface(s, &lock));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) lock.pixels[y * lock.pitch + x] = Index(colour(x, y));
    }
    platform::UnlockSurface(s);
    platform::SetColorKey(s, Index(kMagenta));
    return s;
}

inline void PutPicture(int32_t slot, int32_t width, int32_t height,
                       const std::function<platform::ColorRef(int32_t, int32_t)>& colour) {
    EmptySlot(slot);
    gDevices.surfaces[slot] = MakePicture(width, height, colour);
}

inline void PutSolid(int32_t slot, int32_t width, int32_t height, platform::ColorRef c) {
    PutPicture(slot, width, height, [c](int32_t, int32_t) { return c; });
}

// The colour of the last presented frame at (x, y).
inline platform::ColorRef Shown(int32_t x, int32_t y) { return platform::headless::PresentedPixel(x, y); }

class PresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::faults::ClearFailures();
        gDevices.Release();
        gDevices.Reset();
        platform::headless::ResetDisplay();
        // Run from an empty folder: the display start finds no pictures, so
        // every slot holds only what a test puts there.
        ASSERT_TRUE(StartDD(nullptr));
        CreateGdiObjects();
        gDevices.display.whitePixel = Index(kWhite);
        InitCellRects();
        for (int32_t slot = 0; slot < kSurfaceSlotCount; ++slot) EmptySlot(slot);
        gMatch = MatchRecord{};
        g.InitGauges();
        g.leftSparks.Preset(kBoxPresetLeftSparks);
        g.rightSparks.Preset(kBoxPresetRightSparks);
        g.mode = kModeArcadeLevel2;
        StandAt(gLeft, 500, 1);
        StandAt(gRight, 900, 1);
    }

    void TearDown() override {
        platform::faults::ClearFailures();
        gDevices.Release();
        gDevices.Reset();
    }

    // One phase, sheet 3 cell 0, at stage x with the default offsets.
    static void StandAt(Fighter& f, int32_t x, int32_t characterId) {
        f.phase = 0;
        Phase& p = f.Current();
        p.sheet = 3;
        p.cell = 0;
        p.offsetX = -100;
        p.offsetY = -100;
        p.koPicture = 16;
        f.x = x;
        f.y = 290;
        f.life = f.maxLife = 1200;
        f.stamina = f.maxStamina = 1200;
        f.characterId = characterId;
    }

    // A bout frame's picture as the frame makes it: the presentation step,
    // then the screen.
    static void DrawFightFrame() {
        g.FightPresentationStep();
        DrawFight(gMatch, nullptr);
    }
    static void DrawPracticeFrame() {
        g.PracticePresentationStep();
        DrawPractice(gMatch, nullptr);
    }

    ScopedTempDir dir_;
    // The context of the match the screens draw.
    static inline GameContext& g = gMatch.context;
};

}  // namespace zuvo::testing
