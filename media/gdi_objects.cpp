/*
 * Fills gDevices.gdi with a pen for each row of kHudPens and the text font, deletes them at
 * shutdown, and draws unfilled rectangles with the pen selected in the given context.
 */
#include "media/gdi_objects.h"

namespace zuvo {

// Overwrites the handles without deleting what they held, so a second call needs DeleteGdiObjects
// first.
void CreateGdiObjects() {
    for (int32_t i = 0; i < kHudPenCount; ++i) {
        gDevices.gdi.pens[i] = platform::CreatePen(kHudPens[i].width, kHudPens[i].colour);
    }
    platform::FontRequest request;
    request.height = 16;
    request.width = 14;
    request.weight = 18;  // far below normal: the face's thinnest
    request.faceName = "Impact";
    gDevices.gdi.HudFont = platform::CreateFont(request);
}

void DeleteGdiObjects() {
    // Taken by reference so that the null lands in the table and a repeated call finds nothing to
    // delete.
    for (platform::Pen*& pen : gDevices.gdi.pens) {
        if (pen != nullptr) platform::DeletePen(pen);
        pen = nullptr;
    }
    if (gDevices.gdi.HudFont != nullptr) platform::DeleteFont(gDevices.gdi.HudFont);
    gDevices.gdi.HudFont = nullptr;
}

void DrawRectOutline(platform::DeviceContext* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (dc == nullptr) return;
    // LineTo moves the current position to its end, so each edge sets its own start.
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x2, y1);
    platform::MoveTo(dc, x1, y2);
    platform::LineTo(dc, x2, y2);
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x1, y2);
    platform::MoveTo(dc, x2, y1);
    platform::LineTo(dc, x2, y2);
}

}  // namespace zuvo
