/*
 * Passes the fields of the box records to a visitor, each with its name, so that generic code can
 * walk a whole BoxEffectSet. A field added to one of the structs needs a line in its list here, or
 * the static_assert after that list stops the build.
 */
#pragma once
// The field lists of the box-effect records (game/box_effect.h).
#include "fighters/field_visit.h"
#include "game/box_effect.h"

namespace zuvo {

template <RecordOf<BoxPoint> P, class V>
constexpr void VisitFields(P& p, V& v) {
    v("x", p.x);
    v("y", p.y);
}
static_assert(FieldsAllListed<BoxPoint>(),
              "BoxPoint has a field its VisitFields in game/box_effect_fields.h leaves out");

template <RecordOf<BoxEffect> E, class V>
constexpr void VisitFields(E& e, V& v) {
    // Paths are passed as whole arrays of points, so a visitor has to cope with arrays and with
    // nested records.
    v("pair1CornerA", e.pair1CornerA);
    v("pair1CornerB", e.pair1CornerB);
    v("pair2CornerA", e.pair2CornerA);
    v("pair2CornerB", e.pair2CornerB);
    v("anchor1", e.anchor1);
    v("anchor2", e.anchor2);
    v("frame", e.frame);
    v("active", e.active);
}
static_assert(FieldsAllListed<BoxEffect>(),
              "BoxEffect has a field its VisitFields in game/box_effect_fields.h leaves out");

template <RecordOf<BoxEffectSet> S, class V>
constexpr void VisitFields(S& s, V& v) {
    v("elements", s.elements);
    v("nextSlot", s.nextSlot);
}
static_assert(FieldsAllListed<BoxEffectSet>(),
              "BoxEffectSet has a field its VisitFields in game/box_effect_fields.h leaves out");

}  // namespace zuvo
