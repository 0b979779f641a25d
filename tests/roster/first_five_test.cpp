// The characters with CharacterIds 2 to 6: vitals, ground line, the attack
// moves each stance can reach, and the places where a character's moves are
// shaped differently from the shared conventions.
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "tests/roster/roster_test_support.h"
#include "tests/support/temp_dir.h"

namespace zuvo {
namespace {

using testing::ReachablePhases;

Fighter gF;

constexpr PhaseRef P(Stance s, int32_t move, int32_t phase) { return MakePhaseRef(s, move, phase); }

const Phase& At(Stance s, int32_t move, int32_t phase) { return gF.PhaseAt(s, move, phase); }

// Sets gF up as the character, inside a fresh folder so the button map the
// set-up writes lands there.
void Become(int32_t characterId, int32_t playerNumber = 1) {
    testing::ScopedTempDir dir;
    ASSERT_TRUE(SetupCharacter(characterId, gF, playerNumber, playerNumber - 1));
}

std::set<int32_t> ReachedAttacks(const std::set<PhaseRef>& seen, Stance s) {
    std::set<int32_t> moves;
    for (int32_t m = kMoveFirstAttack; m <= kMoveLastAttack; ++m) {
        for (int32_t p = 0; p < kPhasesPerMove; ++p) {
            if (seen.contains(P(s, m, p))) moves.insert(m);
        }
    }
    return moves;
}

std::set<int32_t> Range(int32_t first, int32_t last) {
    std::set<int32_t> moves;
    for (int32_t m = first; m <= last; ++m) moves.insert(m);
    return moves;
}

// The three starter targets (links 6, 7, 8) every basic phase of a stance
// carries, with their quick flags.
void ExpectStarters(Stance s, PhaseRef la, PhaseRef ra, PhaseRef both) {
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
void ExpectEnds(PhaseRef phase, Stance stand, std::vector<std::pair<int32_t, PhaseRef>> combos = {}) {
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

struct Vitals {
    int32_t id;
    int32_t life, stamina, staminaRegen;
    int32_t firstA, lastA, firstS, lastS;
};

constexpr Vitals kVitals[] = {
    {2, 4500, 440, 5, 12, 18, 12, 19},
    {3, 4400, 420, 5, 12, 19, 12, 19},
    {4, 4600, 400, 5, 12, 19, 12, 18},
    {5, 4400, 450, 5, 12, 19, 12, 19},
    {6, 4600, 410, 5, 12, 20, 12, 19},
};

TEST(FirstFive, VitalsGroundLineAndAttackSets) {
    for (const Vitals& v : kVitals) {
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
        testing::ExpectVitals(gF, v.life, v.stamina, v.staminaRegen);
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
}

TEST(FirstFive, HornAttacksThatEndOnTheBlowAndAComboIntoPhaseOne) {
    Become(2);
    ExpectStarters(kStanceA, P(0, 12, 0), P(0, 15, 0), P(0, 18, 0));
    ExpectStarters(kStanceS, P(1, 12, 0), P(1, 15, 0), P(1, 19, 0));
    EXPECT_EQ(At(kStanceA, 2, 3).dx, 60);
    EXPECT_EQ(At(kStanceA, 3, 3).dx, -50);

    // A12 has no recovery: its blow carries the combos, quick while it runs.
    EXPECT_EQ(At(kStanceA, 12, 2).arm, kArmSet);
    ExpectEnds(P(0, 12, 2), kStanceA, {{kLinkLA, P(0, 13, 0)}, {kLinkRA, P(0, 14, 0)}});
    // S19 too, armoured in all four phases.
    for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(At(kStanceS, 19, p).kind, kKindArmoredAttack);
    EXPECT_EQ(At(kStanceS, 19, 3).reachFar, 100);
    ExpectEnds(P(1, 19, 3), kStanceA);

    // RA in A15's recovery enters A17 at phase 1, which carries a cue of its own and no cost.
    ExpectEnds(P(0, 15, 2), kStanceS, {{kLinkLA, P(0, 16, 0)}, {kLinkRA, P(0, 17, 1)}});
    EXPECT_EQ(At(kStanceA, 17, 0).cost, 96);
    EXPECT_EQ(At(kStanceA, 17, 1).cost, 0);
    EXPECT_EQ(At(kStanceA, 17, 1).cue, kHitCodeAttack);
    EXPECT_EQ(At(kStanceA, 17, 1).arm, kArmKeep);
    EXPECT_EQ(At(kStanceA, 17, 2).hitType, kHitKnockDown);
    EXPECT_FALSE(ReachablePhases(gF).contains(P(0, 17, 0)));

    // A18: the dearest, rising and falling over its first four phases.
    EXPECT_EQ(At(kStanceA, 18, 0).cost, 192);
    const int32_t dy[] = {-2, -1, 1, 2, 0};
    for (int32_t p = 0; p < 5; ++p) EXPECT_EQ(At(kStanceA, 18, p).dy, dy[p]);
    EXPECT_EQ(At(kStanceA, 18, 2).damage, 1480);
    EXPECT_EQ(At(kStanceA, 18, 2).crush, 1);
    ExpectEnds(P(0, 18, 4), kStanceS);

    // Decisions on phases no link reaches keep their values.
    const auto seen = ReachablePhases(gF);
    EXPECT_FALSE(seen.contains(P(0, 12, 3)));
    EXPECT_FALSE(seen.contains(P(0, 13, 3)));
    const Phase& a12 = At(kStanceA, 12, 3);
    EXPECT_EQ(a12.kind, kKindStand);
    EXPECT_EQ(a12.frames, 6);
    EXPECT_EQ(a12.sheet * 100 + a12.cell, 501);
    EXPECT_EQ(a12.arm, kArmClear);
    EXPECT_EQ(a12.cpuDecide, 1);
    EXPECT_EQ(std::vector<int32_t>(a12.cpuPick, a12.cpuPick + 3), (std::vector<int32_t>{6, 6, 7}));
    const Phase& a13 = At(kStanceA, 13, 3);
    EXPECT_EQ(a13.kind, kKindAttack);
    EXPECT_EQ(a13.frames, 0);
    EXPECT_EQ(a13.cpuDecide, 1);
    EXPECT_EQ(std::vector<int32_t>(a13.cpuPick, a13.cpuPick + 3), (std::vector<int32_t>{0, 6, 0}));
    for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(At(kStanceA, 12, p).cpuDecide, 0);
}

TEST(FirstFive, HyouOpensStanceSFromStanceA) {
    Become(3);
    // LA+RA from stance A's basic moves is the stance-S attack S18.
    ExpectStarters(kStanceA, P(0, 12, 0), P(0, 19, 0), P(1, 18, 0));
    ExpectStarters(kStanceS, P(1, 15, 0), P(1, 16, 0), P(1, 19, 0));
    EXPECT_EQ(At(kStanceS, 18, 0).cost, 168);
    EXPECT_EQ(At(kStanceS, 18, 3).crush, 1);
    ExpectEnds(P(1, 18, 4), kStanceS);

    ExpectEnds(P(0, 19, 3), kStanceS, {{kLinkLA, P(1, 12, 0)}, {kLinkRA, P(1, 13, 0)}});
    EXPECT_EQ(At(kStanceA, 19, 2).hitType, kHitKnockDown);

    const Phase& s19 = At(kStanceS, 19, 2);
    EXPECT_EQ(At(kStanceS, 19, 0).cost, 192);
    EXPECT_EQ(s19.kind, kKindTradingAttack);
    EXPECT_EQ(s19.damage, 1552);
    EXPECT_EQ(s19.stun, 8);
    EXPECT_EQ(s19.knock, 6);
    EXPECT_EQ(s19.crush, 1);
    ExpectEnds(P(1, 19, 3), kStanceA);

    // S14 recovers in two phases, the second keeping the attack flag as it is.
    EXPECT_EQ(At(kStanceS, 14, 3).arm, kArmClear);
    EXPECT_EQ(At(kStanceS, 14, 4).arm, kArmKeep);
    EXPECT_EQ(At(kStanceS, 14, 3).links[0], P(1, 14, 4));
    ExpectEnds(P(1, 14, 4), kStanceA);
    // S13's blow starts no nearer than 80.
    EXPECT_EQ(At(kStanceS, 13, 2).reachNear, 80);
    EXPECT_EQ(At(kStanceS, 13, 2).reachFar, 95);
}

TEST(FirstFive, VenomArmouredFinisherAndCrossStanceCombos) {
    Become(4);
    ExpectStarters(kStanceA, P(0, 12, 0), P(0, 17, 0), P(0, 19, 0));
    ExpectStarters(kStanceS, P(1, 13, 0), P(1, 15, 0), P(1, 18, 0));
    EXPECT_EQ(At(kStanceA, 2, 3).dx, 30);
    EXPECT_EQ(At(kStanceA, 3, 3).dx, -20);
    EXPECT_EQ(At(kStanceS, 5, 1).sheet * 100 + At(kStanceS, 5, 1).cell, 407);

    // A18 runs armoured through all five phases and ends on its blow.
    for (int32_t p = 0; p < 5; ++p) EXPECT_EQ(At(kStanceA, 18, p).kind, kKindArmoredAttack);
    EXPECT_EQ(At(kStanceA, 18, 4).arm, kArmSet);
    EXPECT_EQ(At(kStanceA, 18, 4).hitType, kHitLight3);
    ExpectEnds(P(0, 18, 4), kStanceS);

    ExpectEnds(P(0, 17, 3), kStanceS, {{kLinkLA, P(0, 18, 0)}, {kLinkRA, P(1, 12, 0)}});
    ExpectEnds(P(1, 13, 3), kStanceA, {{kLinkLA, P(1, 14, 0)}, {kLinkRA, P(0, 14, 0)}});
    ExpectEnds(P(0, 14, 4), kStanceS);
    EXPECT_EQ(At(kStanceA, 14, 4).arm, kArmKeep);

    // The route listed as the first stance-A combo.
    EXPECT_EQ(At(kStanceA, 12, 0).cost, 72);
    ExpectEnds(P(0, 12, 3), kStanceA, {{kLinkLA, P(0, 13, 0)}, {kLinkRA, P(0, 16, 0)}});
    ExpectEnds(P(0, 13, 2), kStanceA, {{kLinkLA, P(0, 15, 0)}, {kLinkRA, P(0, 14, 0)}});
    EXPECT_EQ(At(kStanceA, 15, 0).cost, 96);
    ExpectEnds(P(0, 15, 2), kStanceA);

    for (auto [s, m, p] : {std::tuple{0, 14, 2}, {0, 15, 1}, {0, 16, 1}, {0, 18, 4}, {0, 19, 3}, {1, 18, 3}}) {
        EXPECT_EQ(At(s, m, p).crush, 1) << s << "/" << m << "." << p;
    }
    EXPECT_EQ(At(kStanceS, 18, 0).cost, 144);
    EXPECT_EQ(At(kStanceS, 18, 3).damage, 1480);
}

TEST(FirstFive, ToriRisingAttacksAndLateCombos) {
    Become(5);
    ExpectStarters(kStanceA, P(0, 12, 0), P(0, 18, 0), P(0, 19, 0));
    ExpectStarters(kStanceS, P(1, 14, 0), P(1, 13, 0), P(1, 19, 0));

    // A14: trading kind throughout, rising 8 then 4 per step, ending on its
    // blow, which alone carries the quick link.
    for (int32_t p = 0; p < 5; ++p) EXPECT_EQ(At(kStanceA, 14, p).kind, kKindTradingAttack);
    EXPECT_EQ(At(kStanceA, 14, 0).dy, -8);
    EXPECT_EQ(At(kStanceA, 14, 1).dy, -4);
    for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(At(kStanceA, 14, p).quick[1], 0);
        EXPECT_EQ(At(kStanceA, 14, p).links[kLinkLA], P(0, 14, p + 1));
    }
    EXPECT_EQ(At(kStanceA, 14, 3).cpuDecide, 1);
    EXPECT_EQ(At(kStanceA, 14, 3).cpuPick[0], kLinkLA);
    ExpectEnds(P(0, 14, 4), kStanceA, {{kLinkLA, P(0, 15, 0)}});
    // A15 recovers in an attack kind.
    EXPECT_EQ(At(kStanceA, 15, 2).kind, kKindAttack);

    // S15 keeps the trading kind after its blow; that phase chains on by
    // default but LA leaves it for stance A's A17.
    EXPECT_EQ(At(kStanceS, 15, 3).kind, kKindTradingAttack);
    EXPECT_EQ(At(kStanceS, 15, 4).kind, kKindAttack);
    ExpectEnds(P(1, 15, 4), kStanceS);
    const Phase& s153 = At(kStanceS, 15, 3);
    for (int32_t i = 0; i < kLinkCount; ++i) {
        EXPECT_EQ(s153.links[i], i == kLinkLA ? P(0, 17, 0) : P(1, 15, 4)) << i;
    }
    EXPECT_EQ(s153.quick[1], 1);
    EXPECT_EQ(s153.quick[0] + s153.quick[2] + s153.quick[3], 0);

    ExpectEnds(P(0, 18, 3), kStanceS, {{kLinkLA, P(1, 12, 0)}, {kLinkRA, P(1, 13, 0)}});
    EXPECT_EQ(At(kStanceA, 19, 2).reachNear, 75);
    EXPECT_EQ(At(kStanceA, 19, 2).reachFar, 95);
    EXPECT_EQ(At(kStanceA, 19, 2).damage, 1336);
    EXPECT_EQ(At(kStanceS, 19, 3).damage, 1408);
    ExpectEnds(P(1, 19, 5), kStanceS);
}

TEST(FirstFive, DokuCombosAndTheOneSidedLink) {
    Become(6);
    ExpectStarters(kStanceA, P(0, 12, 0), P(0, 16, 0), P(0, 19, 0));
    ExpectStarters(kStanceS, P(1, 14, 0), P(1, 16, 0), P(1, 19, 0));

    // The route listed as the second stance-A combo.
    EXPECT_EQ(At(kStanceA, 12, 0).cost, 48);
    ExpectEnds(P(0, 12, 2), kStanceA, {{kLinkLA, P(0, 13, 0)}, {kLinkRA, P(0, 14, 0)}});
    EXPECT_EQ(At(kStanceA, 14, 0).cost, 72);
    ExpectEnds(P(0, 14, 2), kStanceA, {{kLinkLA, P(0, 20, 0)}, {kLinkRA, P(0, 15, 0)}});
    EXPECT_EQ(At(kStanceA, 20, 0).cost, 168);
    ExpectEnds(P(0, 20, 4), kStanceA);

    ExpectEnds(P(0, 17, 2), kStanceA, {{kLinkLA, P(1, 12, 0)}, {kLinkRA, P(0, 18, 0)}});
    ExpectEnds(P(1, 12, 3), kStanceA);
    ExpectEnds(P(1, 14, 3), kStanceA, {{kLinkLA, P(1, 15, 0)}, {kLinkRA, P(0, 14, 0)}});
    // S17.2 takes RA only.
    ExpectEnds(P(1, 17, 2), kStanceS, {{kLinkRA, P(1, 18, 0)}});

    const Phase& s191 = At(kStanceS, 19, 1);
    EXPECT_EQ(At(kStanceS, 19, 0).cost, 192);
    EXPECT_EQ(s191.dx, 10);
    EXPECT_EQ(s191.arm, kArmSet);
    EXPECT_EQ(s191.stun, 14);
    EXPECT_EQ(s191.knock, 21);
    EXPECT_EQ(s191.aux, 3);
    EXPECT_EQ(At(kStanceS, 15, 1).damage, 1264);
    EXPECT_EQ(At(kStanceS, 15, 1).reachNear, 60);
}

// Stepping a human-controlled fighter: each step's link is set directly, as
// the input polling would set it.
Fighter gOpponent;

// gF as the character, player 1, against p_mamu as player 2 at x 900; never
// hit, so every fall-back goes to the stand of stance A.
void Face(int32_t characterId) {
    Become(characterId);
    testing::ScopedTempDir dir;
    ASSERT_TRUE(SetupCharacter(1, gOpponent, 2, 1));
    gF.cpuLevel = 0;
    gF.bufferedLink = 0;
    gF.hitStance = kStanceA;
}

int32_t StepWith(int32_t link) {
    gF.link = link;
    return gF.Step(gOpponent);
}

// Steps with no input until the current phase changes; returns the last cue.
int32_t RunOut() {
    const PhaseRef start = gF.phase;
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t cue = StepWith(kLinkNone);
        if (gF.phase != start) return cue;
    }
    ADD_FAILURE() << "phase " << start << " never ended";
    return -1;
}

// Steps with no input until the fighter stands.
PhaseRef RunToStand() {
    for (int32_t i = 0; i < 200 && RefMove(gF.phase) != kMoveStand; ++i) StepWith(kLinkNone);
    return gF.phase;
}

void RunUntil(PhaseRef target) {
    for (int32_t i = 0; i < 100 && gF.phase != target; ++i) StepWith(kLinkNone);
    ASSERT_EQ(gF.phase, target);
}

TEST(FirstFiveStepping, HornComboIntoPhaseOneChargesNothingAndCuesTwice) {
    Face(2);
    StepWith(kLinkRA);
    ASSERT_EQ(gF.phase, P(0, 15, 0));
    RunUntil(P(0, 15, 2));
    EXPECT_EQ(gF.attackLive, 0);  // the recovery cleared it
    const int32_t before = gF.stamina;
    StepWith(kLinkRA);
    ASSERT_EQ(gF.phase, P(0, 17, 1));
    EXPECT_EQ(gF.stamina, before + 5);  // the recovery's regeneration, and no cost
    EXPECT_EQ(gF.attackLive, 0);
    EXPECT_EQ(RunOut(), kHitCodeAttack);
    EXPECT_EQ(gF.phase, P(0, 17, 2));
    EXPECT_EQ(gF.attackLive, 1);
    EXPECT_EQ(RunToStand(), P(1, 0, 0));
}

TEST(FirstFiveStepping, HornCombosLeaveTheBlowAtOnce) {
    for (auto [link, target, cost] : {std::tuple{kLinkLA, P(0, 13, 0), 72}, {kLinkRA, P(0, 14, 0), 120}}) {
        Face(2);
        StepWith(kLinkLA);
        RunUntil(P(0, 12, 2));
        const int32_t before = gF.stamina;
        StepWith(link);
        EXPECT_EQ(gF.phase, target);
        EXPECT_EQ(gF.stamina, before - cost);
    }
    // Without a press the blow ends in the stand.
    Face(2);
    StepWith(kLinkLA);
    RunUntil(P(0, 12, 2));
    EXPECT_EQ(RunToStand(), P(0, 0, 0));
}

TEST(FirstFiveStepping, StanceChangingRoutes) {
    struct Route {
        int32_t id;
        Stance from;
        std::vector<std::pair<PhaseRef, int32_t>> presses;  // in this phase, press this link
        PhaseRef stand;
    };
    const Route routes[] = {
        // p_hyou: LA+RA from stance A opens stance S's S18, which stays in S.
        {3, kStanceA, {{P(0, 0, 0), kLinkBoth}}, P(1, 0, 0)},
        // p_hyou: A19 lands in S, and its recovery leads on into S12.
        {3, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 19, 3), kLinkLA}}, P(1, 0, 0)},
        // p_venom: RA in A17's recovery enters stance S's S12.
        {4, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 17, 3), kLinkRA}}, P(1, 0, 0)},
        // p_venom: RA in S13's recovery enters A14, which ends in S.
        {4, kStanceS, {{P(1, 0, 0), kLinkLA}, {P(1, 13, 3), kLinkRA}}, P(1, 0, 0)},
        // p_tori: A18's recovery leads into stance S.
        {5, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 18, 3), kLinkRA}}, P(1, 0, 0)},
        // p_tori: LA in S15's trailing attack phase enters A17, which ends in A.
        {5, kStanceS, {{P(1, 0, 0), kLinkLA}, {P(1, 14, 3), kLinkRA}, {P(1, 15, 3), kLinkLA}}, P(0, 0, 0)},
        // p_doku: LA in A17's recovery enters S12, which ends in A.
        {6, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 16, 2), kLinkLA}, {P(0, 17, 2), kLinkLA}}, P(0, 0, 0)},
        // p_doku: RA in S14's recovery enters A14; LA from there leads on to A20.
        {6, kStanceS, {{P(1, 0, 0), kLinkLA}, {P(1, 14, 3), kLinkRA}, {P(0, 14, 2), kLinkLA}}, P(0, 0, 0)},
    };
    for (const Route& r : routes) {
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
}

TEST(FirstFiveStepping, ToriBuffersLaThroughTheRisingAttack) {
    Face(5);
    StepWith(kLinkLA);
    RunUntil(P(0, 12, 2));
    StepWith(kLinkRA);
    RunUntil(P(0, 13, 2));
    StepWith(kLinkLA);
    ASSERT_EQ(gF.phase, P(0, 14, 0));
    StepWith(kLinkLA);  // no quick LA here: it waits
    EXPECT_EQ(gF.phase, P(0, 14, 0));
    EXPECT_EQ(gF.bufferedLink, kLinkLA);
    RunUntil(P(0, 14, 4));
    EXPECT_EQ(gF.y, 280 - 36);
    StepWith(kLinkNone);
    EXPECT_EQ(gF.phase, P(0, 15, 0));
    EXPECT_EQ(gF.bufferedLink, 0);
    EXPECT_EQ(gF.y, 280 - 36);
    EXPECT_EQ(RunToStand(), P(0, 0, 0));
    EXPECT_EQ(gF.y, 280);
}

TEST(FirstFiveStepping, DokuIgnoresLaAfterS17) {
    Face(6);
    gF.phase = P(1, 0, 0);
    StepWith(kLinkRA);
    RunUntil(P(1, 16, 2));
    StepWith(kLinkLA);
    RunUntil(P(1, 17, 2));
    StepWith(kLinkLA);
    EXPECT_EQ(gF.phase, P(1, 17, 2));
    EXPECT_EQ(RunToStand(), P(1, 0, 0));
}

TEST(FirstFiveStepping, DearestStarterNeedsStaminaLeftOver) {
    struct Case {
        int32_t id;
        int32_t stamina;
        PhaseRef after;
    };
    // Stance S's LA+RA: p_venom's S18 costs 144, p_doku's S19 192. The fall
    // back goes to the stand of the stance last hit in, A.
    const Case cases[] = {
        {4, 144, P(0, 0, 0)}, {4, 145, P(1, 18, 0)}, {6, 192, P(0, 0, 0)}, {6, 193, P(1, 19, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "character " << c.id << " stamina " << c.stamina);
        Face(c.id);
        gF.staminaRegen = 0;  // so the link sees exactly this stamina
        gF.stamina = c.stamina;
        gF.phase = P(1, 0, 0);
        StepWith(kLinkBoth);
        EXPECT_EQ(gF.phase, c.after);
    }
}

TEST(FirstFiveStepping, AttacksThatShrugOffSomeHits) {
    struct Case {
        int32_t id;
        PhaseRef defending;  // a phase of the character's armoured or trading attack
        PhaseRef attack;     // p_mamu's blow: A12.1 light, A13.1 heavy, A15.2 knock-down
        int32_t code;
        PhaseRef after;
    };
    const Case cases[] = {
        {4, P(0, 18, 1), P(0, 12, 1), kHitCodeNone, P(0, 18, 1)},
        {4, P(0, 18, 1), P(0, 13, 1), kHitCodeCounterHeavy, P(0, 7, 0)},
        {5, P(0, 14, 2), P(0, 15, 2), kHitCodeNone, P(0, 14, 2)},
        {5, P(0, 14, 2), P(0, 12, 1), kHitCodeCounterLight, P(0, 6, 0)},
    };
    for (const Case& c : cases) {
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
}

}  // namespace
}  // namespace zuvo
