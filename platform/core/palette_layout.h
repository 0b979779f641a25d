#pragma once
// How the fixed palette is laid out. The palette is built from this, and the
// frame conversion computes colours from it instead of looking each one up,
// so the two cannot drift apart.
#include <array>
#include <cstdint>

#include "platform/display.h"

namespace platform::palette_layout {

// A colour cube: index = (r * kCubeSide + g) * kCubeSide + b, each level
// worth kCubeLevelStep.
constexpr int32_t kCubeSide = 6;
constexpr int32_t kCubeLevelStep = 51;  // 0, 51, ... 255
constexpr int32_t kCubeCount = kCubeSide * kCubeSide * kCubeSide;

// Then a ramp of greys: kGreyFirstLevel, + kGreyLevelStep, ...; 2, 10, ...
// 250 are neither cube greys nor extras.
constexpr int32_t kGreyFirstIndex = kCubeCount;
constexpr int32_t kGreyCount = 32;
constexpr int32_t kGreyFirstLevel = 2;
constexpr int32_t kGreyLevelStep = 8;

// Then the exact colours the game draws with that neither holds.
constexpr int32_t kExtrasFirstIndex = kGreyFirstIndex + kGreyCount;
constexpr std::array<ColorRef, 8> kExtras = {
    MakeRgb(0x30, 0x30, 0x30), MakeRgb(0x50, 0x50, 0x50), MakeRgb(0xA0, 0xA0, 0xA0), MakeRgb(0xB4, 0xB4, 0xB4),
    MakeRgb(0xC8, 0x00, 0x00), MakeRgb(0x80, 0x80, 0x80), MakeRgb(0x40, 0x40, 0x40), MakeRgb(0xC0, 0xC0, 0xC0),
};

static_assert(kExtrasFirstIndex + static_cast<int32_t>(kExtras.size()) == kPaletteSize,
              "the cube, the ramp and the extras fill the palette exactly");
static_assert((kCubeSide - 1) * kCubeLevelStep <= 255 && kGreyFirstLevel + (kGreyCount - 1) * kGreyLevelStep <= 255);

}  // namespace platform::palette_layout
