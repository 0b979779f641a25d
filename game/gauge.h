#pragma once
// One slanted life or stamina gauge of the bout screens: a thick line, white
// over its whole length and red over the part the value fills, under a frame
// picture blitted from a gauge sheet.
#include <cstdint>

namespace zuvo {

constexpr int32_t kGaugeKindLife = 0;
constexpr int32_t kGaugeKindStamina = 1;
constexpr int32_t kGaugeSideLeft = 1;
constexpr int32_t kGaugeSideRight = 2;
constexpr int32_t kGaugeFrameBig = 0;    // life frames
constexpr int32_t kGaugeFrameSmall = 1;  // stamina frames

// Where a gauge's red line ends, in screen pixels.
struct GaugePoint {
    int32_t x;
    int32_t y;
};

struct Gauge {
    int32_t anchorX;
    int32_t anchorY;
    // Frame rectangle as offsets from the anchor; right and bottom exclusive.
    int32_t frameLeft;
    int32_t frameTop;
    int32_t frameRight;
    int32_t frameBottom;
    // Line ends relative to the frame's top-left corner: start is the empty
    // end, end the full one.
    int32_t lineStartX;
    int32_t lineStartY;
    int32_t lineEndX;
    int32_t lineEndY;
    int32_t maximum;
    int32_t current;
    int32_t kind;
    int32_t side;

    void SetKind(int32_t newKind, int32_t newSide);
    void SetFrame(int32_t newAnchorX, int32_t newAnchorY, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetLine(int32_t startX, int32_t startY, int32_t endX, int32_t endY);
    void SetValue(int32_t newMaximum, int32_t newCurrent);

    // Screen points of the line's empty end and of the red part's end.
    GaugePoint LineStart() const;
    GaugePoint FillEnd() const;

    // On the device context the calling screen holds.
    void DrawLine() const;
    // Blit of the frame cell onto the back buffer, outside the GDI section.
    void DrawFrame(int32_t size) const;
};

}  // namespace zuvo
