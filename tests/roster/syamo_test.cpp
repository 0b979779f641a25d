// p_syamo, CharacterId 10: its vitals and attacks, the stance-S dash that
// takes the starters on half its phases, and the routes between the stances.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/named_phase_checks.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

// Pins down character 10's move table, first as data and then in motion. The first test looks
// phases up by name and compares their links, ends and hit values with literal expectations; the
// second steps a bound fighter with one link at a time and reads where it lands. Both cover one
// rule from two sides: in stance S the dash accepts an attack on phases 2 and 4, while on 1 and 3
// the attack links merely lead to the next phase.
TEST(Syamo, HalfDashStartersAndStanceChangingRoutes) {
    SetUpFighter f(10);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {10, 3800, 360, 5, {12, 13, 14, 15, 16, 17, 18, 19, 20}, {12, 13, 14, 15, 16, 17}});

    // Stance A: every dash phase takes the starters; stance S only its
    // second and fourth.
    for (const char* dash : {"A2.1", "A2.2", "A2.3", "A2.4"}) {
        SCOPED_TRACE(dash);
        ExpectRoutes(*f, {{dash, kLinkLA, "A12.0", 24}, {dash, kLinkRA, "A16.0", 72}, {dash, kLinkBoth, "A20.0", 120}});
    }
    for (const char* dash : {"S2.2", "S2.4"}) {
        SCOPED_TRACE(dash);
        ExpectRoutes(*f, {{dash, kLinkLA, "S12.0", 72}, {dash, kLinkRA, "S14.0", 24}, {dash, kLinkBoth, "S17.0", 168}});
    }
    // On the refusing phases all three attack links hold the ordinary next phase, and their quick
    // flags are zero. Both halves matter: a different link would start an attack once the phase
    // ends, and a set flag would let the link act before then.
    for (const auto& [dash, next] : {std::pair{"S2.1", "S2.2"}, std::pair{"S2.3", "S2.4"}}) {
        for (int32_t link : {kLinkLA, kLinkRA, kLinkBoth}) {
            const Phase& p = f->At(Ref(dash));
            EXPECT_EQ(PhaseName(p.links[link]), next) << dash << " link " << link;
            EXPECT_EQ(p.quick[link - kLinkGuard], 0) << dash << " link " << link;
        }
    }
    // The rest of S2.1 is the template's.
    EXPECT_EQ(PhaseName(f->At(Ref("S2.1")).links[kLinkGuard]), "S1.0");
    EXPECT_EQ(PhaseName(f->At(Ref("S2.1")).links[kLinkAway]), "S3.0");

    ExpectRoutes(*f, {
                         {"S0.0", kLinkLA, "S12.0", 72},
                         {"S12.3", kLinkLA, "S13.0", 120},
                         {"S12.3", kLinkRA, "A13.0", 48},
                         {"A0.0", kLinkRA, "A16.0", 72},
                         {"A16.3", kLinkLA, "A17.0", 48},
                         {"A16.3", kLinkRA, "A19.0", 72},
                         {"A17.2", kLinkLA, "A18.0", 72},
                         {"A19.3", kLinkLA, "A18.0", 72},
                         {"A12.2", kLinkRA, "A13.0", 48},
                         {"A13.2", kLinkRA, "A15.0", 96},
                         {"A13.2", kLinkLA, "A14.0", 120},
                     });
    ExpectEnds(*f, {{"S12.3", "A0.0"},
                    {"S13.3", "A0.0"},
                    {"A16.3", "S0.0"},
                    {"A18.2", "A0.0"},
                    {"A15.2", "S0.0"},
                    {"A14.3", "A0.0"},
                    {"S17.4", "A0.0"}});

    const Phase& farthest = f->At(Ref("S17.2"));
    EXPECT_EQ(farthest.reachNear, 70);
    EXPECT_EQ(farthest.reachFar, 90);
    EXPECT_EQ(farthest.damage, 976);
    EXPECT_EQ(farthest.stun, 12);
    // Whole lists are compared, in order, so an extra crush phase fails just as a missing one
    // does.
    EXPECT_EQ(CrushPhases(*f), (std::vector<std::string>{"A20.2", "S13.2", "S17.2"}));
    EXPECT_EQ(HitTypePhases(*f, kHitKnockDown), (std::vector<std::string>{"S12.2", "S16.2"}));
}

using SyamoStepping = SteppedCharacter;

TEST_F(SyamoStepping, DashInStanceSTakesAttacksOnlyOnItsSecondAndFourthPhase) {
    Bind(10);
    f().SetCurrentPhase(Ref("S0.0"));
    StepWith(kLinkToward);
    ASSERT_TRUE(StepUntil("S2.1"));
    StepWith(kLinkLA);
    EXPECT_EQ(PhaseName(f().phase), "S2.1");
    ASSERT_TRUE(StepUntil("S2.2"));
    StepWith(kLinkLA);
    EXPECT_EQ(PhaseName(f().phase), "S12.0");

    f().SetCurrentPhase(Ref("A2.1"));
    // The fighter is moved by hand after the steps above, so the tick they left is cleared before
    // stepping on.
    f().tick = 0;
    StepWith(kLinkRA);
    EXPECT_EQ(PhaseName(f().phase), "A16.0");
}

}  // namespace
}  // namespace zuvo
