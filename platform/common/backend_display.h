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
// Shows a frame of 8-bit palette indices.
void ShowFrame(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height);
void GiveBackDisplay();

}  // namespace backend
}  // namespace platform
