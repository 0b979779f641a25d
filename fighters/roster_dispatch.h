#pragma once
#include <cstdint>

#include "fighters/fighter.h"

namespace zuvo {

// Runs the Setup of the character class that characterId names. Returns
// false, leaving the fighter untouched, for an id outside 1 to 11.
bool SetupCharacter(int32_t characterId, Fighter& f, int32_t playerNumber, int32_t joystickId);

}  // namespace zuvo
