// p_hyou, CharacterId 3: its set-up, LA+RA from stance A into stance S, and
// its routes between the stances.
#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "tests/roster/fighter_under_test.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Hyou, VitalsGroundLineAndAttackSets) { ExpectVitalsGroundLineAndAttackSets({3, 4400, 420, 5, 12, 19, 12, 19}); }

TEST(Hyou, OpensStanceSFromStanceA) {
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

TEST(HyouStepping, StanceChangingRoutes) {
    const StanceRoute routes[] = {
        // p_hyou: LA+RA from stance A opens stance S's S18, which stays in S.
        {3, kStanceA, {{P(0, 0, 0), kLinkBoth}}, P(1, 0, 0)},
        // p_hyou: A19 lands in S, and its recovery leads on into S12.
        {3, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 19, 3), kLinkLA}}, P(1, 0, 0)},
    };
    for (const StanceRoute& r : routes) ExpectStanceRoute(r);
}

}  // namespace
}  // namespace zuvo
