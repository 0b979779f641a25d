#pragma once
// The field list of the frame timer (game/frame_timer.h).
#include "fighters/field_visit.h"
#include "game/frame_timer.h"

namespace zuvo {

template <RecordOf<FrameTimer> T, class V>
constexpr void VisitFields(T& t, V& v) {
    v("start", t.start, FieldNote::kClock);
    v("elapsed", t.elapsed, FieldNote::kClock);
    v("period", t.period);
}
static_assert(FieldsAllListed<FrameTimer>(),
              "FrameTimer has a field its VisitFields in game/frame_timer_fields.h leaves out");

}  // namespace zuvo
