#pragma once
// The game's two fighters, the match record's own (game/match_record.h):
// the left one is player 1 and reads joystick 0, the right one is player 2
// and reads joystick 1. Zero-filled at program start; nothing steps a
// fighter before its first set-up. gLeft and gRight are the game's words for
// gMatch.left and gMatch.right, kept on purpose as the one other name of the
// two fighters; every other datum of the record has one name.
#include "fighters/fighter.h"
#include "game/match_record.h"

namespace zuvo {

inline Fighter& gLeft = gMatch.left;
inline Fighter& gRight = gMatch.right;

}  // namespace zuvo
