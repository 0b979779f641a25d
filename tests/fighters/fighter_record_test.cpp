/*
 * Checks the phase table a fighter carries, the setters that fill it, and the random generator's
 * arithmetic. The record tests share one fighter and read results back from its table, so those
 * that touch the table first call InitMoveTable to restore the defaults.
 */
#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "fighters/random.h"

namespace zuvo {
namespace {

Fighter gF;

TEST(FighterRecord, InitMoveTableDefaults) {
    gF = Fighter{};
    gF.InitMoveTable();
    for (int32_t i = 0; i < kLinkCount; ++i) {
        // Phase 2 leads on to phase 3 of its move, while phase 5 leads back to phase 0.
        EXPECT_EQ(gF.PhaseAt(kStanceA, 3, 2).links[i], MakePhaseRef(kStanceA, 3, 3));
        EXPECT_EQ(gF.PhaseAt(kStanceS, 7, 5).links[i], MakePhaseRef(kStanceS, 7, 0));
    }
    for (int32_t m = 0; m < kMovesPerStance; ++m) {
        for (int32_t p = 0; p < kPhasesPerMove; ++p) {
            const Phase& ph = gF.PhaseAt(kStanceS, m, p);
            EXPECT_EQ(ph.stance, kStanceS);
            EXPECT_EQ(ph.kind, kKindStand);
            EXPECT_EQ(ph.bodyLeft, -40);
            EXPECT_EQ(ph.bodyRight, 40);
            EXPECT_EQ(ph.offsetX, -100);
            EXPECT_EQ(ph.koPicture, 16);
        }
    }
}

TEST(FighterRecord, DrawKeySurvivesInit) {
    gF.InitMoveTable();
    gF.SetDrawKeys(kStanceA, 20, 3);
    gF.InitMoveTable();
    EXPECT_EQ(gF.PhaseAt(kStanceA, 20, 4).drawKey, 3);
}

TEST(FighterRecord, SettersScaleSourceUnits) {
    gF.InitMoveTable();
    // Cost counts 24 a unit, dx 5 and knock 3. Damage has a base of 40 plus 72 a unit, so 3 gives
    // 40 + 216 = 256 and 0 still gives 40.
    gF.SetCost(kStanceA, 12, 0, 2);
    gF.SetDamage(kStanceA, 12, 1, 3, 2);
    gF.SetDamage(kStanceA, 13, 1, 0, 0);
    gF.SetDx(kStanceA, 12, -8, 0, 0, 0, 0, 0);
    gF.SetKnock(kStanceA, 12, 1, 2);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 0).cost, 48);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 1).damage, 256);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 1).stun, 4);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 13, 1).damage, 40);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 0).dx, -40);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 1).knock, 6);
}

TEST(FighterRecord, LinkAllToStandKeepsQuickFlags) {
    gF.InitMoveTable();
    gF.SetLink(kStanceA, 12, 2, kStanceA, 13, 0, kLinkLA);
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 2).quick[1], 1);
    // Only the targets are rewritten; the quick flag raised by SetLink has to outlive them.
    gF.LinkAllToStand(kStanceA, 12, 2, kStanceS);
    for (PhaseRef l : gF.PhaseAt(kStanceA, 12, 2).links) EXPECT_EQ(l, MakePhaseRef(kStanceS, 0, 0));
    EXPECT_EQ(gF.PhaseAt(kStanceA, 12, 2).quick[1], 1);
}

TEST(FighterRecord, SetVitals) {
    gF.SetVitals(4500, 460, 8, 5);
    EXPECT_EQ(gF.life, 4500);
    EXPECT_EQ(gF.lifeCeiling, 4500);
    EXPECT_EQ(gF.maxLife, 4500);
    EXPECT_EQ(gF.stamina, 460);
    EXPECT_EQ(gF.maxStamina, 460);
}

TEST(RandomGenerator, SequenceFromSeedOne) {
    RandomGenerator r;
    // seed 1 -> 22695478 -> bits 16..30
    EXPECT_EQ(r.Next(), static_cast<int32_t>((22695478u >> 16) & 0x7FFF));
    // The state after one draw from seed 1: 1 * 22695477 + 1. The multiplication wraps at 32 bits,
    // as the generator's must.
    uint32_t seed = 22695478u;
    for (int i = 0; i < 100; ++i) {
        seed = seed * 22695477u + 1u;
        EXPECT_EQ(r.Next(), static_cast<int32_t>((seed >> 16) & 0x7FFF));
    }
}

}  // namespace
}  // namespace zuvo
