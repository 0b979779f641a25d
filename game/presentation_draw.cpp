/*
 * Puts pictures and HUD drawing on the back buffer held in gDevices. Blits and the white fill go
 * straight to that surface, while lines and text go through a device context that BeginGdi stores
 * in gDevices.gdi.dc and EndGdi clears. Every pen, font, line and text call tests that shared
 * context first, so outside the pair it does nothing. The fight and practice screens blit before
 * BeginGdi and after EndGdi, and call PresentFrame last.
 */
#include "game/presentation_draw.h"

#include <cstring>

#include "media/display.h"
#include "media/gdi_objects.h"
#include "media/surface_table.h"
#include "platform/gdi.h"

namespace zuvo {

void FillBackBufferWhite() {
    if (gDevices.display.backBuffer == nullptr) return;
    platform::FillRect(gDevices.display.backBuffer, nullptr, gDevices.display.whitePixel);
}

void BlitSlot(int32_t slot, ScreenRect source, ScreenRect destination) {
    if (slot < 0 || slot >= kSurfaceSlotCount) return;
    platform::Surface* picture = gDevices.surfaces[slot];
    if (picture == nullptr || gDevices.display.backBuffer == nullptr) return;
    // A failed blit only leaves the picture out of this frame.
    platform::Blit(gDevices.display.backBuffer, &destination, picture, &source, platform::kBlitKeySource);
}

ScreenRect CutInCell(int32_t cell) {
    // A cell number out of range gives a value-initialised rectangle instead of a read past
    // cutInCells.
    if (cell < 0 || cell >= kCutInCellCount) return ScreenRect{};
    return gDevices.cutInCells[cell];
}

void PresentFrame(platform::Window* window) { Present(window); }

bool BeginGdi() {
    if (gDevices.display.backBuffer == nullptr) return false;
    // The result is stored even when it is null, so an EndGdi after a failed BeginGdi returns at
    // once.
    gDevices.gdi.dc = platform::GetSurfaceDC(gDevices.display.backBuffer);
    return gDevices.gdi.dc != nullptr;
}

void EndGdi() {
    if (gDevices.gdi.dc == nullptr) return;
    platform::ReleaseSurfaceDC(gDevices.display.backBuffer, gDevices.gdi.dc);
    // Clearing the context turns later drawing calls, and a second EndGdi, into no-ops.
    gDevices.gdi.dc = nullptr;
}

void SelectPen(HudPen pen) {
    const int32_t index = PenIndex(pen);
    if (gDevices.gdi.dc == nullptr || index < 0 || index >= kHudPenCount) return;
    platform::SelectPen(gDevices.gdi.dc, gDevices.gdi.pens[index]);
}

void SelectHudFont() {
    if (gDevices.gdi.dc != nullptr) platform::SelectFont(gDevices.gdi.dc, gDevices.gdi.HudFont);
}

void SetTextRgb(int32_t red, int32_t green, int32_t blue) {
    if (gDevices.gdi.dc == nullptr) return;
    // Each component is narrowed to a byte, so it must be 0-255; 256 would become 0.
    platform::SetTextColor(gDevices.gdi.dc, platform::MakeRgb(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                                              static_cast<uint8_t>(blue)));
}

void SetTransparentText() {
    if (gDevices.gdi.dc != nullptr) platform::SetBackgroundTransparent(gDevices.gdi.dc, true);
}

// A line or box of no length draws nothing: the wide pens would otherwise
// leave a dot (an empty gauge's red end, a cursor in its first frame).
void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (gDevices.gdi.dc == nullptr) return;
    platform::MoveTo(gDevices.gdi.dc, x1, y1);
    if (x1 != x2 || y1 != y2) platform::LineTo(gDevices.gdi.dc, x2, y2);
}

void OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (gDevices.gdi.dc == nullptr) return;
    // Both sides must be zero for the box to be skipped: one 0 wide and 10 high still reaches
    // DrawRectOutline.
    if (x1 == x2 && y1 == y2) {
        platform::MoveTo(gDevices.gdi.dc, x2, y2);
        return;
    }
    DrawRectOutline(gDevices.gdi.dc, x1, y1, x2, y2);
}

void TextAt(int32_t x, int32_t y, const char* text) {
    if (gDevices.gdi.dc == nullptr || text == nullptr) return;
    platform::TextOut(gDevices.gdi.dc, x, y, text, static_cast<int32_t>(std::strlen(text)));
}

void CentredText(ScreenRect box, const char* text) {
    if (gDevices.gdi.dc == nullptr || text == nullptr) return;
    gDevices.gdi.textRect = box;
    platform::DrawTextCentered(gDevices.gdi.dc, text, -1, gDevices.gdi.textRect);
}

}  // namespace zuvo
