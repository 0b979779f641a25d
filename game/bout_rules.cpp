// The bout scenes' own per-frame logic beside the fight step
// (game/fight_step.cpp): the intro's banners, the result scene's victory
// pose, and the hit sounds the step's cues ask for.
#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/sound_cues.h"

namespace zuvo {
namespace {

constexpr int32_t kIntroBanner1Frame = 50;
constexpr int32_t kIntroBanner2Frame = 65;
constexpr int32_t kIntroBanner3Frame = 80;

}  // namespace

void GameContext::IntroLogic() {
    sceneFrame += 1;
    if (sceneFrame == kIntroBanner1Frame) ShowIntro1();
    else if (sceneFrame == kIntroBanner2Frame) ShowIntro2();
    else if (sceneFrame == kIntroBanner3Frame) ShowIntro3();
}

void GameContext::ResultLogic() {
    activeSprites = 0;
    for (const auto& row : banners) {
        for (const MessageSprite& sprite : row) {
            if (sprite.active == 1) activeSprites += 1;
        }
    }
    for (const MessageSprite& sprite : scrolls) {
        if (sprite.active == 1) activeSprites += 1;
    }
    sceneFrame += 1;
    // Only the phase changes: the winner takes its victory pose once back in
    // its stand.
    Fighter* winner = leftWon == 1 ? &gLeft : (rightWon == 1 ? &gRight : nullptr);
    if (winner != nullptr && winner->Current().kind == kKindStand) {
        winner->phase = MakePhaseRef(winner->hitStance, kMoveVictory, 0);
    }
}

void GameContext::PlayHitCues(const StepCues& cues) {
    for (int32_t i = 0; i < cues.count; ++i) PlayHitCue(cues.cues[i]);
}

}  // namespace zuvo
