#include "game/presentation_draw.h"

#include <cstring>

#include "media/display.h"
#include "media/gdi_objects.h"
#include "media/surface_table.h"
#include "platform/gdi.h"

namespace zuvo {

namespace {

platform::Pen* PenOf(HudPen pen) {
    switch (pen) {
        case HudPen::SparkRed: return GdiObjects::PenSparkRed;
        case HudPen::GaugeFill: return GdiObjects::PenGaugeFill;
        case HudPen::Rule: return GdiObjects::PenRule;
        case HudPen::SparkGray: return GdiObjects::PenSparkGray;
        case HudPen::GaugeBack: return GdiObjects::PenGaugeBack;
        case HudPen::Cursor: return GdiObjects::PenCursor;
    }
    return nullptr;
}

}  // namespace

void FillBackBufferWhite() {
    if (DisplayState::backBuffer == nullptr) return;
    platform::FillRect(DisplayState::backBuffer, nullptr, DisplayState::whitePixel);
}

void BlitSlot(int32_t slot, ScreenRect source, ScreenRect destination) {
    if (slot < 0 || slot >= kSurfaceSlotCount) return;
    platform::Surface* picture = SurfaceTable[slot];
    if (picture == nullptr || DisplayState::backBuffer == nullptr) return;
    // A failed blit only leaves the picture out of this frame.
    platform::Blit(DisplayState::backBuffer, &destination, picture, &source, platform::kBlitKeySource);
}

ScreenRect CutInCell(int32_t cell) {
    if (cell < 0 || cell >= kCutInCellCount) return ScreenRect{};
    return CutInCells[cell];
}

void PresentFrame(platform::Window* window) { Present(window); }

bool BeginGdi() {
    if (DisplayState::backBuffer == nullptr) return false;
    GdiObjects::dc = platform::GetSurfaceDC(DisplayState::backBuffer);
    return GdiObjects::dc != nullptr;
}

void EndGdi() {
    if (GdiObjects::dc == nullptr) return;
    platform::ReleaseSurfaceDC(DisplayState::backBuffer, GdiObjects::dc);
    GdiObjects::dc = nullptr;
}

void SelectPen(HudPen pen) {
    if (GdiObjects::dc != nullptr) platform::SelectPen(GdiObjects::dc, PenOf(pen));
}

void SelectHudFont() {
    if (GdiObjects::dc != nullptr) platform::SelectFont(GdiObjects::dc, GdiObjects::HudFont);
}

void SetTextRgb(int32_t red, int32_t green, int32_t blue) {
    if (GdiObjects::dc == nullptr) return;
    platform::SetTextColor(GdiObjects::dc, platform::MakeRgb(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                                             static_cast<uint8_t>(blue)));
}

void SetTransparentText() {
    if (GdiObjects::dc != nullptr) platform::SetBackgroundTransparent(GdiObjects::dc, true);
}

// A line or box of no length draws nothing: the wide pens would otherwise
// leave a dot (an empty gauge's red end, a cursor in its first frame).
void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (GdiObjects::dc == nullptr) return;
    platform::MoveTo(GdiObjects::dc, x1, y1);
    if (x1 != x2 || y1 != y2) platform::LineTo(GdiObjects::dc, x2, y2);
}

void OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (GdiObjects::dc == nullptr) return;
    if (x1 == x2 && y1 == y2) {
        platform::MoveTo(GdiObjects::dc, x2, y2);
        return;
    }
    DrawRectOutline(GdiObjects::dc, x1, y1, x2, y2);
}

void TextAt(int32_t x, int32_t y, const char* text) {
    if (GdiObjects::dc == nullptr || text == nullptr) return;
    platform::TextOut(GdiObjects::dc, x, y, text, static_cast<int32_t>(std::strlen(text)));
}

void CentredText(ScreenRect box, const char* text) {
    if (GdiObjects::dc == nullptr || text == nullptr) return;
    GdiObjects::textRect = box;
    platform::DrawTextCentered(GdiObjects::dc, text, -1, GdiObjects::textRect);
}

}  // namespace zuvo
