#pragma once
// The game's state apart from the two fighters: scenes, bout rules, menus,
// presentation objects. One instance, inside the main form.
//
// Several subsystems add to this record; edit it in place, block by block.
#include <cstdint>

#include "fighters/fighter.h"

namespace zuvo {

struct GameContext {
    // --- fields: scene machine, timer, menus, ladder (game flow) ---

    // --- fields: attack resolution ---

    // --- fields: presentation objects (gauges, box effects, message sprites) ---

    // --- operations: attack resolution (fighters/attack_resolution.cpp) ---

    // --- operations: scene machine, bout rules, menus (game/) ---

    // --- operations: drawing of the screens (game/screens/) ---
};

}  // namespace zuvo
