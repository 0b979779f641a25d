#pragma once
// The fight picture's blits onto the back buffer: the scrolling stage and the
// two fighters' sprite cells (the right one mirrored).
#include <cstdint>

#include "fighters/fighter.h"

namespace zuvo {

// The stage around cameraX (stage x of screen column 400), moved by the
// hit-stop shake. Always true.
bool DrawStage(int32_t cameraX, int32_t shakeY, int32_t shakeX);

// The fighter's current sprite cell at its screen x. Always true; a sheet
// outside 0 to 9, a cell outside 0 to 11 or an empty slot draws nothing.
bool DrawFighterLeft(const Fighter& fighter, int32_t screenX);
bool DrawFighterRight(const Fighter& fighter, int32_t screenX);

}  // namespace zuvo
