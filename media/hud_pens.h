#pragma once
// The screens' pens, written once: a pen's name and its row of width and
// colour. The GDI objects hold one pen a row (gDevices.gdi.pens), made at
// start-up and deleted at shutdown in the rows' order, so a new pen is a new
// name and a new row here and nothing else.
#include <cstdint>
#include <iterator>

#include "platform/display.h"

namespace zuvo {

// Also the pen's place in gDevices.gdi.pens. Count is no pen: it counts them.
enum class HudPen : int32_t { SparkRed, GaugeFill, Rule, SparkGray, GaugeBack, Cursor, Count };

constexpr int32_t PenIndex(HudPen pen) { return static_cast<int32_t>(pen); }

struct HudPenRow {
    HudPen pen;
    int32_t width;  // pixels; every pen is solid
    platform::ColorRef colour;
};

constexpr HudPenRow kHudPens[] = {
    {HudPen::SparkRed, 1, platform::MakeRgb(255, 0, 0)},       // one outline of every spark box
    {HudPen::GaugeFill, 7, platform::MakeRgb(255, 0, 0)},      // a gauge's value line
    {HudPen::Rule, 4, platform::MakeRgb(48, 48, 48)},          // separators, diagonals, sweeping lines
    {HudPen::SparkGray, 1, platform::MakeRgb(80, 80, 80)},     // the spark boxes' other outline
    {HudPen::GaugeBack, 7, platform::MakeRgb(255, 255, 255)},  // a gauge's background line
    {HudPen::Cursor, 3, platform::MakeRgb(160, 160, 160)},     // the key-configuration cursor boxes
};
constexpr int32_t kHudPenCount = static_cast<int32_t>(std::size(kHudPens));

// Each pen has its row, at its own place.
constexpr bool EveryPenAtItsRow() {
    if (kHudPenCount != PenIndex(HudPen::Count)) return false;
    for (int32_t i = 0; i < kHudPenCount; ++i) {
        if (PenIndex(kHudPens[i].pen) != i) return false;
    }
    return true;
}
static_assert(EveryPenAtItsRow(), "kHudPens must list every HudPen once, in the enum's order");

}  // namespace zuvo
