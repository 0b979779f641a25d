// The presentation step of the bout scenes: after the rules of a frame and
// before its drawing, it moves what the picture shows and the game state
// holds (the camera, the gauges' values, the message sprites), so that the
// drawing only reads.
#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/screens/screen_parts.h"

namespace zuvo {

namespace {

constexpr int32_t kCameraScreenX = 400;  // the screen column the camera shows

}  // namespace

void GameContext::FightPresentationStep() {
    // A knock-out cut-in shows no stage, so the camera keeps the last normal
    // frame's values.
    if (ChooseCutIn(gLeft, gRight, hitStop) == kNoCutIn) PlaceCamera();
    CopyGaugeValues();
    // Only this step moves the sprites, once per fight frame, so they run on
    // through the intro and result scenes and stand still in practice.
    AdvanceMessageSprites();
}

void GameContext::PracticePresentationStep() {
    PlaceCamera();
    CopyGaugeValues();
}

// The camera is the fighters' midpoint, truncated toward zero.
void GameContext::PlaceCamera() {
    cameraX = (gLeft.x + gRight.x) / 2;
    leftScreenX = gLeft.x - cameraX + kCameraScreenX;
    rightScreenX = gRight.x - cameraX + kCameraScreenX;
}

}  // namespace zuvo
