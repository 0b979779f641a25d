#pragma once
// The headless display: presented frames are kept in memory for tests.
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform::headless {

// Frames presented since the last reset: the flips of the primary whose
// frame differed from the one presented before, and the first flip after a
// reset or a repaint, as the SDL backend presents them.
int64_t PresentedFrameCount();
// Flips of the primary since the last reset, presented or not: each screen's
// drawing ends with one.
int64_t FlipCount();
// The last presented frame, 800 x 600 palette indices row by row (the last
// flipped frame as well); empty before the first flip.
const std::vector<uint8_t>& LastPresentedFrame();
// The colour at (x, y) of the last presented frame, kInvalidColor when
// there is none or (x, y) lies outside.
ColorRef PresentedPixel(int32_t x, int32_t y);
// Whether the display object exists and the mode was set.
bool DisplayExists();
bool DisplayModeSet();
// Surfaces alive (primary, back buffer, off-screen), for leak checks.
int32_t LiveSurfaceCount();
// Forgets the frames presented and the flips; the next flip presents again.
void ResetDisplay();

}  // namespace platform::headless
