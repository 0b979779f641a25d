#pragma once
// The records behind the GDI handles, shared by the core's drawing files.
#include <cstdint>

#include "core/surface_internal.h"
#include "platform/gdi.h"

namespace platform {

struct Pen {
    int32_t width = 1;
    ColorRef colour = 0;
    uint8_t index = 0;  // nearest palette entry
};

struct DeviceContext {
    Surface* surface = nullptr;  // null once the surface went away
    Pen* pen = nullptr;          // null: the default 1-pixel black pen
    Font* font = nullptr;        // null: the default font
    ColorRef textColour = 0;
    uint8_t textIndex = 0;
    bool backgroundTransparent = false;
    ColorRef backgroundColour = 0xFFFFFF;
    uint8_t backgroundIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// Writes one pixel when it lies inside the surface and clip.
inline void PutPixel(Surface* s, const Rect& clip, int32_t x, int32_t y, uint8_t index) {
    if (x < clip.left || y < clip.top || x >= clip.right || y >= clip.bottom) return;
    if (x < 0 || y < 0 || x >= s->width || y >= s->height) return;
    Row(s, y)[x] = index;
}

// A line of width w with round ends from (x0, y0) to (x1, y1), cut to the
// surface: what LineTo draws with a pen wider than 1 pixel.
void DrawWideLine(Surface* s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t w, uint8_t index);

// Row y of a bitmap's palette indices, for 0 <= y < its height.
const uint8_t* BitmapRow(const Bitmap* bitmap, int32_t y);

// The font used when none is selected (made on first use; may be null).
Font* DefaultFont();

}  // namespace platform
