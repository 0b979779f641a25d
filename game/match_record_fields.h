#pragma once
// The field list of the match record (game/match_record.h), and through the
// lists it reaches, of every field the record holds.
#include "fighters/field_visit.h"
#include "fighters/fighter_fields.h"
#include "fighters/random_fields.h"
#include "game/game_context_fields.h"
#include "game/match_record.h"

namespace zuvo {

template <RecordOf<MatchRecord> M, class V>
constexpr void VisitFields(M& m, V& v) {
    v("left", m.left);
    v("right", m.right);
    v("context", m.context);
    v("random", m.random);
}
static_assert(FieldsAllListed<MatchRecord>(),
              "MatchRecord has a field its VisitFields in game/match_record_fields.h leaves out");

}  // namespace zuvo
