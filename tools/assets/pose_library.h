#pragma once
// The poses the sheets are made of: the basic moves, the phases of an
// attack around its hit, and the shared reactions and falls.
#include <cstdint>

#include "tools/assets/fighter_pose.h"

namespace assets {

enum class BasicRole : int32_t { kStand, kGuard, kDash, kBackStep, kSwitch, kStagger, kVictoryOne, kVictoryTwo };

Pose BasicPose(BasicRole role, int32_t stance);

// What an attack strikes with and where, chosen from its hit.
struct Strike {
    Limb limb;
    double height;  // pose units, negative above the ground
    int32_t reachNear;
    int32_t reachFar;
};

// Picks the striking limb and height for an attack: its hit type sets the
// height (1 high, 2 body, 3 low, 4 heavy, 5 knock-down), and the move, stance
// and character vary the limb so neighbouring attacks look different.
Strike ChooseStrike(int32_t characterId, int32_t stance, int32_t move, int32_t hitType, int32_t reachNear,
                    int32_t reachFar);

// progress 0..1 from the ready stance to the full wind-up.
Pose LeadInPose(const Strike& strike, int32_t stance, double progress);
Pose ActivePose(const Strike& strike, int32_t stance);
Pose FollowThroughPose(const Strike& strike, int32_t stance);
Pose RecoveryPose(const Strike& strike, int32_t stance);

// The shared sheets, by the reaction or fall move and its phase: move 6
// phases 0-1 a light high hit, 2-3 a body hit, 4-5 a low hit; move 7 heavy;
// move 8 knock-down (even phases the blow, odd ones the stun); moves 9-11
// the three knock-out falls.
Pose ReactionPose(int32_t move, int32_t phase, int32_t stance);
Pose FallPose(int32_t move, int32_t phase);

}  // namespace assets
