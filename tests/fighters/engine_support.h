#pragma once
// Helpers shared by the engine tests: a scratch folder for the button-map
// files that every set-up writes, bare fighters for hand-built phases, and
// the generator the tests hand to whatever draws, seeded for a wanted
// sequence of draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "fighters/fighter.h"
#include "fighters/random.h"
#include "fighters/roster_dispatch.h"
#include "platform/headless_input.h"
#include "tests/support/phase_name.h"
#include "tests/support/temp_dir.h"

namespace zuvo::test {

// Moves the process into a fresh temporary folder, once; the folder lasts
// until the program ends.
inline void EnterScratchDir() {
    static const zuvo::testing::ScopedTempDir dir;
    ASSERT_NE(dir.path(), "/tmp") << "no temporary folder could be made";
}

// A real character set up in a scratch folder, with no input device.
inline void SetUpReal(Fighter& f, int32_t characterId, int32_t playerNumber) {
    EnterScratchDir();
    platform::headless::ResetInput();
    ASSERT_TRUE(SetupCharacter(characterId, f, playerNumber, playerNumber - 1));
}

// A fighter with default phases only, in A0.0 on the ground line 290.
inline void SetUpBare(Fighter& f, int32_t playerNumber, int32_t x) {
    f = Fighter{};
    f.InitMoveTable();
    f.SetVitals(4500, 460, 8, 5);
    f.ClearFightState();
    f.SetPlayerNumber(playerNumber);
    f.SetCurrentPhase(MakePhaseRef(kStanceA, kMoveStand, 0));
    f.SetPosition(x, 290);
}

// What the engine tests hand to the steps and the resolution, as the game
// hands its match record's generator.
inline RandomGenerator gDraws;

// One human step with this frame's link.
inline int32_t StepWith(Fighter& f, Fighter& opponent, int32_t link) {
    f.link = link;
    return f.Step(opponent, gDraws);
}

// Seeds the generator so that the next draws give these remainders, each
// {modulus, remainder}.
struct Draw {
    int32_t modulus;
    int32_t remainder;
};
inline void SeedForDraws(std::initializer_list<Draw> draws) {
    for (uint32_t seed = 1; seed < 1000000u; ++seed) {
        RandomGenerator r{seed};
        bool ok = true;
        for (const Draw& d : draws) {
            if (r.Next() % d.modulus != d.remainder) {
                ok = false;
                break;
            }
        }
        if (ok) {
            gDraws.seed = seed;
            return;
        }
    }
    FAIL() << "no seed gives the wanted draws";
}

using zuvo::testing::PhaseName;

constexpr PhaseRef A(int32_t move, int32_t phase) { return MakePhaseRef(kStanceA, move, phase); }
constexpr PhaseRef S(int32_t move, int32_t phase) { return MakePhaseRef(kStanceS, move, phase); }

}  // namespace zuvo::test
