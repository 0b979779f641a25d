#pragma once
// The fighter under test, gF, set up as one character and read through its
// move table by PhaseRef; and the same fighter stepped by hand, one link a
// step as the input polling would set it, against a p_mamu opponent. Shared
// by the tests of p_horn, p_hyou, p_venom, p_tori and p_doku.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "tests/roster/roster_test_support.h"
#include "tests/support/temp_dir.h"

namespace zuvo::testing {

inline Fighter gF;
inline Fighter gOpponent;
// Handed to the steps; a human fighter never draws.
inline RandomGenerator gStepDraws;

constexpr PhaseRef P(Stance s, int32_t move, int32_t phase) { return MakePhaseRef(s, move, phase); }

inline const Phase& At(Stance s, int32_t move, int32_t phase) { return gF.PhaseAt(s, move, phase); }

// Sets gF up as the character, inside a fresh folder so the button map the
// set-up writes lands there.
inline void Become(int32_t characterId, int32_t playerNumber = 1) {
    ScopedTempDir dir;
    ASSERT_TRUE(SetupCharacter(characterId, gF, playerNumber, playerNumber - 1));
}

inline std::set<int32_t> ReachedAttacks(const std::set<PhaseRef>& seen, Stance s) {
    std::set<int32_t> moves;
    for (int32_t m = kMoveFirstAttack; m <= kMoveLastAttack; ++m) {
        for (int32_t p = 0; p < kPhasesPerMove; ++p) {
            if (seen.contains(P(s, m, p))) moves.insert(m);
        }
    }
    return moves;
}

inline std::set<int32_t> Range(int32_t first, int32_t last) {
    std::set<int32_t> moves;
    for (int32_t m = first; m <= last; ++m) moves.insert(m);
    return moves;
}

// The three starter targets (links 6, 7, 8) every basic phase of a stance
// carries, with their quick flags.
inline void ExpectStarters(Stance s, PhaseRef la, PhaseRef ra, PhaseRef both) {
    for (auto [m, p] : {std::pair{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 1}}) {
        const Phase& ph = At(s, m, p);
        SCOPED_TRACE(::testing::Message() << "stance " << s << " phase " << m << "." << p);
        EXPECT_EQ(ph.links[kLinkLA], la);
        EXPECT_EQ(ph.links[kLinkRA], ra);
        EXPECT_EQ(ph.links[kLinkBoth], both);
        EXPECT_EQ(ph.quick[1] + ph.quick[2] + ph.quick[3], 3);
    }
}

// All nine links of a phase lead to the stand of `stand`, except those named.
inline void ExpectEnds(PhaseRef phase, Stance stand, std::vector<std::pair<int32_t, PhaseRef>> combos = {}) {
    const Phase& ph = gF.At(phase);
    for (int32_t i = 0; i < kLinkCount; ++i) {
        PhaseRef want = P(stand, kMoveStand, 0);
        for (auto [index, target] : combos) {
            if (index == i) want = target;
        }
        EXPECT_EQ(ph.links[i], want) << "phase " << phase << " link " << i;
    }
    for (int32_t q = 0; q < 4; ++q) {
        bool named = false;
        for (auto [index, target] : combos) named = named || index == q + 5;
        EXPECT_EQ(ph.quick[q], named ? 1 : 0) << "phase " << phase << " quick " << q;
    }
}

// What every character's set-up gives: vitals, ground line, start position
// and phase, and the attack moves each stance defines and can reach.
struct VitalsAndAttackRange {
    int32_t id;
    int32_t life, stamina, staminaRegen;
    int32_t firstA, lastA, firstS, lastS;
};

inline void ExpectVitalsGroundLineAndAttackSets(const VitalsAndAttackRange& v) {
    SCOPED_TRACE(::testing::Message() << "character " << v.id);
    const RosterEntry& r = *FindRosterEntry(v.id);
    EXPECT_EQ(r.life, v.life);
    EXPECT_EQ(r.stamina, v.stamina);
    EXPECT_EQ(Range(r.firstAttackA, r.lastAttackA), Range(v.firstA, v.lastA));
    EXPECT_EQ(Range(r.firstAttackS, r.lastAttackS), Range(v.firstS, v.lastS));

    for (int32_t player : {2, 1}) {
        // Start from another character in another stance: a set-up rebuilds everything.
        Become(1, player);
        gF.phase = P(kStanceS, 9, 3);
        Become(v.id, player);
        EXPECT_EQ(gF.characterId, v.id);
        EXPECT_EQ(gF.x, player == 1 ? 500 : 900);
        EXPECT_EQ(gF.y, 280);
        EXPECT_EQ(gF.groundY, 280);
        EXPECT_EQ(gF.phase, P(kStanceA, 0, 0));
    }
    ExpectVitals(gF, v.life, v.stamina, v.staminaRegen);
    EXPECT_EQ(At(kStanceA, 1, 1).kind, kKindGuardStun);
    EXPECT_EQ(At(kStanceS, 1, 1).kind, kKindGuardStun);

    const auto seen = ReachablePhases(gF);
    EXPECT_EQ(ReachedAttacks(seen, kStanceA), Range(v.firstA, v.lastA));
    EXPECT_EQ(ReachedAttacks(seen, kStanceS), Range(v.firstS, v.lastS));
    for (Stance s = kStanceA; s <= kStanceS; ++s) {
        for (int32_t m : Range(s == kStanceA ? v.firstA : v.firstS, s == kStanceA ? v.lastA : v.lastS)) {
            SCOPED_TRACE(::testing::Message() << "move " << s << "/" << m);
            EXPECT_TRUE(IsAttackKind(At(s, m, 0).kind));
            EXPECT_EQ(At(s, m, 0).arm, kArmClear);
            EXPECT_EQ(At(s, m, 0).cue, kHitCodeAttack);
            // Exactly one phase the fighter can be in arms the attack, with a hit type.
            int32_t armed = 0;
            for (int32_t p = 0; p < kPhasesPerMove; ++p) {
                if (!seen.contains(P(s, m, p))) continue;
                EXPECT_NE(At(s, m, p).kind, kKindFiller);
                if (At(s, m, p).arm == kArmSet) {
                    ++armed;
                    EXPECT_GE(At(s, m, p).hitType, kHitLight1);
                    EXPECT_LE(At(s, m, p).hitType, kHitKnockDown);
                }
            }
            EXPECT_EQ(armed, 1);
        }
    }
}

// gF as the character, player 1, against p_mamu as player 2 at x 900; never
// hit, so every fall-back goes to the stand of stance A.
inline void Face(int32_t characterId) {
    Become(characterId);
    ScopedTempDir dir;
    ASSERT_TRUE(SetupCharacter(1, gOpponent, 2, 1));
    gF.cpuLevel = 0;
    gF.bufferedLink = 0;
    gF.hitStance = kStanceA;
}

inline int32_t StepWith(int32_t link) {
    gF.link = link;
    return gF.Step(gOpponent, gStepDraws);
}

// Steps with no input until the current phase changes; returns the last cue.
inline int32_t RunOut() {
    const PhaseRef start = gF.phase;
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t cue = StepWith(kLinkNone);
        if (gF.phase != start) return cue;
    }
    ADD_FAILURE() << "phase " << start << " never ended";
    return -1;
}

// Steps with no input until the fighter stands.
inline PhaseRef RunToStand() {
    for (int32_t i = 0; i < 200 && RefMove(gF.phase) != kMoveStand; ++i) StepWith(kLinkNone);
    return gF.phase;
}

inline void RunUntil(PhaseRef target) {
    for (int32_t i = 0; i < 100 && gF.phase != target; ++i) StepWith(kLinkNone);
    ASSERT_EQ(gF.phase, target);
}

// A route a human player takes through the stances: from the stand of
// `from`, press each link once the fighter is in its phase; the fighter ends
// in the stand `stand`.
struct StanceRoute {
    int32_t id;
    Stance from;
    std::vector<std::pair<PhaseRef, int32_t>> presses;  // in this phase, press this link
    PhaseRef stand;
};

inline void ExpectStanceRoute(const StanceRoute& r) {
    SCOPED_TRACE(::testing::Message() << "character " << r.id << " from stance " << r.from);
    Face(r.id);
    gF.phase = P(r.from, 0, 0);
    for (auto [phase, link] : r.presses) {
        RunUntil(phase);
        const PhaseRef target = gF.Current().links[link];
        StepWith(link);
        ASSERT_EQ(gF.phase, target);
    }
    EXPECT_EQ(RunToStand(), r.stand);
}

// Stance S's LA+RA with exactly this stamina: taken, or a fall back to the
// stand of the stance last hit in, A.
struct DearestStarter {
    int32_t id;
    int32_t stamina;
    PhaseRef after;
};

inline void ExpectDearestStarter(const DearestStarter& c) {
    SCOPED_TRACE(::testing::Message() << "character " << c.id << " stamina " << c.stamina);
    Face(c.id);
    gF.staminaRegen = 0;  // so the link sees exactly this stamina
    gF.stamina = c.stamina;
    gF.phase = P(1, 0, 0);
    StepWith(kLinkBoth);
    EXPECT_EQ(gF.phase, c.after);
}

// p_mamu's blow on the character in an armoured or trading attack.
struct ShrugOff {
    int32_t id;
    PhaseRef defending;  // a phase of the character's armoured or trading attack
    PhaseRef attack;     // p_mamu's blow: A12.1 light, A13.1 heavy, A15.2 knock-down
    int32_t code;
    PhaseRef after;
};

inline void ExpectShrugOff(const ShrugOff& c) {
    SCOPED_TRACE(::testing::Message() << "character " << c.id << " attacked by " << c.attack);
    Face(c.id);
    gF.phase = c.defending;
    gF.x = 500;
    gOpponent.phase = c.attack;
    gOpponent.x = 560;
    gOpponent.attackLive = 1;
    const int32_t life = gF.life;
    const int32_t code = gF.Current().kind == kKindArmoredAttack ? gOpponent.HitArmored(gF)
                                                                 : gOpponent.HitAttacking(gF);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(gF.phase, c.after);
    EXPECT_EQ(gF.life == life, c.code == kHitCodeNone);
    EXPECT_EQ(gOpponent.attackLive, 0);  // spent either way
}

}  // namespace zuvo::testing
