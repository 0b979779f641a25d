/*
 * Checks how ResolveAttacks settles two attacks that meet in one frame: which is tested first,
 * whether the other still gets its turn, and which code the struck fighter receives. The fixture
 * puts both fighters into the same attack; a test then changes position, reach, life or kind,
 * calls Resolve and reads the codes, the fighters and the draw seed. All of that is global state,
 * so loops call SetUp again before each case. The test of defender kinds calls the two one-sided
 * functions directly instead.
 */
#include <gtest/gtest.h>

#include "fighters/attack_resolution.h"
#include "fighters/fighter.h"
#include "fighters/random.h"
#include "game/fighter_pair.h"
#include "tests/fighters/engine_support.h"

namespace zuvo {
namespace {

using test::A;
using test::gDraws;

// The two codes the resolution writes: the left player's and the right one's.
struct HitCodes {
    // Set by a hit the left fighter takes, so it reports the right fighter's attack; rightHitCode
    // is the mirror image.
    int32_t leftHitCode;
    int32_t rightHitCode;
};
HitCodes gCodes;

// Both fighters in a live kind-15 attack A12.1 of heavy hit type, reach
// near 30, far as the test sets it.
class AttackResolution : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetUpBare(gLeft, 1, 500);
        test::SetUpBare(gRight, 2, 580);
        Arm(gLeft, 70);
        Arm(gRight, 70);
        gCodes.leftHitCode = 0;
        gCodes.rightHitCode = 0;
    }
    // Overwrites the fighter's A12.1 data and makes that phase current, so a later call replaces
    // the reach, hit type and kind of an earlier one. Arguments left out go back to a heavy hit of
    // kind 15.
    static void Arm(Fighter& f, int32_t reachFar, int32_t hitType = kHitHeavy, int32_t kind = kKindAttack) {
        f.At(A(12, 1)).kind = kind;
        f.SetReach(kStanceA, 12, 1, 30, reachFar);
        f.SetDamage(kStanceA, 12, 1, 3, 2);
        f.SetHitType(kStanceA, 12, 1, hitType);
        f.SetCurrentPhase(A(12, 1));
        f.attackLive = 1;
    }
    // Clears both codes first, so that a hit from an earlier call can't pass for one of this call.
    static void Resolve() {
        gCodes.leftHitCode = 0;
        gCodes.rightHitCode = 0;
        ResolveAttacks(gLeft, gRight, gDraws, gCodes.leftHitCode, gCodes.rightHitCode);
    }
};

// Who was hit in a trade where both attacks would land.
enum Winner { kLeftStruck, kRightStruck };

// The winner is the fighter who landed the blow: a nonzero right code means the left one struck.
// EXPECT_NE doesn't stop the test, so a value comes back even when both codes or neither are set.
Winner WhoStruckFirst() {
    const bool rightHit = gCodes.rightHitCode != 0;
    const bool leftHit = gCodes.leftHitCode != 0;
    EXPECT_NE(rightHit, leftHit) << "exactly one attack lands in such a trade";
    return rightHit ? kLeftStruck : kRightStruck;
}

TEST_F(AttackResolution, TradeOrderByDistanceReachAndLife) {
    struct Case {
        const char* what;
        int32_t rightX;
        int32_t leftReach;
        int32_t rightReach;
        int32_t leftLife;
        int32_t rightLife;
        Winner first;
    };
    // The left fighter stands at 500, so x 580 is 80 apart and 581 is 81. The first four rows set
    // reach against life, so that the wrong rule would pick the other winner: in the third, life
    // 900 favours the left but reach 90 beats 70.
    const Case cases[] = {
        {"80 apart: life decides", 580, 70, 90, 900, 800, kLeftStruck},
        {"80 apart: life decides, right", 580, 90, 70, 800, 900, kRightStruck},
        {"81 apart: reach decides", 581, 70, 90, 900, 800, kRightStruck},
        {"200 apart: longer reach first", 700, 190, 170, 800, 900, kLeftStruck},
        {"equal reach: more life first", 581, 90, 90, 900, 800, kLeftStruck},
    };
    for (const Case& c : cases) {
        SetUp();
        gRight.x = c.rightX;
        Arm(gLeft, c.leftReach);
        Arm(gRight, c.rightReach);
        gLeft.life = c.leftLife;
        gRight.life = c.rightLife;
        const uint32_t seed = gDraws.seed;
        Resolve();
        EXPECT_EQ(WhoStruckFirst(), c.first) << c.what;
        EXPECT_EQ(gDraws.seed, seed) << c.what << ": no draw without a tie";
        // The struck fighter's attack was not tested: still live.
        Fighter& struck = c.first == kLeftStruck ? gRight : gLeft;
        EXPECT_EQ(struck.attackLive, 1) << c.what;
    }
}

TEST_F(AttackResolution, FullTieConsumesOneDrawThatPicksTheOrder) {
    // Equal life (and, apart, equal reach): draw r := rand() % 10; 0-4 the
    // left goes first, 5-9 the right.
    struct Case {
        int32_t draw;
        Winner first;
    };
    // The draws are the two ends of each half, 0 and 4, then 5 and 9. SetUp leaves reach and life
    // equal, so both distances end in a tie.
    for (const Case c : {Case{0, kLeftStruck}, Case{4, kLeftStruck}, Case{5, kRightStruck}, Case{9, kRightStruck}}) {
        for (const int32_t rightX : {580, 581}) {  // close and far orderings
            SetUp();
            gRight.x = rightX;
            test::SeedForDraws({{10, c.draw}});
            // Stepping a copy gives the seed that exactly one draw must leave, without using up a
            // draw of gDraws itself.
            RandomGenerator expected = gDraws;
            expected.Next();
            Resolve();
            EXPECT_EQ(gDraws.seed, expected.seed) << "draw " << c.draw << ": one draw";
            EXPECT_EQ(WhoStruckFirst(), c.first) << "draw " << c.draw << " at x " << rightX;
        }
    }
}

TEST_F(AttackResolution, SecondAttackRunsWhenTheFirstDidNothing) {
    // Left goes first (more life) with a light hit on a kind-16 attacker:
    // spent, code 0, so the right attack is tested in the same frame.
    Arm(gLeft, 70, kHitLight1);
    Arm(gRight, 70, kHitHeavy, kKindArmoredAttack);
    gLeft.life = 900;
    gRight.life = 800;
    Resolve();
    EXPECT_EQ(gCodes.rightHitCode, kHitCodeNone);
    EXPECT_EQ(gRight.life, 800);
    EXPECT_EQ(gLeft.attackLive, 0);
    // The left fighter's attack is spent, but its phase is still of kind kKindAttack, so the heavy
    // hit on it counts as a counter.
    EXPECT_EQ(gCodes.leftHitCode, kHitCodeCounterHeavy);

    // The first attack misses outright: the same.
    SetUp();
    gLeft.SetReach(kStanceA, 12, 1, 30, 40);  // far end 540, outside (540, 620)
    gLeft.life = 900;
    gRight.life = 800;
    Resolve();
    EXPECT_EQ(gCodes.rightHitCode, kHitCodeNone);
    // A miss leaves the attack live, unlike the light hit above, which was spent without effect.
    EXPECT_EQ(gLeft.attackLive, 1);
    EXPECT_EQ(gCodes.leftHitCode, kHitCodeCounterHeavy);
}

TEST_F(AttackResolution, SingleLiveAttackIsTestedAlone) {
    gRight.attackLive = 0;
    gRight.At(A(12, 1)).kind = kKindStand;
    Resolve();
    EXPECT_EQ(gCodes.rightHitCode, kHitCodeHeavy);
    EXPECT_EQ(gCodes.leftHitCode, kHitCodeNone);

    SetUp();
    // Only the flag is cleared here, and the phase keeps its attack kind, hence the counter code
    // below. The first half also changed the kind to kKindStand and got the plain heavy code.
    gLeft.attackLive = 0;
    gRight.x = 700;  // far ordering; right reach 170 reaches the left fighter
    Arm(gRight, 170);
    Resolve();
    EXPECT_EQ(gCodes.leftHitCode, kHitCodeCounterHeavy);
    EXPECT_EQ(gCodes.rightHitCode, kHitCodeNone);
}

TEST_F(AttackResolution, DefenderKindChoosesTheOutcome) {
    // With a heavy hit: guarding 8, counter 5, plain 2, not hittable 0.
    struct Case {
        int32_t kind;
        int32_t code;
    };
    // A dash is countered like an attack, while a back step takes the plain code. The last two
    // rows are bare numbers instead of named kinds and must behave like kKindFiller.
    const Case cases[] = {
        {kKindFiller, 0},
        {kKindStand, 2},
        {kKindSwitch, 2},
        {kKindGuard, 8},
        {kKindLightReaction, 2},
        {kKindHeavyReaction, 2},
        {kKindKnockDownReaction, 2},
        {kKindGuardStun, 8},
        {kKindLightStun, 2},
        {kKindHeavyStun, 2},
        {kKindKnockDownStun, 2},
        {kKindFall, 2},
        {kKindStagger, 2},
        {kKindDash, 5},
        {kKindBackStep, 2},
        {kKindAttack, 5},
        {kKindArmoredAttack, 5},
        {kKindTradingAttack, 5},
        {kKindVictory, 2},
        {19, 0},
        {-1, 0},
    };
    for (const Case& c : cases) {
        for (const bool leftAttacks : {true, false}) {
            SetUp();
            Fighter& defender = leftAttacks ? gRight : gLeft;
            defender.attackLive = 0;
            defender.At(A(12, 1)).kind = c.kind;
            const int32_t code = leftAttacks ? TestLeftHitsRight(gLeft, gRight) : TestRightHitsLeft(gLeft, gRight);
            EXPECT_EQ(code, c.code) << "kind " << c.kind << (leftAttacks ? " left attacks" : " right attacks");
            Fighter& attacker = leftAttacks ? gLeft : gRight;
            // Code 0 here means the defender couldn't be hit, which keeps the attack live. It
            // isn't so for each code 0: a light hit on an armored attacker gives 0 too, yet is
            // spent.
            EXPECT_EQ(attacker.attackLive, c.code == 0 ? 1 : 0) << "kind " << c.kind;
        }
    }
}

TEST_F(AttackResolution, LyingDefenderCannotBeHitAndTheAttackStaysLive) {
    gRight.attackLive = 0;
    gRight.At(A(12, 1)).kind = kKindFiller;
    Resolve();
    EXPECT_EQ(gCodes.rightHitCode, 0);
    EXPECT_EQ(gLeft.attackLive, 1);
    EXPECT_EQ(gRight.life, 4500);
}

TEST_F(AttackResolution, ArmoredDefenderOnlyFeelsHeavyAndKnockDownHits) {
    struct Case {
        int32_t hitType;
        int32_t code;
    };
    for (const Case c : {Case{kHitLight2, 0}, Case{kHitHeavy, 5}, Case{kHitKnockDown, 6}}) {
        SetUp();
        Arm(gLeft, 70, c.hitType);
        gRight.attackLive = 0;
        gRight.At(A(12, 1)).kind = kKindArmoredAttack;
        Resolve();
        EXPECT_EQ(gCodes.rightHitCode, c.code) << "type " << c.hitType;
        // Compares two truths, not amounts: the light hit must leave life at 4500, and the other
        // two must lower it by some amount.
        EXPECT_EQ(gRight.life < 4500, c.code != 0) << "type " << c.hitType;
    }
}

}  // namespace
}  // namespace zuvo
