#pragma once
// The match record: everything a frame step reads and writes, in one plain
// record that is reset by one assignment, copied and checksummed whole. The
// devices and loaded media are not in it. Its field list is in
// game/match_record_fields.h.
#include "fighters/fighter.h"
#include "fighters/random.h"
#include "game/game_context.h"

namespace zuvo {

struct MatchRecord {
    Fighter left;   // player 1, reads joystick 0 (also named gLeft, game/fighter_pair.h)
    Fighter right;  // player 2, reads joystick 1 (also named gRight)
    GameContext context;
    RandomGenerator random;  // the one generator every draw shares, handed to each drawer
};

// The one match of the run: zero-filled at program start, the generator
// seeded with 1.
inline MatchRecord gMatch;

}  // namespace zuvo
