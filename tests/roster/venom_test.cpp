// p_venom, CharacterId 4: its set-up, the armoured finisher and the
// cross-stance combos, its routes between the stances, the stamina its
// dearest starter needs and the light hit its armour shrugs off.
#include <gtest/gtest.h>

#include <tuple>

#include "fighters/fighter.h"
#include "tests/roster/fighter_under_test.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Venom, VitalsGroundLineAndAttackSets) { ExpectVitalsGroundLineAndAttackSets({4, 4600, 400, 5, 12, 19, 12, 18}); }

TEST(Venom, ArmouredFinisherAndCrossStanceCombos) {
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

TEST(VenomStepping, StanceChangingRoutes) {
    const StanceRoute routes[] = {
        // p_venom: RA in A17's recovery enters stance S's S12.
        {4, kStanceA, {{P(0, 0, 0), kLinkRA}, {P(0, 17, 3), kLinkRA}}, P(1, 0, 0)},
        // p_venom: RA in S13's recovery enters A14, which ends in S.
        {4, kStanceS, {{P(1, 0, 0), kLinkLA}, {P(1, 13, 3), kLinkRA}}, P(1, 0, 0)},
    };
    for (const StanceRoute& r : routes) ExpectStanceRoute(r);
}

TEST(VenomStepping, DearestStarterNeedsStaminaLeftOver) {
    // p_venom's S18 costs 144.
    const DearestStarter cases[] = {
        {4, 144, P(0, 0, 0)},
        {4, 145, P(1, 18, 0)},
    };
    for (const DearestStarter& c : cases) ExpectDearestStarter(c);
}

TEST(VenomStepping, AttacksThatShrugOffSomeHits) {
    const ShrugOff cases[] = {
        {4, P(0, 18, 1), P(0, 12, 1), kHitCodeNone, P(0, 18, 1)},
        {4, P(0, 18, 1), P(0, 13, 1), kHitCodeCounterHeavy, P(0, 7, 0)},
    };
    for (const ShrugOff& c : cases) ExpectShrugOff(c);
}

}  // namespace
}  // namespace zuvo
