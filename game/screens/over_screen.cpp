// The ending and the game over: a picture and two lines that sweep into
// place and then stand still until the scene ends.
#include "game/presentation_draw.h"
#include "game/scene_types.h"
#include "game/screens/screens.h"
#include "media/bitmap_sets.h"

namespace zuvo {

namespace {

constexpr ScreenRect kOverPictureSource{0, 0, 199, 39};

// v grows by step per frame until frame limit, then stays.
int32_t Sweep(int32_t frame, int32_t step, int32_t limit) { return frame <= limit ? step * frame : step * limit; }

void DrawSweepLines(int32_t horizontalY, int32_t verticalX) {
    if (!BeginGdi()) return;
    SelectPen(HudPen::Rule);
    Line(-10, horizontalY, 810, horizontalY);
    Line(verticalX, -10, verticalX, 610);
    EndGdi();
}

void DrawEnding(int32_t sceneFrame, platform::Window* window) {
    FillBackBufferWhite();
    BlitSlot(OverSlots::kEnding, kOverPictureSource, ScreenRect{400, 155, 599, 194});
    const int32_t a = Sweep(sceneFrame, 3, 40);
    const int32_t b = Sweep(sceneFrame, 4, 55);
    DrawSweepLines(a + 30, b + 390);
    PresentFrame(window);
}

void DrawGameOver(int32_t sceneFrame, platform::Window* window) {
    FillBackBufferWhite();
    BlitSlot(OverSlots::kGameOver, kOverPictureSource, ScreenRect{400, 405, 599, 444});
    const int32_t a = Sweep(sceneFrame, 2, 30);
    const int32_t b = Sweep(sceneFrame, 4, 55);
    DrawSweepLines(a + 390, b + 380);
    PresentFrame(window);
}

}  // namespace

void DrawOver(const MatchRecord& match, platform::Window* window) {
    const GameContext& c = match.context;
    // The scene is reached only from the arcade ladder.
    if (c.mode != kModeArcadeLevel2 && c.mode != kModeArcadeLevel1) return;
    if (c.ladderPos == kLadderCleared) {
        DrawEnding(c.sceneFrame, window);
    } else {
        DrawGameOver(c.sceneFrame, window);
    }
}

}  // namespace zuvo
