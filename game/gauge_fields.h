/*
 * Hands a gauge's fields to a visitor one at a time, each under its name, in the order the struct
 * declares them.
 */
#pragma once
// The field list of the gauge record (game/gauge.h).
#include "fighters/field_visit.h"
#include "game/gauge.h"

namespace zuvo {

// The game context's list includes the gauges, and replay checksums hash in visiting order, so
// keep these lines in place.
template <RecordOf<Gauge> G, class V>
constexpr void VisitFields(G& g, V& v) {
    v("anchorX", g.anchorX);
    v("anchorY", g.anchorY);
    v("frameLeft", g.frameLeft);
    v("frameTop", g.frameTop);
    v("frameRight", g.frameRight);
    v("frameBottom", g.frameBottom);
    v("lineStartX", g.lineStartX);
    v("lineStartY", g.lineStartY);
    v("lineEndX", g.lineEndX);
    v("lineEndY", g.lineEndY);
    v("maximum", g.maximum);
    v("current", g.current);
    v("kind", g.kind);
    v("side", g.side);
}
static_assert(FieldsAllListed<Gauge>(), "Gauge has a field its VisitFields in game/gauge_fields.h leaves out");

}  // namespace zuvo
