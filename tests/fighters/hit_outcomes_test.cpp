/*
 * Lands a prepared attack on a prepared defender and checks the damage, reaction and code of each
 * outcome, then how stun runs out. Arm sets the hit type, PutDefender the defender's phase, and
 * RunOutcome picks the resolution to call. StepStun then pushes the defender back and ends in a
 * stand or a fall. Both fighters are shared globals that a hit changes, so loops over cases set
 * them up again on each pass.
 */
#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "tests/fighters/engine_support.h"

namespace zuvo {
namespace {

using test::A;
using test::S;

Fighter gAtk;
Fighter gDef;

// Attacker in A12.1 (kind 15, live) with damage 3 / stun 2 (stored D 256,
// S 4) and knockback 2 (K 6), reach 30/70, facing a defender 100 away.
class HitOutcomes : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetUpBare(gAtk, 1, 500);
        test::SetUpBare(gDef, 2, 600);
        Phase& a = gAtk.At(A(12, 1));
        a.kind = kKindAttack;
        gAtk.SetReach(kStanceA, 12, 1, 30, 70);
        gAtk.SetDamage(kStanceA, 12, 1, 3, 2);
        gAtk.SetKnock(kStanceA, 12, 1, 2);
        gAtk.SetCurrentPhase(A(12, 1));
        gAtk.attackLive = 1;
        // Off the ground line and in mid-phase, so that the outcome table can see a hit put y back
        // to 290 and tick back to 0.
        gDef.y = 270;
        gDef.tick = 3;
    }
    // Writes to A12.1, the phase SetUp leaves the attacker in, so it takes effect at once.
    void Arm(int32_t hitType, int32_t crush = 0) {
        gAtk.SetHitType(kStanceA, 12, 1, hitType);
        gAtk.SetCrush(kStanceA, 12, 1, crush);
    }
    // Only the kind changes; the body stays at the default -40/40, which keeps the defender within
    // reach.
    void PutDefender(int32_t kind) {
        gDef.At(A(13, 0)).kind = kind;
        gDef.SetCurrentPhase(A(13, 0));
    }
};

// An end counts only strictly inside the body, and a body lying wholly between the two ends is
// missed. Player 1 reaches to the right and player 2 to the left, so reach 30/70 from 900 gives
// the ends 870 and 830.
TEST_F(HitOutcomes, HitTestChecksOnlyTheTwoEnds) {
    struct Case {
        int32_t player;
        int32_t x;
        int32_t reachNear;
        int32_t reachFar;
        int32_t defenderX;
        int32_t expected;
    };
    const Case cases[] = {
        {1, 500, 30, 70, 600, 1},   // far end 570 inside (560, 640)
        {1, 500, 20, 60, 600, 0},   // far end 560 on the boundary
        {1, 500, 0, 200, 600, 0},   // ends 500 and 700 straddle the body
        {1, 500, 70, 120, 600, 1},  // near end 570 inside
        {2, 900, 30, 70, 800, 1},   // ends 830 and 870 against (760, 840)
        {2, 900, 20, 60, 800, 0},   // 840 on the boundary
        {3, 500, 30, 70, 600, 0},   // no side, no hit
    };
    for (const Case& c : cases) {
        test::SetUpBare(gAtk, c.player, c.x);
        // SetUpBare has put the attacker in A0.0, so the reach goes there and not on A12.1.
        gAtk.SetReach(kStanceA, 0, 0, c.reachNear, c.reachFar);
        EXPECT_EQ(gAtk.HitTest(-40, 40, c.defenderX), c.expected)
            << "player " << c.player << " reach " << c.reachNear << "/" << c.reachFar;
    }
}

// A refused hit must not spend the attack: the live flag stays as it was, so the same phase can
// still connect on a later frame. In the last case the far end 570 falls short of a body that
// starts at 660.
TEST_F(HitOutcomes, GateLeavesEverythingUntouched) {
    struct Case {
        const char* what;
        int32_t kind;
        uint8_t live;
        int32_t reachNear;
        int32_t reachFar;
        int32_t defenderX;
    };
    const Case cases[] = {
        {"reach ends summing to 0", kKindAttack, 1, -30, 30, 600},
        {"attack not live", kKindAttack, 0, 30, 70, 600},
        {"not an attack kind", kKindStand, 1, 30, 70, 600},
        {"out of reach", kKindAttack, 1, 30, 70, 700},
    };
    for (const Case& c : cases) {
        SetUp();
        Arm(kHitLight1);
        gAtk.At(A(12, 1)).kind = c.kind;
        gAtk.attackLive = c.live;
        gAtk.SetReach(kStanceA, 12, 1, c.reachNear, c.reachFar);
        gDef.x = c.defenderX;
        // A full copy taken before the call, so the checks compare against whatever the set-up
        // left.
        const Fighter before = gDef;
        EXPECT_EQ(gAtk.HitPlain(gDef), 0) << c.what;
        EXPECT_EQ(gAtk.attackLive, c.live) << c.what;
        EXPECT_EQ(gAtk.hitScratch, 0) << c.what;
        EXPECT_EQ(gDef.life, before.life) << c.what;
        EXPECT_EQ(gDef.phase, before.phase) << c.what;
        EXPECT_EQ(gDef.tick, before.tick) << c.what;
    }
}

enum Op { kGuarding, kPlain, kArmored, kCounter, kAttacking };

// Every enumerator returns from the switch, so -1 is left for a value outside the enum and matches
// no expected code by design of the table.
int32_t RunOutcome(Op op) {
    switch (op) {
        case kGuarding: return gAtk.HitGuarding(gDef);
        case kPlain: return gAtk.HitPlain(gDef);
        case kArmored: return gAtk.HitArmored(gDef);
        case kCounter: return gAtk.HitCounter(gDef);
        case kAttacking: return gAtk.HitAttacking(gDef);
    }
    return -1;
}

constexpr int32_t kUnchanged = -1;

// D 256, S 4, K 6: D/3 85, 2D/9 56, 2D/3 170, D/5 51, D/15 17, 13D/10 332.
TEST_F(HitOutcomes, OutcomeTables) {
    struct Case {
        Op op;
        int32_t defenderKind;
        int32_t hitType;
        int32_t crush;
        int32_t lifeLoss;
        int32_t ceilingLoss;
        int32_t stun;
        int32_t knock;
        PhaseRef reaction;  // kUnchanged: the defender keeps its phase
        int32_t code;
    };
    // Divisions drop the remainder: 2 * 256 / 9 is 56 and 13 * 256 / 10 is 332. A guarded
    // knock-down costs more ceiling than life, leaving life 4444 above a ceiling of 4330. Crush
    // changes only the reaction and code of a guarded light or heavy hit; a guarded knock-down and
    // the plain heavy hit ignore it. The unknown type 7 still costs life but brings no reaction
    // and no code, and against a trading attack it leaves the ceiling alone.
    const Case cases[] = {
        {kGuarding, kKindGuard, kHitKnockDown, 0, 56, 170, 4, 6, A(8, 0), kHitCodeKnockDown},
        {kGuarding, kKindGuard, kHitKnockDown, 1, 56, 170, 4, 6, A(8, 0), kHitCodeKnockDown},
        {kGuarding, kKindGuard, kHitHeavy, 1, 85, 56, 1, 2, A(0, 1), kHitCodeCrush},
        {kGuarding, kKindGuardStun, kHitLight2, 1, 85, 17, 1, 2, A(0, 1), kHitCodeCrush},
        {kGuarding, kKindGuard, kHitHeavy, 0, 85, 56, 1, 2, A(1, 1), kHitCodeGuard},
        {kGuarding, kKindGuard, kHitLight1, 0, 85, 17, 1, 2, A(1, 1), kHitCodeGuard},
        {kPlain, kKindStand, kHitLight1, 0, 256, 51, 4, 6, A(6, 0), kHitCodeLight},
        {kPlain, kKindStand, kHitLight2, 0, 256, 51, 4, 6, A(6, 2), kHitCodeLight},
        {kPlain, kKindBackStep, kHitLight3, 0, 256, 51, 4, 6, A(6, 4), kHitCodeLight},
        {kPlain, kKindStand, kHitHeavy, 1, 256, 170, 4, 6, A(7, 0), kHitCodeHeavy},
        {kPlain, kKindStand, kHitKnockDown, 0, 85, 56, 4, 6, A(8, 0), kHitCodeKnockDown},
        {kPlain, kKindStand, 7, 0, 256, 51, 4, 6, kUnchanged, kHitCodeNone},
        {kArmored, kKindArmoredAttack, kHitHeavy, 0, 332, 256, 4, 6, A(7, 0), kHitCodeCounterHeavy},
        {kArmored, kKindArmoredAttack, kHitKnockDown, 0, 256, 170, 4, 6, A(8, 0), kHitCodeCounterKnockDown},
        {kCounter, kKindDash, kHitLight1, 0, 332, 85, 4, 6, A(6, 0), kHitCodeCounterLight},
        {kCounter, kKindAttack, kHitLight3, 0, 332, 85, 4, 6, A(6, 4), kHitCodeCounterLight},
        {kCounter, kKindAttack, kHitHeavy, 0, 332, 256, 4, 6, A(7, 0), kHitCodeCounterHeavy},
        {kCounter, kKindDash, kHitKnockDown, 0, 256, 170, 4, 6, A(8, 0), kHitCodeCounterKnockDown},
        {kCounter, kKindAttack, 7, 0, 332, 85, 4, 6, kUnchanged, kHitCodeNone},
        {kAttacking, kKindTradingAttack, kHitLight2, 0, 332, 85, 4, 6, A(6, 2), kHitCodeCounterLight},
        {kAttacking, kKindTradingAttack, kHitHeavy, 0, 332, 256, 4, 6, A(7, 0), kHitCodeCounterHeavy},
        {kAttacking, kKindTradingAttack, 7, 0, 332, 0, 4, 6, kUnchanged, kHitCodeNone},
    };
    for (const Case& c : cases) {
        SetUp();
        Arm(c.hitType, c.crush);
        PutDefender(c.defenderKind);
        const int32_t code = RunOutcome(c.op);
        const std::string what = "op " + std::to_string(c.op) + " type " + std::to_string(c.hitType);
        EXPECT_EQ(code, c.code) << what;
        EXPECT_EQ(4500 - gDef.life, c.lifeLoss) << what;
        EXPECT_EQ(4500 - gDef.lifeCeiling, c.ceilingLoss) << what;
        EXPECT_EQ(gDef.stunFrames, c.stun) << what;
        EXPECT_EQ(gDef.knockback, c.knock) << what;
        // The marker stands for A13.0, the phase PutDefender chose.
        EXPECT_EQ(gDef.phase, c.reaction == kUnchanged ? A(13, 0) : c.reaction) << what;
        // Both are reset even in the rows where the defender keeps its phase.
        EXPECT_EQ(gDef.tick, 0) << what;
        EXPECT_EQ(gDef.y, 290) << what;
        EXPECT_EQ(gAtk.attackLive, 0) << what;  // spent
        EXPECT_EQ(gAtk.hitScratch, 0) << what;
    }
}

// An armored attack ignores light hits, and a trading attack ignores a knock-down. The attacker
// still loses its live flag, although the returned code is the same as for a miss.
TEST_F(HitOutcomes, ShruggedOffHitsAreSpentWithoutEffect) {
    struct Case {
        Op op;
        int32_t defenderKind;
        int32_t hitType;
    };
    const Case cases[] = {
        {kArmored, kKindArmoredAttack, kHitLight1},
        {kArmored, kKindArmoredAttack, kHitLight3},
        {kAttacking, kKindTradingAttack, kHitKnockDown},
    };
    for (const Case& c : cases) {
        SetUp();
        Arm(c.hitType);
        PutDefender(c.defenderKind);
        const Fighter before = gDef;
        EXPECT_EQ(RunOutcome(c.op), kHitCodeNone);
        EXPECT_EQ(gDef.life, before.life);
        EXPECT_EQ(gDef.lifeCeiling, before.lifeCeiling);
        EXPECT_EQ(gDef.phase, before.phase);
        EXPECT_EQ(gDef.tick, before.tick);
        EXPECT_EQ(gAtk.attackLive, 0);
        // The spent attack cannot land again in this phase.
        gDef.At(A(13, 0)).kind = kKindStand;
        // The defender is now in a plain stand and still within reach, so the spent flag is what
        // refuses this hit.
        EXPECT_EQ(gAtk.HitPlain(gDef), kHitCodeNone);
        EXPECT_EQ(gDef.life, before.life);
    }
}

// The reaction's stance comes from the stance field of the defender's phase, not from the half of
// the table the phase sits in. The hit records it in hitStance, which later picks the stand to
// return to.
TEST_F(HitOutcomes, DefenderCountingAsStanceSReactsAndRecoversInStanceS) {
    Arm(kHitHeavy);
    PutDefender(kKindAttack);
    gDef.At(A(13, 0)).stance = kStanceS;  // an A-table phase counting as S
    gDef.At(S(7, 0)).kind = kKindHeavyReaction;
    // Without a stun kind here StepStun would do nothing, and the loop below would never leave
    // S7.1.
    gDef.At(S(7, 1)).kind = kKindHeavyStun;
    EXPECT_EQ(gAtk.HitCounter(gDef), kHitCodeCounterHeavy);
    EXPECT_EQ(gDef.hitStance, kStanceS);
    EXPECT_EQ(gDef.phase, S(7, 0));
    gDef.SetCurrentPhase(S(7, 1));
    gDef.tick = 0;
    while (gDef.StepStun() == 0 && gDef.phase == S(7, 1)) {
    }
    EXPECT_EQ(gDef.phase, S(0, 0));
}

// Stun lasts stunFrames + 1 steps, and the defender is pushed on each of them up to the sixth.
// With stun 4 and knockback 3, player 1 moves on all 5 steps, from 700 to 685. With stun 10 it
// leaves on step 11 but stops moving after 6, at 682. Even stun 0 gives one push.
TEST_F(HitOutcomes, StunPushesOnItsFirstSixStepsThenReturnsToTheStand) {
    struct Case {
        int32_t player;
        int32_t stunFrames;
        int32_t pushedSteps;
        int32_t backOnStep;
    };
    const Case cases[] = {{1, 4, 5, 5}, {1, 10, 6, 11}, {2, 10, 6, 11}, {1, 0, 1, 1}};
    for (const Case& c : cases) {
        test::SetUpBare(gDef, c.player, 700);
        gDef.At(A(6, 1)).kind = kKindLightStun;
        gDef.SetCurrentPhase(A(6, 1));
        gDef.stunFrames = c.stunFrames;
        gDef.knockback = 3;
        gDef.attackLive = 1;
        int32_t step = 0;
        // The bound of 100 keeps a stun that never ends from hanging the test.
        while (gDef.phase == A(6, 1) && step < 100) {
            EXPECT_EQ(gDef.StepStun(), 0);
            ++step;
        }
        // Player 1 is pushed to the left and player 2 to the right, away from the opponent each
        // one faces.
        const int32_t away = c.player == 1 ? -1 : 1;
        EXPECT_EQ(step, c.backOnStep) << "stun " << c.stunFrames;
        EXPECT_EQ(gDef.x, 700 + away * 3 * c.pushedSteps) << "stun " << c.stunFrames;
        EXPECT_EQ(gDef.phase, A(0, 0));
        EXPECT_EQ(gDef.tick, 0);
        EXPECT_EQ(gDef.attackLive, 0);
    }
}

TEST_F(HitOutcomes, CounteredAttackIsSpentOnceTheStunEnds) {
    // A hit spends only the attacker's flag: the defender, countered in its
    // own live attack, is still marked live through the reaction and stun.
    Arm(kHitHeavy);
    PutDefender(kKindAttack);
    gDef.attackLive = 1;
    ASSERT_EQ(gAtk.HitCounter(gDef), kHitCodeCounterHeavy);
    ASSERT_EQ(gDef.phase, A(7, 0));
    EXPECT_EQ(gDef.attackLive, 1);
    gDef.At(A(7, 1)).kind = kKindHeavyStun;
    gDef.SetCurrentPhase(A(7, 1));
    // The loop starts in the stun phase directly, since StepStun does not act on the reaction
    // phase before it.
    for (int32_t step = 0; step < 100 && gDef.phase == A(7, 1); ++step) ASSERT_EQ(gDef.StepStun(), 0);
    ASSERT_EQ(gDef.phase, A(0, 0));
    EXPECT_EQ(gDef.attackLive, 0);
    // So an attack entered from the stand through a phase that keeps the
    // flag as it finds it strikes with nothing.
    gDef.At(A(14, 0)).kind = kKindAttack;
    // With kArmSet the link would make the attack live again, and the check below would no longer
    // show the flag cleared by the stun.
    gDef.At(A(14, 0)).arm = kArmKeep;
    gDef.SetReach(kStanceA, 14, 0, 30, 70);
    gDef.SetDamage(kStanceA, 14, 0, 3, 2);
    gDef.SetHitType(kStanceA, 14, 0, kHitHeavy);
    gDef.At(A(0, 0)).links[kLinkLA] = A(14, 0);
    gDef.FollowLink(kLinkLA, nullptr);
    ASSERT_EQ(gDef.phase, A(14, 0));
    gAtk.SetCurrentPhase(A(0, 0));
    // The near end lies 30 in front of the striker and the target's body spans 10 to 90 in front
    // of it, so distance cannot explain the miss.
    gAtk.x = gDef.x - 50;  // the near end of the reach inside its body
    EXPECT_EQ(gDef.HitPlain(gAtk), kHitCodeNone);
    EXPECT_EQ(gAtk.life, 4500);
}

// Death is decided when the stun runs out, not when the hit lands, and life of exactly 0 counts.
// All four kinds are placed in the same S7.1, so the phase's kind selects the fall move, not its
// move number. Guard stun and light stun share one fall.
TEST_F(HitOutcomes, LethalStunStartsTheFallOfItsKind) {
    struct Case {
        int32_t kind;
        int32_t life;
        int32_t fallMove;
    };
    const Case cases[] = {
        {kKindGuardStun, 0, kMoveFallA},
        {kKindLightStun, -5, kMoveFallA},
        {kKindHeavyStun, 0, kMoveFallB},
        {kKindKnockDownStun, -300, kMoveFallC},
    };
    for (const Case& c : cases) {
        test::SetUpBare(gDef, 2, 700);
        gDef.At(S(7, 1)).kind = c.kind;
        gDef.SetCurrentPhase(S(7, 1));
        // Set by hand because no hit was landed here; it selects the S table for the fall.
        gDef.hitStance = kStanceS;
        gDef.life = c.life;
        gDef.stunFrames = 2;
        gDef.attackLive = 1;
        EXPECT_EQ(gDef.StepStun(), 0);
        EXPECT_EQ(gDef.StepStun(), 0);
        // Stun 2 ends on the third step, and the return value 1 reports that a fall has begun. The
        // fall is entered with tick 1, where a return to the stand leaves 0.
        EXPECT_EQ(gDef.StepStun(), 1) << "kind " << c.kind;
        EXPECT_EQ(gDef.phase, S(c.fallMove, 0)) << "kind " << c.kind;
        EXPECT_EQ(gDef.tick, 1);
        EXPECT_EQ(gDef.attackLive, 0);
    }
}

TEST_F(HitOutcomes, StepStunIgnoresFightersOutOfStun) {
    for (const int32_t kind : {kKindStand, kKindKnockDownReaction, kKindFall}) {
        test::SetUpBare(gDef, 1, 700);
        gDef.At(A(0, 0)).kind = kind;
        // A nonzero knockback, so that a wrongly applied push would show in x.
        gDef.knockback = 5;
        const Fighter before = gDef;
        EXPECT_EQ(gDef.StepStun(), 0);
        EXPECT_EQ(gDef.x, before.x);
        EXPECT_EQ(gDef.tick, before.tick);
        EXPECT_EQ(gDef.phase, before.phase);
    }
}

}  // namespace
}  // namespace zuvo
