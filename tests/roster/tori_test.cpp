// p_tori, CharacterId 5: its set-up, the rising attacks and late combos, LA
// buffered through the rising attack, its routes between the stances and the
// knock-down hit its trading attack shrugs off.
#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "tests/roster/fighter_under_test.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Tori, VitalsGroundLineAndAttackSets) { ExpectVitalsGroundLineAndAttackSets({5, 4400, 450, 5, 12, 19, 12, 19}); }

TEST(Tori, RisingAttacksAndLateCombos) {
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

TEST(ToriStepping, BuffersLaThroughTheRisingAttack) {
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

TEST(ToriStepping, StanceChangingRoutes) {
    const StanceRoute routes[] = {
        // p_tori: A18's recovery leads into stance S.
        {5, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 18, 3), kLinkRA}}, P(1, 0, 0)},
        // p_tori: LA in S15's trailing attack phase enters A17, which ends in A.
        {5, kStanceS, {{P(1, 0, 0), kLinkLA}, {P(1, 14, 3), kLinkRA}, {P(1, 15, 3), kLinkLA}}, P(0, 0, 0)},
    };
    for (const StanceRoute& r : routes) ExpectStanceRoute(r);
}

TEST(ToriStepping, AttacksThatShrugOffSomeHits) {
    const ShrugOff cases[] = {
        {5, P(0, 14, 2), P(0, 15, 2), kHitCodeNone, P(0, 14, 2)},
        {5, P(0, 14, 2), P(0, 12, 1), kHitCodeCounterLight, P(0, 6, 0)},
    };
    for (const ShrugOff& c : cases) ExpectShrugOff(c);
}

}  // namespace
}  // namespace zuvo
