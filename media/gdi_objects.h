#pragma once
// The fixed GDI objects the screens draw their lines, boxes and text with,
// and the rectangle outline of the spark boxes and cursors.
#include <cstdint>

#include "media/device_record.h"
#include "platform/gdi.h"

namespace zuvo {

// The GDI objects (gDevices.gdi) by the names the code uses.
struct GdiObjects {
    static inline platform::DeviceContext*& dc = gDevices.gdi.dc;
    static inline platform::Rect& textRect = gDevices.gdi.textRect;
    static inline platform::Pen*& PenSparkRed = gDevices.gdi.PenSparkRed;
    static inline platform::Pen*& PenGaugeFill = gDevices.gdi.PenGaugeFill;
    static inline platform::Pen*& PenRule = gDevices.gdi.PenRule;
    static inline platform::Pen*& PenSparkGray = gDevices.gdi.PenSparkGray;
    static inline platform::Pen*& PenGaugeBack = gDevices.gdi.PenGaugeBack;
    static inline platform::Pen*& PenCursor = gDevices.gdi.PenCursor;
    static inline platform::Font*& HudFont = gDevices.gdi.HudFont;
};

// Makes the six pens and the font, once at start-up. A pen or font that
// cannot be made stays null.
void CreateGdiObjects();

// Deletes the pens and the font and clears their handles (part of ReleaseDD).
void DeleteGdiObjects();

// Four separate lines with the selected pen: top, bottom, left, right edge,
// between the corners exactly as given (not sorted).
void DrawRectOutline(platform::DeviceContext* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace zuvo
