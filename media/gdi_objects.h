#pragma once
// The fixed GDI objects the screens draw their lines, boxes and text with,
// and the rectangle outline of the spark boxes and cursors.
#include <cstdint>

#include "platform/gdi.h"

namespace zuvo {

struct GdiObjects {
    // The back buffer's device context, held only between a screen's GetDC
    // and its ReleaseDC within one frame.
    static inline platform::DeviceContext* dc = nullptr;
    // The box for the fight overlay's centred text.
    static inline platform::Rect textRect = {};
    static inline platform::Pen* PenSparkRed = nullptr;   // 1 px red: spark box outline
    static inline platform::Pen* PenGaugeFill = nullptr;  // 7 px red: a gauge's value line
    static inline platform::Pen* PenRule = nullptr;       // 4 px dark grey: separators, sweeps
    static inline platform::Pen* PenSparkGray = nullptr;  // 1 px grey: spark box outline
    static inline platform::Pen* PenGaugeBack = nullptr;  // 7 px white: a gauge's background line
    static inline platform::Pen* PenCursor = nullptr;     // 3 px light grey: key-config cursors
    static inline platform::Font* HudFont = nullptr;      // all text on the screens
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
