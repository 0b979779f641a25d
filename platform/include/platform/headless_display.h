#pragma once
// The headless display: presented frames are kept in memory for tests.
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform::headless {

// Frames presented (flips of the primary) since the last reset.
int64_t PresentedFrameCount();
// The last presented frame, 800 x 600 palette indices row by row; empty
// before the first flip.
const std::vector<uint8_t>& LastPresentedFrame();
// The colour at (x, y) of the last presented frame, kInvalidColor when
// there is none or (x, y) lies outside.
ColorRef PresentedPixel(int32_t x, int32_t y);
// Whether the display object exists and the mode was set.
bool DisplayExists();
bool DisplayModeSet();
// Surfaces alive (primary, back buffer, off-screen), for leak checks.
int32_t LiveSurfaceCount();
void ResetDisplay();

}  // namespace platform::headless
