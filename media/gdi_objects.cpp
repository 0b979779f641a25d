#include "media/gdi_objects.h"

namespace zuvo {

void CreateGdiObjects() {
    gDevices.gdi.PenSparkRed = platform::CreatePen(1, 0x0000FF);
    gDevices.gdi.PenGaugeFill = platform::CreatePen(7, 0x0000FF);
    gDevices.gdi.PenRule = platform::CreatePen(4, 0x303030);
    gDevices.gdi.PenSparkGray = platform::CreatePen(1, 0x505050);
    gDevices.gdi.PenGaugeBack = platform::CreatePen(7, 0xFFFFFF);
    gDevices.gdi.PenCursor = platform::CreatePen(3, 0xA0A0A0);
    platform::FontRequest request;
    request.height = 16;
    request.width = 14;
    request.weight = 18;  // far below normal: the face's thinnest
    request.faceName = "Impact";
    gDevices.gdi.HudFont = platform::CreateFont(request);
}

void DeleteGdiObjects() {
    platform::Pen** pens[] = {&gDevices.gdi.PenSparkRed, &gDevices.gdi.PenGaugeFill, &gDevices.gdi.PenGaugeBack,
                              &gDevices.gdi.PenRule,     &gDevices.gdi.PenSparkGray, &gDevices.gdi.PenCursor};
    for (platform::Pen** pen : pens) {
        if (*pen != nullptr) platform::DeletePen(*pen);
        *pen = nullptr;
    }
    if (gDevices.gdi.HudFont != nullptr) platform::DeleteFont(gDevices.gdi.HudFont);
    gDevices.gdi.HudFont = nullptr;
}

void DrawRectOutline(platform::DeviceContext* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (dc == nullptr) return;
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
