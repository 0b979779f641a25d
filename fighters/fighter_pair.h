#pragma once
// The game's two fighters, static for the whole run: the left one is player
// 1 and reads joystick 0, the right one is player 2 and reads joystick 1.
// Zero-filled at program start; nothing steps a fighter before its first
// set-up.
#include "fighters/fighter.h"

namespace zuvo {

inline Fighter gLeft;
inline Fighter gRight;

}  // namespace zuvo
