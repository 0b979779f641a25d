#pragma once
// What each backend does for the display chain (display_chain.cpp is built
// into both backends; each defines these).
#include <cstdint>

namespace platform {

struct Window;

namespace backend {

// The window becomes the display's (SDL: full-screen desktop, renderer and
// streaming texture).
bool TakeDisplay(Window* window);
bool SetMode(int32_t width, int32_t height, int32_t bitsPerPixel);
// Shows a frame of 8-bit palette indices, the whole screen drawn anew; false
// when it did not reach the screen. A flip calls it only for a frame that
// differs from the one shown, or after RepaintAtNextFlip.
bool ShowFrame(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height);
void GiveBackDisplay();

}  // namespace backend

// For the backends: the screen lost what it showed (uncovered, resized,
// moved, its renderer reset), so the next flip presents its frame even when
// it is the same as the last.
void RepaintAtNextFlip();
// Flips of the primary, presented or not, for the headless display's count.
int64_t FlipCount();
void ResetFlipCount();
}  // namespace platform
