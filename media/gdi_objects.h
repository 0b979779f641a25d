#pragma once
// The fixed GDI objects the screens draw their lines, boxes and text with,
// and the rectangle outline of the spark boxes and cursors.
#include <cstdint>

#include "media/device_record.h"
#include "platform/gdi.h"

namespace zuvo {

// Makes the pens of media/hud_pens.h and the font, once at start-up. A pen or
// font that cannot be made stays null.
void CreateGdiObjects();

// Deletes the pens and the font and clears their handles (part of ReleaseDD).
void DeleteGdiObjects();

// Four separate lines with the selected pen: top, bottom, left, right edge,
// between the corners exactly as given (not sorted).
void DrawRectOutline(platform::DeviceContext* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace zuvo
