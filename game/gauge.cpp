#include "game/gauge.h"

#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/presentation_draw.h"
#include "game/scene_types.h"
#include "media/bitmap_sets.h"

namespace zuvo {

void Gauge::SetKind(int32_t newKind, int32_t newSide) {
    kind = newKind;
    side = newSide;
}

void Gauge::SetFrame(int32_t newAnchorX, int32_t newAnchorY, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    anchorX = newAnchorX;
    anchorY = newAnchorY;
    frameLeft = left;
    frameTop = top;
    frameRight = right;
    frameBottom = bottom;
}

void Gauge::SetLine(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
    lineStartX = startX;
    lineStartY = startY;
    lineEndX = endX;
    lineEndY = endY;
}

void Gauge::SetValue(int32_t newMaximum, int32_t newCurrent) {
    maximum = newMaximum;
    current = newCurrent;
}

GaugePoint Gauge::LineStart() const {
    return GaugePoint{anchorX + frameLeft + lineStartX, anchorY + frameTop + lineStartY};
}

GaugePoint Gauge::FillEnd() const {
    const GaugePoint start = LineStart();
    // Every character's maxima are positive; a zero maximum would divide by
    // zero, so it shows as an empty gauge instead.
    if (maximum <= 0) return start;
    // Both axes truncate toward zero, so the two sides fill as mirror images.
    const int32_t dx = (lineEndX - lineStartX) * current / maximum;
    const int32_t dy = (lineEndY - lineStartY) * current / maximum;
    return GaugePoint{start.x + dx, start.y + dy};
}

void Gauge::DrawLine() const {
    const GaugePoint start = LineStart();
    SelectPen(HudPen::GaugeBack);
    Line(start.x, start.y, anchorX + frameLeft + lineEndX, anchorY + frameTop + lineEndY);
    if (current <= 0 || maximum <= 0) return;
    const GaugePoint end = FillEnd();
    SelectPen(HudPen::GaugeFill);
    Line(start.x, start.y, end.x, end.y);
}

void Gauge::DrawFrame(int32_t size) const {
    ScreenRect source{};
    if (size == kGaugeFrameBig) {
        const int32_t s = side == kGaugeSideRight ? 300 : 0;
        source = ScreenRect{s, 0, s + 299, 89};
    } else {
        const int32_t s = side == kGaugeSideRight ? 150 : 0;
        source = ScreenRect{s, 0, s + 149, 99};
    }
    // Both bout sets hold the frame sheets in the same slots.
    const int32_t slot = kind == kGaugeKindLife ? BoutSlots::kGaugeFrameLife : BoutSlots::kGaugeFrameStamina;
    BlitSlot(slot, source,
             ScreenRect{anchorX + frameLeft, anchorY + frameTop, anchorX + frameRight, anchorY + frameBottom});
}

void GameContext::InitGauges() {
    struct Layout {
        int32_t anchorX, anchorY, left, top, right, bottom;
        int32_t startX, startY, endX, endY;
        int32_t kind, side;
    };
    // Left life, right life, left stamina, right stamina. The right player's
    // lines run the other way, so both fill from the outer edge inward.
    constexpr Layout kLayouts[4] = {
        {150, 140, -149, -44, 150, 45, 28, 62, 273, 21, kGaugeKindLife, kGaugeSideLeft},
        {650, 140, -149, -44, 150, 45, 272, 62, 27, 21, kGaugeKindLife, kGaugeSideRight},
        {80, 420, -74, -49, 75, 50, 25, 25, 121, 85, kGaugeKindStamina, kGaugeSideLeft},
        {720, 420, -74, -49, 75, 50, 125, 25, 29, 85, kGaugeKindStamina, kGaugeSideRight},
    };
    for (int32_t i = 0; i < 4; ++i) {
        const Layout& l = kLayouts[i];
        gauges[i].SetFrame(l.anchorX, l.anchorY, l.left, l.top, l.right, l.bottom);
        gauges[i].SetLine(l.startX, l.startY, l.endX, l.endY);
        gauges[i].SetKind(l.kind, l.side);
    }
}

// Copied in every bout frame, also in one whose GDI section cannot be had and
// so draws no gauge line; nothing but the state checksum reads them there.
void GameContext::CopyGaugeValues() {
    gauges[0].SetValue(gLeft.maxLife, gLeft.life);
    gauges[2].SetValue(gLeft.maxStamina, gLeft.stamina);
    // The practice dummy has no gauges.
    if (mode == kModePractice) return;
    gauges[1].SetValue(gRight.maxLife, gRight.life);
    gauges[3].SetValue(gRight.maxStamina, gRight.stamina);
}

void GameContext::DrawGaugeLines() const {
    gauges[0].DrawLine();
    gauges[2].DrawLine();
    if (mode == kModePractice) return;
    gauges[1].DrawLine();
    gauges[3].DrawLine();
}

void GameContext::DrawGaugeFrames() const {
    gauges[0].DrawFrame(kGaugeFrameBig);
    gauges[2].DrawFrame(kGaugeFrameSmall);
    if (mode == kModePractice) return;
    gauges[1].DrawFrame(kGaugeFrameBig);
    gauges[3].DrawFrame(kGaugeFrameSmall);
}

}  // namespace zuvo
