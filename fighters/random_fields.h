#pragma once
// The field list of the random generator (fighters/random.h).
#include "fighters/field_visit.h"
#include "fighters/random.h"

namespace zuvo {

template <RecordOf<RandomGenerator> R, class V>
constexpr void VisitFields(R& r, V& v) {
    v("seed", r.seed);
}
static_assert(FieldsAllListed<RandomGenerator>(),
              "RandomGenerator has a field its VisitFields in fighters/random_fields.h leaves out");

}  // namespace zuvo
