#pragma once
// Resolves the two fighters' live attacks against each other once a fight
// frame, after both fighters have stepped. `left` is player 1 and `right`
// player 2. The resolution writes only the codes it decides, so the caller
// sets both to 0 first: leftHitCode is what happened to the left player,
// rightHitCode what happened to the right one.
#include <cstdint>

#include "fighters/fighter.h"
#include "fighters/random.h"

namespace zuvo {

// The frame's resolution: apart by more than 80, ResolveFar, else
// ResolveClose.
void ResolveAttacks(Fighter& left, Fighter& right, RandomGenerator& random, int32_t& leftHitCode,
                    int32_t& rightHitCode);

// The two orderings of a trade: close by life, far by reach and then life;
// a full tie is settled by one draw of the generator.
void ResolveClose(Fighter& left, Fighter& right, RandomGenerator& random, int32_t& leftHitCode, int32_t& rightHitCode);
void ResolveFar(Fighter& left, Fighter& right, RandomGenerator& random, int32_t& leftHitCode, int32_t& rightHitCode);

// One attack against the other fighter by the defender's PhaseKind; the
// result is the defender's code.
int32_t TestLeftHitsRight(Fighter& left, Fighter& right);
int32_t TestRightHitsLeft(Fighter& left, Fighter& right);

}  // namespace zuvo
