#pragma once
// The few drawing calls the screens, gauges, boxes and banners make, over the
// media layer: keyed blits onto the back buffer, the white fill, and the GDI
// section on the back buffer's device context with the shared pens and font.
#include <cstdint>

#include "media/hud_pens.h"
#include "platform/display.h"

namespace zuvo {

// Left, top, right, bottom; right and bottom exclusive.
using ScreenRect = platform::Rect;

// Blits onto the back buffer; an empty slot draws nothing.
void FillBackBufferWhite();
void BlitSlot(int32_t slot, ScreenRect source, ScreenRect destination);
// Cell 0-3 of a knock-out cut-in picture.
ScreenRect CutInCell(int32_t cell);
// Ends the frame.
void PresentFrame(platform::Window* window);

// The GDI section: BeginGdi takes the back buffer's device context and says
// whether it could; EndGdi gives it back. Everything below draws on it and
// is only called in between.
bool BeginGdi();
void EndGdi();
void SelectPen(HudPen pen);
void SelectHudFont();
void SetTextRgb(int32_t red, int32_t green, int32_t blue);
void SetTransparentText();
void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The text is drawn as it is, never read as a format.
void TextAt(int32_t x, int32_t y, const char* text);
void CentredText(ScreenRect box, const char* text);

}  // namespace zuvo
