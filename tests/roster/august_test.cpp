// p_august, CharacterId 8: its vitals and attacks, RA taken in an active
// phase, the stance-S ring, S19's kind-1 step and the attack nothing reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/named_phase_checks.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

// Phase names read as stance, attack and phase: S19.3 is phase 3 of attack 19 in stance S, the
// same entry as PhaseAt(kStanceS, 19, 3).
TEST(August, EarlyComboRingKindOneStepAndUnreachedAttack) {
    SetUpFighter f(8);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {8, 4100, 390, 5, {12, 13, 14, 15, 16, 17, 18, 19}, {12, 13, 14, 15, 16, 17, 18, 19}});

    // Each row gives the phase left, the link taken, the phase entered and the stamina it costs;
    // the stepping test below sees the 144 of S19 taken off. The ring S12, S13, S14, S15 and back
    // to S12 alternates LA and RA at 48 a link, so a full turn costs 192.
    ExpectRoutes(*f, {
                         // RA during the active phase itself.
                         {"A0.0", kLinkLA, "A12.0", 24},
                         {"A12.1", kLinkRA, "A13.0", 96},
                         // LA, LA, LA.
                         {"A12.2", kLinkLA, "A18.0", 48},
                         {"A18.2", kLinkLA, "A19.0", 24},
                         {"A15.2", kLinkLA, "A19.0", 24},
                         // The stance-S ring.
                         {"S0.0", kLinkLA, "S12.0", 48},
                         {"S12.2", kLinkRA, "S13.0", 48},
                         {"S13.2", kLinkLA, "S14.0", 48},
                         {"S14.2", kLinkRA, "S15.0", 48},
                         {"S15.2", kLinkLA, "S12.0", 48},
                         {"S0.0", kLinkRA, "S16.0", 96},
                         {"S16.2", kLinkLA, "S18.0", 144},
                         {"S0.0", kLinkBoth, "S19.0", 144},
                     });
    EXPECT_EQ(f->At(Ref("A12.1")).arm, kArmSet);
    // With no key pressed A12.1 runs on to A12.2, where LA leads to A18 instead, so the timing of
    // the press picks the follow-up.
    EXPECT_EQ(PhaseName(f->At(Ref("A12.1")).links[kLinkNone]), "A12.2");
    ExpectEnds(*f, {{"A13.2", "S0.0"}, {"S18.4", "A0.0"}, {"S19.4", "S0.0"}, {"S17.2", "A0.0"}});

    // S19 steps back, steps in again on a kind-1 phase, then strikes.
    const int32_t kinds[] = {kKindAttack, kKindAttack, kKindStand, kKindAttack, kKindAttack};
    // The two moves cancel out: -40 in phase 0 and +40 in phase 2 leave a net step of 0 before the
    // strike in phase 3.
    const int32_t dx[] = {-40, 0, 40, 0, 0};
    const int32_t arms[] = {kArmClear, kArmClear, kArmClear, kArmSet, kArmClear};
    for (int32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(f->PhaseAt(kStanceS, 19, p).kind, kinds[p]) << "S19." << p;
        EXPECT_EQ(f->PhaseAt(kStanceS, 19, p).dx, dx[p]) << "S19." << p;
        EXPECT_EQ(f->PhaseAt(kStanceS, 19, p).arm, arms[p]) << "S19." << p;
    }
    EXPECT_EQ(f->At(Ref("S19.3")).stun, 10);
    // The whole list is compared, so a crush phase added to another attack fails here too.
    EXPECT_EQ(CrushPhases(*f), (std::vector<std::string>{"A13.1", "S18.2", "S19.3"}));

    // S17 is written in full but nothing leads to it.
    EXPECT_EQ(f->At(Ref("S17.1")).arm, kArmSet);
    ExpectNeverEntered(*f, kStanceS, 17);

    EXPECT_EQ(KindPhases(*f, kKindArmoredAttack), std::vector<std::string>{});
    EXPECT_EQ(KindPhases(*f, kKindTradingAttack), std::vector<std::string>{});
    EXPECT_EQ(f->At(Ref("A3.1")).dx, -10);
    EXPECT_EQ(f->At(Ref("S3.1")).dx, -5);
    for (const char* ko5 : {"A12.1", "A17.1", "A18.1", "A19.1"}) EXPECT_EQ(f->At(Ref(ko5)).koPicture, 5) << ko5;
    EXPECT_EQ(f->At(Ref("A13.1")).koPicture, 6);
    for (const char* none : {"A14.1", "A15.1", "A16.1", "S16.1", "S17.1"}) {
        EXPECT_EQ(f->At(Ref(none)).koPicture, 16) << none;
    }
}

using AugustStepping = SteppedCharacter;

TEST_F(AugustStepping, RegeneratesOnTheKindOnePhaseInsideS19) {
    Bind(8);
    f().SetCurrentPhase(Ref("S0.0"));
    f().stamina = 300;
    StepWith(kLinkBoth);
    EXPECT_EQ(PhaseName(f().phase), "S19.0");
    // The step that starts the attack still earns the 5 of the stance it leaves: 300 + 5 - 144 =
    // 161.
    EXPECT_EQ(f().stamina, 300 + 5 - 144);
    ASSERT_TRUE(StepUntil("S19.2"));
    // Read only on arrival in S19.2, so that the next check measures a single step, whatever the
    // earlier phases did to the stamina.
    const int32_t entered = f().stamina;
    StepWith(kLinkNone);
    EXPECT_EQ(f().stamina, entered + 5);
    ASSERT_TRUE(StepUntil("S19.3"));
    const int32_t striking = f().stamina;
    StepWith(kLinkNone);
    // S19.3 is an attack phase, so the same kind of step earns nothing here.
    EXPECT_EQ(f().stamina, striking);
    EXPECT_EQ(f().attackLive, 1);
}

}  // namespace
}  // namespace zuvo
