// p_mamu, CharacterId 1, stepped by the engine: its combos and the stamina
// they need, the stance changes of A15, A16 and S16, the guard crush of A18
// and the computer's decision at the end of A15's active phase.
#include <gtest/gtest.h>

#include "fighters/attack_resolution.h"
#include "fighters/fighter.h"
#include "game/fighter_pair.h"
#include "tests/fighters/engine_support.h"

namespace zuvo {
namespace {

using test::A;
using test::gDraws;
using test::S;
using test::SeedForDraws;
using test::StepWith;

// Human p_mamu on the left against a passive p_mamu far away on the right.
class Mamu : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetUpReal(gLeft, 1, 1);
        test::SetUpReal(gRight, 1, 2);
        gLeft.hitStance = kStanceA;
        gRight.hitStance = kStanceA;
        gLeft.cpuLevel = 0;
        gRight.cpuLevel = 0;
        gRight.x = 1300;
    }
    // Steps with no input until the fighter is in `target`; false if it
    // never gets there.
    static bool StepUntil(Fighter& f, PhaseRef target, int32_t maxSteps = 40) {
        for (int32_t i = 0; i < maxSteps && f.phase != target; ++i) StepWith(f, gRight, kLinkNone);
        return f.phase == target;
    }
};

TEST_F(Mamu, ComboChainOfQuickLinksPaysEachCost) {
    gLeft.stamina = 300;
    StepWith(gLeft, gRight, kLinkLA);  // stand regenerates 5, then pays 24
    EXPECT_EQ(gLeft.phase, A(12, 0));
    EXPECT_EQ(gLeft.stamina, 300 + 5 - 24);
    ASSERT_TRUE(StepUntil(gLeft, A(12, 2)));
    StepWith(gLeft, gRight, kLinkNone);  // the first step inside the recovery
    const int32_t beforeA13 = gLeft.stamina;
    StepWith(gLeft, gRight, kLinkLA);
    EXPECT_EQ(gLeft.phase, A(13, 0));
    EXPECT_EQ(gLeft.tick, 0);
    EXPECT_EQ(gLeft.stamina, beforeA13 + 5 - 48);
    ASSERT_TRUE(StepUntil(gLeft, A(13, 2)));
    const int32_t beforeA19 = gLeft.stamina;
    StepWith(gLeft, gRight, kLinkRA);
    EXPECT_EQ(gLeft.phase, A(19, 0));
    EXPECT_EQ(gLeft.stamina, beforeA19 + 5 - 96);
}

TEST_F(Mamu, ComboNeedsStaminaLeftAboveZero) {
    gLeft.SetCurrentPhase(A(13, 2));
    gLeft.stamina = 91;  // 96 after regeneration: 96 - 96 is not above 0
    StepWith(gLeft, gRight, kLinkRA);
    EXPECT_EQ(gLeft.phase, A(13, 2));
    EXPECT_EQ(gLeft.bufferedLink, 0);
    gLeft.SetCurrentPhase(A(13, 2));
    gLeft.stamina = 92;
    StepWith(gLeft, gRight, kLinkRA);
    EXPECT_EQ(gLeft.phase, A(19, 0));
    EXPECT_EQ(gLeft.stamina, 1);
}

TEST_F(Mamu, A15RecoveryLeadsIntoStanceS) {
    struct Case {
        int32_t link;
        PhaseRef expected;
    };
    for (const Case c : {Case{kLinkNone, S(0, 0)}, Case{kLinkRA, S(12, 0)}, Case{kLinkLA, A(16, 0)}}) {
        SetUp();
        gLeft.stamina = 300;
        StepWith(gLeft, gRight, kLinkRA);
        EXPECT_EQ(gLeft.phase, A(15, 0));
        EXPECT_EQ(gLeft.stamina, 300 + 5 - 72);
        ASSERT_TRUE(StepUntil(gLeft, A(15, 3)));
        StepWith(gLeft, gRight, c.link);
        if (c.link == kLinkNone) StepUntil(gLeft, c.expected);
        EXPECT_EQ(gLeft.phase, c.expected) << "link " << c.link;
    }
}

TEST_F(Mamu, A16CountsAsStanceSWhenHit) {
    // The right fighter's light, heavy and knock-down hits during A16 send
    // the left one into stance S reactions, and from their stun to S0.0.
    struct Case {
        int32_t hitType;
        PhaseRef reaction;
    };
    for (const Case c : {Case{kHitLight1, S(6, 0)}, Case{kHitHeavy, S(7, 0)}, Case{kHitKnockDown, S(8, 0)}}) {
        SetUp();
        gLeft.SetCurrentPhase(A(16, 1));
        gRight.x = 560;
        gRight.SetCurrentPhase(S(12, 1));
        gRight.SetHitType(kStanceS, 12, 1, c.hitType);
        gRight.attackLive = 1;
        int32_t leftCode = 0;
        int32_t rightCode = 0;
        ResolveAttacks(gLeft, gRight, gDraws, leftCode, rightCode);
        ASSERT_EQ(gLeft.phase, c.reaction) << "type " << c.hitType;
        EXPECT_EQ(gLeft.Current().sheet, 2);
        EXPECT_EQ(gLeft.hitStance, kStanceS);
        gRight.x = 1300;
        for (int32_t i = 0; i < 40 && gLeft.Current().kind != kKindStand; ++i) {
            if (gLeft.Current().kind >= kKindGuardStun && gLeft.Current().kind <= kKindKnockDownStun) {
                gLeft.StepStun();
            } else {
                StepWith(gLeft, gRight, kLinkNone);
            }
        }
        EXPECT_EQ(gLeft.phase, S(0, 0)) << "type " << c.hitType;
    }
}

TEST_F(Mamu, A16RecoveryReturnsToStanceA) {
    struct Case {
        int32_t link;
        PhaseRef expected;
    };
    for (const Case c : {Case{kLinkNone, A(0, 0)}, Case{kLinkLA, A(12, 0)}, Case{kLinkRA, S(13, 0)}}) {
        SetUp();
        gLeft.SetCurrentPhase(A(16, 3));
        StepWith(gLeft, gRight, c.link);
        if (c.link == kLinkNone) StepUntil(gLeft, c.expected);
        EXPECT_EQ(gLeft.phase, c.expected) << "link " << c.link;
    }
}

TEST_F(Mamu, A18CrushesAGuard) {
    gLeft.stamina = 300;
    StepWith(gLeft, gRight, kLinkBoth);
    EXPECT_EQ(gLeft.phase, A(18, 0));
    EXPECT_EQ(gLeft.stamina, 300 + 5 - 144);
    ASSERT_TRUE(StepUntil(gLeft, A(18, 2)));
    EXPECT_EQ(gLeft.Current().damage, 1336);
    EXPECT_EQ(gLeft.attackLive, 1);
    gRight.x = gLeft.x + 100;
    gRight.SetCurrentPhase(A(1, 0));
    int32_t leftCode = 0;
    int32_t rightCode = 0;
    ResolveAttacks(gLeft, gRight, gDraws, leftCode, rightCode);
    EXPECT_EQ(rightCode, kHitCodeCrush);
    EXPECT_EQ(gRight.phase, A(0, 1));
    EXPECT_EQ(gRight.life, 4500 - 1336 / 3);
}

TEST_F(Mamu, S16FromStanceSEndsInStanceA) {
    struct Case {
        int32_t link;
        PhaseRef expected;
    };
    for (const Case c : {Case{kLinkNone, A(0, 0)}, Case{kLinkLA, A(17, 0)}, Case{kLinkRA, A(14, 0)}}) {
        SetUp();
        gLeft.SetCurrentPhase(S(0, 0));
        gLeft.stamina = 300;
        StepWith(gLeft, gRight, kLinkLA);
        EXPECT_EQ(gLeft.phase, S(16, 0));
        EXPECT_EQ(gLeft.stamina, 300 + 5 - 24);
        ASSERT_TRUE(StepUntil(gLeft, S(16, 3)));
        StepWith(gLeft, gRight, c.link);
        if (c.link == kLinkNone) StepUntil(gLeft, c.expected);
        EXPECT_EQ(gLeft.phase, c.expected) << "link " << c.link;
    }
}

TEST_F(Mamu, ComputerDecidesAtTheEndOfA15ActivePhase) {
    // Candidates 6, 7, 6 of the recovery A15.3: A16 or S12, entered at once.
    struct Case {
        int32_t r10;
        PhaseRef expected;
    };
    for (const Case c : {Case{0, A(16, 0)}, Case{5, S(12, 0)}, Case{9, A(16, 0)}}) {
        SetUp();
        gRight.cpuLevel = 2;
        gRight.cpuReserve = 2;
        gRight.SetCurrentPhase(A(15, 0));
        gRight.stamina = 400;
        // Phases without the decision flag just follow link 0.
        for (int32_t i = 0; i < 8; ++i) gRight.Step(gLeft, gDraws);
        ASSERT_EQ(gRight.phase, A(15, 2));
        ASSERT_EQ(gRight.tick, 2);
        SeedForDraws({{10, c.r10}});
        gRight.Step(gLeft, gDraws);
        EXPECT_EQ(gRight.phase, c.expected) << "r10 " << c.r10;
        EXPECT_EQ(gRight.stamina, 400 - gRight.Current().cost);
    }
}

}  // namespace
}  // namespace zuvo
