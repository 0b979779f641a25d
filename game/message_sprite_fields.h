/*
 * Hands every field of a sprite and of its keyframes, paired with its name, to a visitor that the
 * caller supplies. The static_asserts tie each list to its struct, so a field added to the struct
 * alone stops the build.
 */
#pragma once
// The field lists of the message-sprite records (game/message_sprite.h).
#include "fighters/field_visit.h"
#include "game/message_sprite.h"
#include "platform/rect_fields.h"

namespace zuvo {

template <RecordOf<MessageKeyframe> K, class V>
constexpr void VisitFields(K& k, V& v) {
    v("last", k.last);
    v("frames", k.frames);
    v("dx", k.dx);
    v("dy", k.dy);
}
static_assert(FieldsAllListed<MessageKeyframe>(),
              "MessageKeyframe has a field its VisitFields in game/message_sprite_fields.h leaves out");

template <RecordOf<MessageSprite> S, class V>
constexpr void VisitFields(S& s, V& v) {
    v("frameInStep", s.frameInStep);
    v("image", s.image);
    v("x", s.x);
    v("y", s.y);
    v("source", s.source);
    v("width", s.width);
    v("height", s.height);
    v("step", s.step);
    // An array of five MessageKeyframe records, whose own list stands above.
    v("keyframes", s.keyframes);
    v("active", s.active);
}
static_assert(FieldsAllListed<MessageSprite>(),
              "MessageSprite has a field its VisitFields in game/message_sprite_fields.h leaves out");

}  // namespace zuvo
