/*
 * Checks which link a computer fighter takes for each kind of phase, level, distance and pressing
 * state, and how stamina limits that choice. Most cases put the fighter in a decision phase whose
 * links lead to distinct moves, run one Step and read the link back from the phase reached. Random
 * choices are fixed by seeding gDraws beforehand, or followed on a copy of the generator whose
 * seed must match afterwards. Stamina works at two levels: a threshold at which pressing begins
 * and a lower reserve at which it ends, both in tenths of the maximum.
 */
#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "fighters/random.h"
#include "tests/fighters/engine_support.h"

namespace zuvo {
namespace {

using test::A;
using test::Draw;
using test::gDraws;
using test::S;
using test::SeedForDraws;

Fighter gCpu;
Fighter gOpp;

constexpr int32_t kNothing = -1;

// A computer fighter whose decision phase sends link i to A(12 + i).0, a
// free kind-15 phase, so the phase it lands in tells the link it took.
class ComputerOpponent : public ::testing::Test {
protected:
    // Tests also call this by hand inside their loops, since a step changes the phase and perhaps
    // the stamina, and the next case must not start from there.
    void SetUp() override {
        test::SetUpBare(gCpu, 1, 500);
        test::SetUpBare(gOpp, 2, 900);
        gCpu.cpuLevel = 1;
        for (int32_t i = 0; i < kLinkCount; ++i) gCpu.At(A(12 + i, 0)).kind = kKindAttack;
    }
    static void MakeDecisionPhase(PhaseRef ref, int32_t kind) {
        Phase& p = gCpu.At(ref);
        p.kind = kind;
        // With 0 frames the phase is over in a single Step, so the decision falls in the very step
        // the test runs.
        p.frames = 0;
        p.cpuDecide = 1;
        for (int32_t i = 0; i < kLinkCount; ++i) p.links[i] = A(12 + i, 0);
        gCpu.SetCurrentPhase(ref);
        gCpu.tick = 0;
    }
    // The link the computer took from `from`, or kNothing.
    static int32_t TakenFrom(PhaseRef from) {
        if (gCpu.phase == from) return kNothing;
        // Undoes the mapping made in MakeDecisionPhase: landing in A17.0 means link 17 - 12 = 5.
        // The number has no such meaning when the phase's links were set some other way.
        return RefMove(gCpu.phase) - 12;
    }
};

constexpr int32_t W = 100;  // the stage window: link 1 here, at x 500

TEST_F(ComputerOpponent, GuardAndFarStandTables) {
    struct Table {
        const char* name;
        int32_t kind;
        // A cell holds the link expected for one draw. For the guard, not pressing, at level 2
        // with draw 4, cells[0][1][4] is W; pressing at level 1 with draw 3, cells[1][0][3] is
        // link 2.
        int32_t cells[2][2][5];  // [pressing][level - 1][r5]
    };
    const Table tables[] = {
        {"guard", kKindGuard, {{{5, W, 5, 5, 0}, {0, 5, 5, 5, W}}, {{3, 3, 0, 2, 2}, {0, 3, 2, 2, 2}}}},
        {"far stand", kKindStand, {{{0, 5, 5, 3, 3}, {5, 5, 5, 5, 3}}, {{5, 2, 2, 2, 0}, {2, 2, 2, 5, 5}}}},
    };
    for (const Table& t : tables) {
        for (int32_t pressing = 0; pressing < 2; ++pressing) {
            for (int32_t level = 1; level <= 2; ++level) {
                for (int32_t r = 0; r < 5; ++r) {
                    // The order counts: setup first, then the decision phase, then the level and
                    // pressing state, because setup would overwrite what was written before it.
                    SetUp();
                    const PhaseRef from = t.kind == kKindGuard ? A(1, 0) : A(0, 0);
                    MakeDecisionPhase(from, t.kind);
                    gOpp.x = 750;  // 250 apart: far
                    gCpu.cpuLevel = level;
                    gCpu.cpuPressing = static_cast<uint8_t>(pressing);
                    // Fixes the draw of range 5 to r, so that each cell of the table is reached on
                    // purpose and not by luck.
                    SeedForDraws({{5, r}});
                    gCpu.Step(gOpp, gDraws);
                    const int32_t cell = t.cells[pressing][level - 1][r];
                    EXPECT_EQ(TakenFrom(from), cell == W ? kLinkAway : cell)
                        << t.name << " pressing " << pressing << " level " << level << " r5 " << r;
                }
            }
        }
    }
}

TEST_F(ComputerOpponent, OtherLevelStillDrawsButChoosesNothing) {
    MakeDecisionPhase(A(1, 0), kKindGuard);
    gCpu.cpuLevel = 3;
    // The copy is moved on by one draw. Equal seeds after the step show that the computer used up
    // its draw even though level 3 has no choice to make with it.
    RandomGenerator expected = gDraws;
    expected.Next();
    gCpu.Step(gOpp, gDraws);
    EXPECT_EQ(gCpu.phase, A(1, 0));
    EXPECT_EQ(gDraws.seed, expected.seed);
}

TEST_F(ComputerOpponent, StageWindowReadsTheBackStepTargetsStoredDx) {
    // A p_mamu's guard sends link 1 to A3.3 (stored dx -40) and link 5 back
    // into the guard: link 1 only for 380 < x - 40 < 1028.
    struct Case {
        int32_t landingX;  // x + dx
        PhaseRef expected;
    };
    // Both limits are exclusive, so 380 and 1028 fail while 381 and 1027 pass. For 381 the fighter
    // stands at x 421, and 421 - 40 is just inside.
    const Case cases[] = {{960, A(3, 3)}, {1030, A(1, 0)}, {380, A(1, 0)},
                          {381, A(3, 3)}, {1027, A(3, 3)}, {1028, A(1, 0)}};
    for (const Case c : cases) {
        test::SetUpReal(gCpu, 1, 2);
        test::SetUpReal(gOpp, 1, 1);
        gCpu.cpuLevel = 2;
        gCpu.cpuPressing = 0;
        gCpu.SetCurrentPhase(A(1, 0));
        gCpu.x = c.landingX + 40;
        gOpp.x = gCpu.x - 300;
        // Level 2, not pressing, with draw 4 is a stage-window cell of the guard table. When the
        // window test fails the choice falls to link 5, which here returns to A1.0.
        SeedForDraws({{5, 4}});
        gCpu.Step(gOpp, gDraws);
        EXPECT_EQ(gCpu.phase, c.expected) << "x + dx " << c.landingX << " -> " << test::PhaseName(gCpu.phase);
    }
}

TEST_F(ComputerOpponent, MamuSwitchesStanceFromTheFarStand) {
    test::SetUpReal(gCpu, 1, 2);
    test::SetUpReal(gOpp, 1, 1);
    gCpu.cpuLevel = 1;
    gCpu.cpuPressing = 0;
    gCpu.x = 900;
    gOpp.x = 650;
    // At level 1, not pressing, draw 3 gives link 3 in the far-stand table. From this character's
    // real stand that link leads to A4.0, where the stance switch starts.
    SeedForDraws({{5, 3}});
    gCpu.Step(gOpp, gDraws);
    EXPECT_EQ(gCpu.phase, A(4, 0));
}

TEST_F(ComputerOpponent, NearStandDependsOnTheOpponentsThreat) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t pressing;
        int32_t opponentKind;
        int32_t opponentHitType;
        int32_t x;
        int32_t expected;
    };
    // Heavy and light attacks count as threats, a knock-down attack does not. Without a threat
    // level 2 retreats if the stage window allows it: link 1 has no dx here, so 1027 passes and
    // 1028 leaves the computer where it is.
    const Case cases[] = {
        {"no threat, level 2", 2, 0, kKindStand, 0, 500, kLinkAway},
        {"no threat, level 2, at the right edge", 2, 0, kKindStand, 0, 1028, kNothing},
        {"no threat, level 2, just inside", 2, 0, kKindStand, 0, 1027, kLinkAway},
        {"no threat, level 1", 1, 0, kKindStand, 0, 500, kLinkNone},
        {"knock-down attack is no threat", 2, 0, kKindAttack, kHitKnockDown, 500, kLinkAway},
        {"threat, level 2", 2, 0, kKindAttack, kHitHeavy, 500, kLinkGuard},
        {"threat, level 1", 1, 0, kKindTradingAttack, kHitLight1, 500, kLinkNone},
        {"victory pose counts as a threat", 2, 0, kKindVictory, 0, 500, kLinkGuard},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeDecisionPhase(A(0, 0), kKindStand);
        gCpu.cpuLevel = c.level;
        gCpu.cpuPressing = static_cast<uint8_t>(c.pressing);
        gCpu.x = c.x;
        // The opponent moves along with the computer, so the distance stays at 199 and only the
        // place on the stage differs between the edge cases.
        gOpp.x = c.x + 199;  // near
        // The threat is read from the opponent's current phase, so its stand is turned into the
        // attack instead of moving it to another phase.
        gOpp.At(A(0, 0)).kind = c.opponentKind;
        gOpp.At(A(0, 0)).hitType = c.opponentHitType;
        gCpu.Step(gOpp, gDraws);
        EXPECT_EQ(TakenFrom(A(0, 0)), c.expected) << c.what;
    }
}

TEST_F(ComputerOpponent, DashBackStepAndStagger) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t level;
        int32_t pressing;
        int32_t distance;
        int32_t expected;
    };
    // Distance 200 already counts as far and 199 as near. In a stagger level 1 guards only when
    // far, while level 2 guards at both distances tested.
    const Case cases[] = {
        {"dash", kKindDash, 1, 0, 300, kLinkToward},
        {"dash pressing", kKindDash, 2, 1, 100, kLinkNone},
        {"back step", kKindBackStep, 1, 0, 300, kLinkNone},
        {"back step pressing", kKindBackStep, 1, 1, 300, kLinkAway},
        {"stagger far, level 1", kKindStagger, 1, 0, 200, kLinkGuard},
        {"stagger far, level 2", kKindStagger, 2, 0, 250, kLinkGuard},
        {"stagger near, level 1", kKindStagger, 1, 0, 199, kLinkNone},
        {"stagger near, level 2", kKindStagger, 2, 0, 199, kLinkGuard},
        {"stagger far, opponent behind", kKindStagger, 1, 0, -200, kLinkGuard},
    };
    for (const Case& c : cases) {
        SetUp();
        // All cases use the same phase A2.2 and differ in its kind, which shows that the kind
        // picks the rule and not the move number.
        MakeDecisionPhase(A(2, 2), c.kind);
        gCpu.cpuLevel = c.level;
        gCpu.cpuPressing = static_cast<uint8_t>(c.pressing);
        // The distance is signed: -200 puts the opponent on the other side, and must count as far
        // just like 200.
        gOpp.x = gCpu.x + c.distance;
        gCpu.Step(gOpp, gDraws);
        EXPECT_EQ(TakenFrom(A(2, 2)), c.expected) << c.what;
    }
}

TEST_F(ComputerOpponent, PhaseWithoutDecisionFlagFollowsLinkZero) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t stamina;
        int32_t cost;  // as the character data writes it, before the x24
        PhaseRef expected;
    };
    // A cost of 1 is stored as 24, and stamina has to exceed the cost: 100 passes, 24 does not.
    // The fall fails the same test with 0 against 0, but repeats itself instead of returning to
    // the stand.
    const Case cases[] = {
        {"affordable", kKindAttack, 100, 1, A(12, 1)},
        {"not affordable: back to the stand last hit in", kKindAttack, 24, 1, S(0, 0)},
        {"fall repeats", kKindFall, 0, 0, A(12, 0)},
    };
    for (const Case& c : cases) {
        SetUp();
        gCpu.At(A(12, 0)).kind = c.kind;
        gCpu.SetCost(kStanceA, 12, 1, c.cost);
        gCpu.SetCurrentPhase(A(12, 0));
        gCpu.stamina = c.stamina;
        // Stance S differs from the stance of the running phase, so the expected S0.0 shows that
        // the way back follows hitStance.
        gCpu.hitStance = kStanceS;
        gCpu.attackLive = 1;
        gCpu.Step(gOpp, gDraws);
        EXPECT_EQ(gCpu.phase, c.expected) << c.what;
        if (c.expected != A(12, 1)) {
            // A phase that is cut short or repeated must not keep a live attack from before.
            EXPECT_EQ(gCpu.attackLive, 0) << c.what;
        }
    }
}

TEST_F(ComputerOpponent, UnaffordableChoiceRunsThePhaseAgain) {
    MakeDecisionPhase(A(3, 2), kKindBackStep);
    // A cost of 20 is stored as 480, more than the full stamina of 460, so link 0 to A12.0 is
    // refused. The phase starts over at tick 0 and no stamina is taken.
    gCpu.SetCost(kStanceA, 12, 0, 20);
    gCpu.tick = 0;
    gCpu.Step(gOpp, gDraws);
    EXPECT_EQ(gCpu.phase, A(3, 2));
    EXPECT_EQ(gCpu.tick, 0);
    EXPECT_EQ(gCpu.stamina, 460);
}

// Candidate phase A13.1 (picks 6, 7, 8); link 0 leads to A13.2, whose
// links 6, 7, 8 lead to A14.0, A15.0, A16.0.
class PickCandidate : public ComputerOpponent {
protected:
    void SetUp() override {
        ComputerOpponent::SetUp();
        Phase& p = gCpu.At(A(13, 1));
        p.kind = kKindAttack;
        p.SetCpuPicks(1, kLinkLA, kLinkRA, kLinkBoth);
        // The links sit on A13.2 and not on the candidate A13.1, because the pick first follows
        // link 0 and then takes the chosen link from the phase it finds there.
        gCpu.SetLink(kStanceA, 13, 2, kStanceA, 14, 0, kLinkLA);
        gCpu.SetLink(kStanceA, 13, 2, kStanceA, 15, 0, kLinkRA);
        gCpu.SetLink(kStanceA, 13, 2, kStanceA, 16, 0, kLinkBoth);
        gCpu.SetCurrentPhase(A(13, 1));
        gCpu.cpuPressing = 1;
    }
};

TEST_F(PickCandidate, DrawPicksFiftyFortyTen) {
    struct Case {
        int32_t r10;
        PhaseRef expected;
    };
    // Draws 0 to 4 take the first pick, 5 to 8 the second and 9 the third. The cases sit on both
    // sides of each change.
    const Case cases[] = {{0, A(14, 0)}, {4, A(14, 0)}, {5, A(15, 0)}, {8, A(15, 0)}, {9, A(16, 0)}};
    for (const Case& c : cases) {
        SetUp();
        SeedForDraws({{10, c.r10}});
        int32_t cue = 0;
        gCpu.CpuPickCandidate(gDraws, &cue);
        EXPECT_EQ(gCpu.phase, c.expected) << "r10 " << c.r10;
    }
}

TEST_F(PickCandidate, EnteredComboCostIsPaidUntested) {
    // The test reads A13.1's own link (A13.2, cost 0); A15.0 costs 240.
    gCpu.SetCost(kStanceA, 15, 0, 10);
    gCpu.stamina = 100;
    SeedForDraws({{10, 5}});
    int32_t cue = 0;
    gCpu.CpuPickCandidate(gDraws, &cue);
    EXPECT_EQ(gCpu.phase, A(15, 0));
    // Draw 5 takes the second pick, A15.0. Its cost of 10 x 24 = 240 is paid in full with no floor
    // at zero, which leaves -140.
    EXPECT_EQ(gCpu.stamina, 100 - 240);
}

TEST_F(PickCandidate, ReserveStopsAttacksAndEndsPressingBelowIt) {
    // The stand's candidates lead to A12.0 (cost 24) through the stand
    // itself. maxStamina 460 and reserve 3 tenths: b = 138.
    struct Case {
        int32_t stamina;
        PhaseRef expected;
        uint8_t pressingAfter;
    };
    const Case cases[] = {
        {170, A(12, 0), 1},  // 146 > 138
        {150, A(0, 0), 1},   // 126 > 138 fails; 150 is not below 138
        {130, A(0, 0), 0},   // below the reserve: pressing ends, thresholds redrawn
    };
    for (const Case& c : cases) {
        SetUp();
        // Replaces the bare fighter with character 1, whose real stand has candidates. The
        // computer's settings come after it, since setup leaves them as they were.
        test::SetUpReal(gCpu, 1, 1);
        gCpu.cpuLevel = 1;
        gCpu.cpuPressing = 1;
        gCpu.cpuReserve = 3;
        gCpu.pressThreshold = 0;
        gCpu.stamina = c.stamina;
        // Draw 2 takes the first pick, which leads from the stand to the starter A12.0.
        SeedForDraws({{10, 2}});
        RandomGenerator expected = gDraws;
        // One draw goes to the pick in every case, even when the reserve then stops the attack.
        // Two more follow only when pressing ends.
        expected.Next();
        int32_t v = 0;
        int32_t u = 0;
        if (c.pressingAfter == 0) {
            v = expected.Next() % 10;
            // The second range depends on the first draw: with v = 3 it is 7, so u runs from 0 to
            // 6. The ranges must match those in ThresholdTables.
            u = expected.Next() % (v == 0 ? 2 : v <= 2 ? 4 : v <= 4 ? 7 : v <= 6 ? 9 : 10);
        }
        int32_t cue = 0;
        gCpu.CpuPickCandidate(gDraws, &cue);
        EXPECT_EQ(gCpu.phase, c.expected) << "stamina " << c.stamina;
        EXPECT_EQ(gCpu.cpuPressing, c.pressingAfter) << "stamina " << c.stamina;
        EXPECT_EQ(gDraws.seed, expected.seed) << "stamina " << c.stamina;
        if (c.pressingAfter == 0) {
            const int32_t reserves[10] = {2, 3, 4, 4, 5, 5, 5, 6, 6, 7};
            EXPECT_EQ(gCpu.cpuReserve, reserves[u]);
            // The new threshold depends on v and is at least 4 for each v from 0 to 9, so the 0
            // set above must have been replaced.
            EXPECT_GE(gCpu.pressThreshold, 4);
        } else {
            EXPECT_EQ(gCpu.cpuReserve, 3);
        }
    }
}

TEST_F(ComputerOpponent, PressingResumesAboveTheThreshold) {
    gCpu.pressThreshold = 4;  // 184 of 460
    // The threshold itself is not enough: 460 x 4 / 10 = 184 leaves pressing off and 185 turns it
    // on.
    for (const int32_t stamina : {184, 185}) {
        gCpu.cpuPressing = 0;
        gCpu.stamina = stamina;
        gCpu.CpuUpdatePressing(gOpp);
        EXPECT_EQ(gCpu.cpuPressing, stamina > 184 ? 1 : 0) << stamina;
    }
    // This call does not end pressing, even with no stamina left. That happens in
    // CpuPickCandidate, when stamina is below the reserve.
    gCpu.cpuPressing = 1;
    gCpu.stamina = 0;
    gCpu.CpuUpdatePressing(gOpp);
    EXPECT_EQ(gCpu.cpuPressing, 1);
}

TEST_F(ComputerOpponent, ThresholdTables) {
    const int32_t reserves[10] = {2, 3, 4, 4, 5, 5, 5, 6, 6, 7};
    for (int32_t v = 0; v < 10; ++v) {
        gCpu.CpuSetReserve(v);
        EXPECT_EQ(gCpu.cpuReserve, reserves[v]) << "v " << v;
    }
    struct Case {
        int32_t v;
        int32_t threshold;
        int32_t drawRange;
    };
    // The draw range keeps the reserve under the threshold. For v = 0, u is 0 or 1 and the reserve
    // 2 or 3, below 4; for v = 3, u reaches 6 and the reserve 5, below 6. Changing one column
    // alone can break this, and pressing could then stop as soon as it resumes.
    const Case cases[] = {{0, 4, 2}, {1, 5, 4}, {2, 5, 4},  {3, 6, 7},  {4, 6, 7},
                          {5, 7, 9}, {6, 7, 9}, {7, 8, 10}, {8, 8, 10}, {9, 9, 10}};
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 77u, 4242u}) {
            gDraws.seed = seed;
            // A second generator with the same seed predicts u, and the equal seeds at the end
            // show that exactly one draw was made.
            RandomGenerator expected{seed};
            const int32_t u = expected.Next() % c.drawRange;
            gCpu.CpuRedrawThresholds(gDraws, c.v);
            EXPECT_EQ(gCpu.pressThreshold, c.threshold) << "v " << c.v;
            EXPECT_EQ(gCpu.cpuReserve, reserves[u]) << "v " << c.v;
            EXPECT_EQ(gDraws.seed, expected.seed);
        }
    }
    // Values outside 0-9 change nothing and draw nothing.
    gCpu.pressThreshold = 6;
    gCpu.cpuReserve = 5;
    const uint32_t seed = gDraws.seed;
    for (const int32_t v : {12, -1, 10}) {
        gCpu.CpuRedrawThresholds(gDraws, v);
        gCpu.CpuSetReserve(v);
    }
    EXPECT_EQ(gCpu.pressThreshold, 6);
    EXPECT_EQ(gCpu.cpuReserve, 5);
    EXPECT_EQ(gDraws.seed, seed);
}

TEST_F(ComputerOpponent, ComputerNeverTouchesTheBufferAndIgnoresInput) {
    MakeDecisionPhase(A(0, 0), kKindStand);
    // Without the flag the computer follows link 0, pointed back at the stand, so it stays in
    // A0.0. Had it read the LA input, link 6 would have taken it to A18.0.
    gCpu.At(A(0, 0)).cpuDecide = 0;
    gCpu.At(A(0, 0)).links[kLinkNone] = A(0, 0);
    gCpu.bufferedLink = 7;
    gCpu.link = kLinkLA;
    gCpu.Step(gOpp, gDraws);
    EXPECT_EQ(gCpu.phase, A(0, 0));
    EXPECT_EQ(gCpu.bufferedLink, 7);
}

}  // namespace
}  // namespace zuvo
