#pragma once
// The field list of the game context (game/game_context.h).
#include "fighters/field_visit.h"
#include "game/box_effect_fields.h"
#include "game/frame_timer_fields.h"
#include "game/game_context.h"
#include "game/gauge_fields.h"
#include "game/message_sprite_fields.h"

namespace zuvo {

// In the order the recorded replays' checksums hash the fields, which is the
// record's own but for the ladder: it comes after the two hit codes.
template <RecordOf<GameContext> C, class V>
constexpr void VisitFields(C& gc, V& v) {
    v("scene", gc.scene);
    v("sceneFrame", gc.sceneFrame);
    v("leftDone", gc.leftDone);
    v("rightDone", gc.rightDone);
    v("leftWon", gc.leftWon);
    v("rightWon", gc.rightWon);
    v("hitStop", gc.hitStop);
    v("hitStopCount", gc.hitStopCount);
    v("leftScreenX", gc.leftScreenX);
    v("rightScreenX", gc.rightScreenX);
    v("cameraX", gc.cameraX);
    v("shakeY", gc.shakeY);
    v("shakeX", gc.shakeX);
    v("joystickCount", gc.joystickCount);
    v("mode", gc.mode);
    v("leftKeyCursor", gc.leftKeyCursor);
    v("rightKeyCursor", gc.rightKeyCursor);
    v("frameTimer", gc.frameTimer);
    v("gameSpeed", gc.gameSpeed);
    v("ladderPos", gc.ladderPos);
    v("activeSprites", gc.activeSprites);
    v("leftHitCode", gc.leftHitCode);
    v("rightHitCode", gc.rightHitCode);
    v("ladder", gc.ladder);
    v("gauges", gc.gauges);
    v("leftSparks", gc.leftSparks);
    v("rightSparks", gc.rightSparks);
    v("leftCursor", gc.leftCursor);
    v("rightCursor", gc.rightCursor);
    v("banners", gc.banners);
    v("scrolls", gc.scrolls);
}
static_assert(FieldsAllListed<GameContext>(),
              "GameContext has a field its VisitFields in game/game_context_fields.h leaves out");

}  // namespace zuvo
