#pragma once
// Helpers shared by the roster tests: phases written in the move-table
// notation ("A12.3", "S0.0"; phase_name.h), a fighter set up as one
// character inside a temporary folder, the vitals every set-up gives, and
// the phases an attack actually runs through.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "tests/support/phase_name.h"
#include "tests/support/temp_dir.h"

namespace zuvo::testing {

// A fighter bound to one character as player 1. The set-up writes the
// button map into the current folder, so it runs inside a temporary one.
class SetUpFighter {
public:
    explicit SetUpFighter(int32_t characterId, int32_t playerNumber = 1) : fighter_(std::make_unique<Fighter>()) {
        ok_ = SetupCharacter(characterId, *fighter_, playerNumber, playerNumber - 1);
    }
    bool ok() const { return ok_; }
    Fighter& operator*() { return *fighter_; }
    Fighter* operator->() { return fighter_.get(); }

private:
    ScopedTempDir dir_;
    std::unique_ptr<Fighter> fighter_;
    bool ok_ = false;
};

// The vitals a set-up gives: the life fills its ceiling and its maximum,
// the stamina its maximum, and every character regains 8 life a step.
inline void ExpectVitals(const Fighter& f, int32_t life, int32_t stamina, int32_t staminaRegen) {
    EXPECT_EQ(f.life, life);
    EXPECT_EQ(f.lifeCeiling, life);
    EXPECT_EQ(f.maxLife, life);
    EXPECT_EQ(f.stamina, stamina);
    EXPECT_EQ(f.maxStamina, stamina);
    EXPECT_EQ(f.lifeRegen, 8);
    EXPECT_EQ(f.staminaRegen, staminaRegen);
}

// The attack moves a stance defines: phase 0 is an attack phase that
// reports the attack sound when it is left.
inline std::vector<int32_t> AttackMoves(const Fighter& f, Stance s) {
    std::vector<int32_t> moves;
    for (int32_t m = kMoveFirstAttack; m <= kMoveLastAttack; ++m) {
        const Phase& p = f.PhaseAt(s, m, 0);
        if (IsAttackKind(p.kind) && p.cue == kHitCodeAttack) moves.push_back(m);
    }
    return moves;
}

// The phases of one attack that its own links reach from phase 0, in order.
inline std::vector<int32_t> UsedPhases(const Fighter& f, Stance s, int32_t move) {
    std::set<int32_t> seen = {0};
    std::vector<int32_t> open = {0};
    while (!open.empty()) {
        const int32_t p = open.back();
        open.pop_back();
        for (PhaseRef target : f.PhaseAt(s, move, p).links) {
            if (RefStance(target) == s && RefMove(target) == move && seen.insert(RefPhase(target)).second) {
                open.push_back(RefPhase(target));
            }
        }
    }
    return {seen.begin(), seen.end()};
}

// Every phase the engine can reach: its fixed entry points (stands, guard
// crush, guard stun, victory, reactions, falls) and everything their links
// lead to.
inline std::set<PhaseRef> ReachablePhases(const Fighter& f) {
    std::set<PhaseRef> seen;
    std::vector<PhaseRef> open;
    for (Stance s = kStanceA; s <= kStanceS; ++s) {
        const int32_t entries[][2] = {{kMoveStand, 0},         {kMoveStand, 1},         {kMoveGuard, 1},
                                      {kMoveVictory, 0},       {kMoveLightReaction, 0}, {kMoveLightReaction, 2},
                                      {kMoveLightReaction, 4}, {kMoveHeavyReaction, 0}, {kMoveKnockDownReaction, 0},
                                      {kMoveFallA, 0},         {kMoveFallB, 0},         {kMoveFallC, 0}};
        for (const auto& e : entries) {
            const PhaseRef ref = MakePhaseRef(s, e[0], e[1]);
            if (seen.insert(ref).second) open.push_back(ref);
        }
    }
    while (!open.empty()) {
        const PhaseRef ref = open.back();
        open.pop_back();
        for (PhaseRef target : f.At(ref).links) {
            if (seen.insert(target).second) open.push_back(target);
        }
    }
    return seen;
}

}  // namespace zuvo::testing
