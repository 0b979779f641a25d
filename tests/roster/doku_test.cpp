// p_doku, CharacterId 6: its set-up, its combos and the link S17.2 takes
// from RA only, its routes between the stances, LA ignored after S17 and the
// stamina its dearest starter needs.
#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "tests/roster/fighter_under_test.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Doku, VitalsGroundLineAndAttackSets) { ExpectVitalsGroundLineAndAttackSets({6, 4600, 410, 5, 12, 20, 12, 19}); }

TEST(Doku, CombosAndTheOneSidedLink) {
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

TEST(DokuStepping, IgnoresLaAfterS17) {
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

TEST(DokuStepping, StanceChangingRoutes) {
    const StanceRoute routes[] = {
        // p_doku: LA in A17's recovery enters S12, which ends in A.
        {6, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 16, 2), kLinkLA}, {P(0, 17, 2), kLinkLA}}, P(0, 0, 0)},
        // p_doku: RA in S14's recovery enters A14; LA from there leads on to A20.
        {6, kStanceS, {{P(1, 0, 0), kLinkLA}, {P(1, 14, 3), kLinkRA}, {P(0, 14, 2), kLinkLA}}, P(0, 0, 0)},
    };
    for (const StanceRoute& r : routes) ExpectStanceRoute(r);
}

TEST(DokuStepping, DearestStarterNeedsStaminaLeftOver) {
    // p_doku's S19 costs 192.
    const DearestStarter cases[] = {
        {6, 192, P(0, 0, 0)},
        {6, 193, P(1, 19, 0)},
    };
    for (const DearestStarter& c : cases) ExpectDearestStarter(c);
}

}  // namespace
}  // namespace zuvo
