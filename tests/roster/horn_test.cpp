// p_horn, CharacterId 2: its set-up, the attacks that end on the blow, the
// combo from A15 into A17's phase 1, and those combos stepped.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/fighter_under_test.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Horn, VitalsGroundLineAndAttackSets) { ExpectVitalsGroundLineAndAttackSets({2, 4500, 440, 5, 12, 18, 12, 19}); }

TEST(Horn, AttacksThatEndOnTheBlowAndAComboIntoPhaseOne) {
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

TEST(HornStepping, ComboIntoPhaseOneChargesNothingAndCuesTwice) {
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

TEST(HornStepping, CombosLeaveTheBlowAtOnce) {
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

}  // namespace
}  // namespace zuvo
