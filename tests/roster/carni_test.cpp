// p_carni, CharacterId 7: its vitals and attacks, the stance loops, the free
// lead-in S17 and the pair that follow it, its armour, and the lead-in stepped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/named_phase_checks.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Carni, LoopsCostFreeLeadInAndArmour) {
    SetUpFighter f(7);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {7, 4600, 420, 3, {12, 13, 14, 15, 16, 17, 18}, {12, 13, 14, 15, 16, 17, 18, 19}});

    ExpectRoutes(*f, {
                         // Stance A: LA, RA, LA, RA, then A14 and A15 alternate.
                         {"A0.0", kLinkLA, "A12.0", 24},
                         {"A12.2", kLinkRA, "A13.0", 48},
                         {"A13.2", kLinkLA, "A14.0", 72},
                         {"A14.2", kLinkRA, "A15.0", 72},
                         {"A15.3", kLinkLA, "A14.0", 72},
                         // Stance S loop.
                         {"S0.0", kLinkLA, "S12.0", 48},
                         {"S12.2", kLinkRA, "S14.0", 96},
                         {"S14.2", kLinkLA, "S12.0", 48},
                         // The free lead-in S17 and the pair that follow it and call each other.
                         {"S0.0", kLinkBoth, "S17.0", 0},
                         {"S17.0", kLinkLA, "S18.0", 72},
                         {"S17.0", kLinkRA, "S19.0", 72},
                         {"S17.1", kLinkLA, "S18.0", 72},
                         {"S17.1", kLinkRA, "S19.0", 72},
                         {"S18.3", kLinkRA, "S19.0", 72},
                         {"S18.4", kLinkRA, "S19.0", 72},
                         {"S19.3", kLinkLA, "S18.0", 72},
                         {"S19.4", kLinkLA, "S18.0", 72},
                     });
    ExpectDeadButtons(*f, "A12.2", {kLinkLA}, "A0.0");
    ExpectDeadButtons(*f, "A15.3", {kLinkRA, kLinkBoth}, "A0.0");
    ExpectEnds(*f, {{"S17.1", "S0.0"},
                    {"S18.4", "A0.0"},
                    {"S19.4", "S0.0"},
                    {"S13.3", "S0.0"},
                    // The earlier combo phases keep their chain.
                    {"S17.0", "S17.1"},
                    {"S18.3", "S18.4"},
                    {"S19.3", "S19.4"}});

    // S17 costs nothing, carries explicit zeros and never arms a hit.
    const Phase& lead = f->At(Ref("S17.0"));
    EXPECT_EQ(lead.cost, 0);
    EXPECT_EQ(lead.arm, kArmClear);
    EXPECT_EQ(lead.damage, 40);
    EXPECT_EQ(lead.reachNear, 0);
    EXPECT_EQ(lead.reachFar, 0);
    EXPECT_EQ(f->At(Ref("S17.1")).arm, kArmClear);
    // The computer decides on the phase before the one carrying the combos.
    ExpectPicks(*f, "S17.0", 6, 6, 6);
    ExpectPicks(*f, "S18.3", 7, 7, 7);
    ExpectPicks(*f, "S19.3", 6, 6, 6);

    EXPECT_EQ(KindPhases(*f, kKindArmoredAttack),
              (std::vector<std::string>{"A18.0", "A18.1", "S13.0", "S13.1", "S13.2", "S17.0", "S17.1", "S18.0", "S18.1",
                                        "S18.3", "S18.4", "S19.0", "S19.1", "S19.2", "S19.3", "S19.4"}));
    EXPECT_EQ(KindPhases(*f, kKindTradingAttack), std::vector<std::string>{});
    EXPECT_EQ(f->At(Ref("S13.3")).kind, kKindAttack);
    EXPECT_EQ(CrushPhases(*f), (std::vector<std::string>{"A17.2", "A18.2", "S14.1", "S15.1", "S18.2", "S19.2"}));
    EXPECT_EQ(HitTypePhases(*f, kHitKnockDown), std::vector<std::string>{});

    const Phase& heaviest = f->At(Ref("A18.2"));
    EXPECT_EQ(heaviest.damage, 1048);
    EXPECT_EQ(heaviest.stun, 12);
}

using CarniStepping = SteppedCharacter;

TEST_F(CarniStepping, EntersTheFreeLeadInAndLeavesItAtOnce) {
    Bind(7);
    f().SetCurrentPhase(Ref("S0.0"));
    f().stamina = 200;
    StepWith(kLinkBoth);
    EXPECT_EQ(PhaseName(f().phase), "S17.0");
    EXPECT_EQ(f().stamina, 203);  // the stand's regeneration of 3, nothing paid
    EXPECT_EQ(f().attackLive, 0);
    StepWith(kLinkLA);
    EXPECT_EQ(PhaseName(f().phase), "S18.0");
    EXPECT_EQ(f().stamina, 203 - 72);
}

}  // namespace
}  // namespace zuvo
