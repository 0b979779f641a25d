#pragma once
// The field list of Rect (platform/display.h), for the records of the game
// that hold one and are walked field by field.
#include <cstdint>
#include <type_traits>

#include "platform/display.h"

namespace platform {

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, Rect>
constexpr void VisitFields(R& r, V& v) {
    v("left", r.left);
    v("top", r.top);
    v("right", r.right);
    v("bottom", r.bottom);
}
// Four 32-bit fields and no room for padding: any added field changes the size.
static_assert(sizeof(Rect) == 4 * sizeof(int32_t),
              "Rect has a field its VisitFields in platform/rect_fields.h leaves out");

}  // namespace platform
