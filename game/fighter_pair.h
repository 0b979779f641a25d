#pragma once
// gLeft and gRight: the game's words for the match's two fighters,
// gMatch.left and gMatch.right (game/match_record.h), by which the rules,
// scenes and menus speak of them. The left one is player 1 and reads
// joystick 0, the right one is player 2 and reads joystick 1. Zero-filled at
// program start; nothing steps a fighter before its first set-up. The screens
// do not use these names: they read the match they are given as const.
#include "fighters/fighter.h"
#include "game/match_record.h"

namespace zuvo {

inline Fighter& gLeft = gMatch.left;
inline Fighter& gRight = gMatch.right;

}  // namespace zuvo
