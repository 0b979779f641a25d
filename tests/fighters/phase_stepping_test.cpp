#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "tests/fighters/engine_support.h"

namespace zuvo {
namespace {

using test::A;
using test::S;
using test::StepWith;

Fighter gF;
Fighter gOpp;

// A human fighter at 500 facing an opponent far away at 900, so that no
// spacing rule gets in the way.
class PhaseStepping : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetUpBare(gF, 1, 500);
        test::SetUpBare(gOpp, 2, 900);
    }
    Phase& P(PhaseRef ref) { return gF.At(ref); }
};

TEST_F(PhaseStepping, PhaseOfThreeFramesLastsFourStepsAndReportsItsCue) {
    P(A(12, 0)).kind = kKindAttack;
    P(A(12, 0)).cue = kHitCodeAttack;
    P(A(12, 1)).kind = kKindAttack;
    P(A(12, 1)).frames = 3;
    gF.SetCurrentPhase(A(12, 0));

    // Step N leaves A12.0 (0 frames) and reports its cue.
    EXPECT_EQ(StepWith(gF, gOpp, kLinkNone), kHitCodeAttack);
    EXPECT_EQ(gF.phase, A(12, 1));
    for (int32_t step = 1; step <= 3; ++step) {
        EXPECT_EQ(StepWith(gF, gOpp, kLinkNone), 0);
        EXPECT_EQ(gF.phase, A(12, 1)) << "step N+" << step;
        EXPECT_EQ(gF.tick, step);
    }
    EXPECT_EQ(StepWith(gF, gOpp, kLinkNone), 0);  // A12.1 carries no cue
    EXPECT_EQ(gF.phase, A(12, 2));
    EXPECT_EQ(gF.tick, 0);
}

TEST_F(PhaseStepping, AffordabilityAtPhaseEnd) {
    struct Case {
        int32_t stamina;
        bool follows;
    };
    for (const Case c : {Case{48, false}, Case{49, true}}) {
        SetUp();
        P(A(12, 0)).kind = kKindAttack;
        P(A(12, 0)).cue = kHitCodeAttack;
        gF.SetCost(kStanceA, 12, 1, 2);  // 48
        gF.SetCurrentPhase(A(12, 0));
        gF.stamina = c.stamina;
        gF.attackLive = 1;
        gF.hitStance = kStanceS;
        const int32_t cue = StepWith(gF, gOpp, kLinkNone);
        if (c.follows) {
            EXPECT_EQ(gF.phase, A(12, 1));
            EXPECT_EQ(gF.stamina, c.stamina - 48);
            EXPECT_EQ(cue, kHitCodeAttack);
        } else {
            // Back to the stand of the stance last hit in, unpaid and silent.
            EXPECT_EQ(gF.phase, S(0, 0));
            EXPECT_EQ(gF.stamina, c.stamina);
            EXPECT_EQ(gF.attackLive, 0);
            EXPECT_EQ(cue, 0);
        }
    }
}

TEST_F(PhaseStepping, UnaffordableQuickLinkIsNeitherTakenNorBuffered) {
    P(A(12, 0)).kind = kKindAttack;
    P(A(12, 0)).frames = 5;
    gF.SetLink(kStanceA, 12, 0, kStanceA, 13, 0, kLinkLA);
    gF.SetCost(kStanceA, 13, 0, 2);
    gF.SetCurrentPhase(A(12, 0));
    gF.stamina = 48;
    StepWith(gF, gOpp, kLinkLA);
    EXPECT_EQ(gF.phase, A(12, 0));
    EXPECT_EQ(gF.bufferedLink, 0);
    EXPECT_EQ(gF.stamina, 48);
}

TEST_F(PhaseStepping, KindOneEntryLandsOnGroundButLinkAheadDoesNot) {
    P(A(12, 0)).kind = kKindAttack;
    P(A(12, 0)).dy = -5;
    P(A(12, 1)).kind = kKindStand;
    gF.SetCurrentPhase(A(12, 0));
    StepWith(gF, gOpp, kLinkNone);  // moves to y 285, then enters the kind-1 phase
    EXPECT_EQ(gF.phase, A(12, 1));
    EXPECT_EQ(gF.y, 290);

    // Link 0 of A12.0 leads to A12.1, whose LA link leads to the kind-1 A13.0.
    SetUp();
    gF.SetLink(kStanceA, 12, 1, kStanceA, 13, 0, kLinkLA);
    gF.SetCurrentPhase(A(12, 0));
    gF.y = 250;
    int32_t cue = -1;
    gF.FollowLinkAhead(kLinkLA, &cue);
    EXPECT_EQ(gF.phase, A(13, 0));
    EXPECT_EQ(gF.y, 250);
    EXPECT_EQ(cue, 0);
}

TEST_F(PhaseStepping, FollowLinkAppliesArmCodeCostAndCue) {
    struct Case {
        int32_t arm;
        uint8_t liveBefore;
        uint8_t liveAfter;
    };
    for (const Case c : {Case{kArmKeep, 1, 1}, Case{kArmClear, 1, 0}, Case{kArmSet, 0, 1}}) {
        SetUp();
        P(A(12, 0)).cue = 7;
        P(A(12, 1)).arm = c.arm;
        P(A(12, 1)).kind = kKindAttack;
        gF.SetCost(kStanceA, 12, 1, 1);
        gF.SetCurrentPhase(A(12, 0));
        gF.attackLive = c.liveBefore;
        int32_t cue = 0;
        gF.FollowLink(kLinkNone, &cue);
        EXPECT_EQ(gF.phase, A(12, 1));
        EXPECT_EQ(gF.attackLive, c.liveAfter) << "arm " << c.arm;
        EXPECT_EQ(gF.stamina, 460 - 24);
        EXPECT_EQ(cue, 7);
    }
}

TEST_F(PhaseStepping, SpacingRefusesStepsIntoTheGap) {
    struct Case {
        int32_t player;
        int32_t x;
        int32_t opponentX;
        bool sameStance;
        int32_t dx;  // stored
        int32_t expectedX;
    };
    // clang-format off
    const Case cases[] = {
        {1, 515, 600, true, 10, 515},   // 525 is not below 520
        {1, 505, 600, true, 10, 515},
        {1, 515, 600, false, 10, 525},  // stances differ: the limit is 540
        {1, 530, 600, true, -10, 530},  // 520 is not below 520: no step back inside the gap
        {1, 529, 600, true, -10, 519},
        {2, 685, 600, true, 10, 685},   // mirrored: 675 is not above 680
        {2, 695, 600, true, 10, 685},
        {2, 665, 600, false, 10, 665},  // 655 is not above 660
    };
    // clang-format on
    for (const Case& c : cases) {
        test::SetUpBare(gF, c.player, c.x);
        test::SetUpBare(gOpp, c.player == 1 ? 2 : 1, c.opponentX);
        P(A(0, 0)).dx = c.dx;
        P(A(0, 0)).dy = 3;
        if (!c.sameStance) gOpp.SetCurrentPhase(S(0, 0));
        gF.MoveAndRegen(gOpp);
        EXPECT_EQ(gF.x, c.expectedX) << "player " << c.player << " from " << c.x << " dx " << c.dx;
        EXPECT_EQ(gF.y, 293);  // y moves whether or not x did
    }
}

TEST_F(PhaseStepping, RegenerationOnlyInRestingKindsAndUpToItsCeilings) {
    struct Case {
        int32_t kind;
        int32_t life;
        int32_t ceiling;
        int32_t stamina;
        int32_t expectedLife;
        int32_t expectedStamina;
    };
    const Case cases[] = {
        {kKindStand, 1000, 1004, 400, 1004, 405},
        {kKindGuard, 1000, 2000, 458, 1008, 460},
        {kKindDash, 1000, 2000, 100, 1008, 105},
        {kKindBackStep, 1000, 2000, 100, 1008, 105},
        {kKindAttack, 1000, 2000, 100, 1000, 100},
        {kKindSwitch, 1000, 2000, 100, 1000, 100},
        // A guarded knock-down can leave life above the ceiling: the first
        // resting step brings it down to the ceiling.
        {kKindStand, 1100, 1000, 100, 1000, 105},
        {kKindAttack, 1100, 1000, 100, 1100, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        P(A(0, 0)).kind = c.kind;
        gF.life = c.life;
        gF.lifeCeiling = c.ceiling;
        gF.stamina = c.stamina;
        gF.MoveAndRegen(gOpp);
        EXPECT_EQ(gF.life, c.expectedLife) << "kind " << c.kind;
        EXPECT_EQ(gF.stamina, c.expectedStamina) << "kind " << c.kind;
    }
}

// A12: 15 (2 frames, no quick flags) -> A12.1 next -> ...; LA leads to A13.
class BufferedLink : public PhaseStepping {
protected:
    void BuildAttack(int32_t nextKind) {
        P(A(12, 0)).kind = kKindAttack;
        P(A(12, 0)).frames = 2;
        P(A(12, 1)).kind = nextKind;
        P(A(12, 1)).frames = 2;
        gF.SetLink(kStanceA, 12, 1, kStanceA, 13, 0, kLinkLA);
        P(A(13, 0)).kind = kKindAttack;
        P(A(13, 0)).frames = 2;
        gF.SetCost(kStanceA, 13, 0, 1);
        gF.SetCurrentPhase(A(12, 0));
    }
};

TEST_F(BufferedLink, TakenOnFirstStepOfLaterQuickPhase) {
    BuildAttack(kKindAttack);
    StepWith(gF, gOpp, kLinkLA);  // no LA flag on A12.0: remembered
    EXPECT_EQ(gF.bufferedLink, kLinkLA);
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkNone);  // A12.0 ends
    EXPECT_EQ(gF.phase, A(12, 1));
    EXPECT_EQ(gF.bufferedLink, kLinkLA);
    StepWith(gF, gOpp, kLinkNone);  // first step of A12.1 takes it
    EXPECT_EQ(gF.phase, A(13, 0));
    EXPECT_EQ(gF.tick, 0);
    EXPECT_EQ(gF.bufferedLink, 0);
    EXPECT_EQ(gF.stamina, 460 - 24);
}

TEST_F(BufferedLink, DroppedOnFirstStepOfRecovery) {
    BuildAttack(kKindStand);  // the recovery even carries the LA flag
    StepWith(gF, gOpp, kLinkLA);
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.phase, A(12, 1));
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.bufferedLink, 0);
    EXPECT_EQ(gF.phase, A(12, 1));
}

TEST_F(BufferedLink, GuardIsNeverTakenFromTheBuffer) {
    BuildAttack(kKindAttack);
    gF.SetLink(kStanceA, 12, 1, kStanceA, 1, 0, kLinkGuard);
    StepWith(gF, gOpp, kLinkGuard);
    EXPECT_EQ(gF.bufferedLink, kLinkGuard);
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkNone);  // in A12.1, whose guard link is quick
    EXPECT_EQ(gF.phase, A(12, 1));
    // A remembered guard does not stop the current input from being read.
    StepWith(gF, gOpp, kLinkLA);
    EXPECT_EQ(gF.phase, A(13, 0));
}

TEST_F(PhaseStepping, QuickLinkInRecoveryStartsNextAttackAtOnce) {
    P(A(12, 2)).kind = kKindStand;
    P(A(12, 2)).frames = 3;
    gF.SetLink(kStanceA, 12, 2, kStanceA, 13, 0, kLinkLA);
    P(A(13, 0)).kind = kKindAttack;
    P(A(13, 0)).frames = 2;
    gF.SetCurrentPhase(A(12, 2));
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkLA);  // third step
    EXPECT_EQ(gF.phase, A(13, 0));
    EXPECT_EQ(gF.tick, 0);
    // A13.0 then runs its full frames + 1 steps.
    StepWith(gF, gOpp, kLinkNone);
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.phase, A(13, 0));
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.phase, A(13, 1));
}

TEST_F(PhaseStepping, StandReadsTheLinkOnEveryStep) {
    gF.SetLink(kStanceA, 0, 0, kStanceA, 0, 0, kLinkNone);
    gF.SetLink(kStanceA, 0, 0, kStanceA, 2, 0, kLinkToward);
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.phase, A(0, 0));
    StepWith(gF, gOpp, kLinkToward);
    EXPECT_EQ(gF.phase, A(2, 0));
}

TEST_F(PhaseStepping, UnaffordableFallRepeatsInsteadOfFallingBack) {
    P(A(9, 0)).kind = kKindFall;
    P(A(9, 0)).frames = 1;
    gF.SetCurrentPhase(A(9, 0));
    gF.stamina = 0;
    for (int32_t i = 0; i < 4; ++i) StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.phase, A(9, 0));
    EXPECT_EQ(gF.stamina, 0);
}

TEST_F(PhaseStepping, LinkOutsideTheTableFallsBackToTheStand) {
    P(A(12, 0)).links[kLinkNone] = kPhaseCount;  // a damaged table
    gF.SetCurrentPhase(A(12, 0));
    gF.hitStance = kStanceS;
    int32_t cue = 0;
    gF.FollowLink(kLinkNone, &cue);
    EXPECT_EQ(gF.phase, S(0, 0));
    EXPECT_EQ(gF.stamina, 460);
}

}  // namespace
}  // namespace zuvo
