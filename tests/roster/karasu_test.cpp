// p_karasu, CharacterId 11: its vitals and attacks, the long attacks, the
// filler phase S12.4 and the rising strike A19, stepped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/named_phase_checks.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Karasu, LongAttacksFillerPhaseAndRisingStrike) {
    SetUpFighter f(11);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {11, 4400, 400, 5, {12, 13, 14, 15, 16, 17, 18, 19}, {12, 13, 14, 15, 16, 17, 18, 19}});

    ExpectRoutes(*f, {
                         {"S0.0", kLinkLA, "S12.0", 72},
                         {"S12.3", kLinkRA, "S14.0", 96},
                         {"S12.4", kLinkRA, "S14.0", 96},
                         {"S12.4", kLinkLA, "S13.0", 120},
                         {"S14.3", kLinkRA, "A17.0", 72},
                         {"A17.2", kLinkRA, "A18.0", 48},
                         {"S15.3", kLinkLA, "A14.0", 120},
                         {"A12.3", kLinkLA, "A13.0", 48},
                         {"A12.4", kLinkRA, "A14.0", 120},
                         {"A0.0", kLinkBoth, "A19.0", 168},
                         {"S0.0", kLinkRA, "S16.0", 72},
                         {"S16.2", kLinkLA, "S17.0", 144},
                     });
    ExpectEnds(*f, {{"A18.2", "S0.0"},
                    {"A14.4", "S0.0"},
                    {"S15.3", "A0.0"},
                    {"A19.5", "S0.0"},
                    // S12 passes its recovery on to the filler phase, which ends in stance A.
                    {"S12.3", "S12.4"},
                    {"S12.4", "A0.0"},
                    {"A12.3", "A12.4"}});
    EXPECT_EQ(f->At(Ref("A17.0")).stance, kStanceA);

    // S12.4 holds the attack definitions' filler values.
    const Phase& filler = f->At(Ref("S12.4"));
    EXPECT_EQ(filler.kind, kKindAttack);
    EXPECT_EQ(filler.frames, 0);
    EXPECT_EQ(filler.sheet, 5);
    EXPECT_EQ(filler.cell, 0);
    EXPECT_EQ(filler.arm, kArmKeep);
    EXPECT_EQ(filler.cost, 0);

    // A19 rises 50 over its first three phases, strikes while coming down 8,
    // and its recovery lowers it 24 from the ground line.
    int32_t rise = 0;
    for (int32_t p = 0; p <= 2; ++p) {
        const Phase& rising = f->PhaseAt(kStanceA, 19, p);
        rise += rising.dy * (rising.frames + 1);
    }
    EXPECT_EQ(rise, -50);
    const Phase& strike = f->At(Ref("A19.4"));
    EXPECT_EQ(strike.dy * (strike.frames + 1), 8);
    EXPECT_EQ(strike.damage, 904);
    EXPECT_EQ(strike.koPicture, 13);
    const Phase& landing = f->At(Ref("A19.5"));
    EXPECT_EQ(landing.kind, kKindStand);
    EXPECT_EQ(landing.dy * (landing.frames + 1), 24);

    EXPECT_EQ(KindPhases(*f, kKindTradingAttack), (std::vector<std::string>{"A19.1", "A19.2", "A19.3", "A19.4"}));
    EXPECT_EQ(KindPhases(*f, kKindArmoredAttack),
              (std::vector<std::string>{"S14.1", "S17.0", "S17.1", "S17.2", "S17.3"}));
    EXPECT_EQ(CrushPhases(*f),
              (std::vector<std::string>{"A16.3", "A17.1", "A19.4", "S13.3", "S15.2", "S16.1", "S17.3", "S19.3"}));
    for (const char* none : {"A12.2", "A13.1", "A15.1", "A17.1", "A18.1"}) {
        EXPECT_EQ(f->At(Ref(none)).koPicture, 16) << none;
    }
    // S19 draws its last two phases from the basic sheets.
    EXPECT_EQ(f->At(Ref("S19.4")).sheet, 3);
    EXPECT_EQ(f->At(Ref("S19.5")).sheet, 4);
}

using KarasuStepping = SteppedCharacter;

TEST_F(KarasuStepping, A19RisesStrikesAndLandsBelowTheGroundLine) {
    Bind(11);
    f().stamina = 300;
    StepWith(kLinkBoth);
    ASSERT_EQ(PhaseName(f().phase), "A19.0");
    int32_t highest = f().y;
    for (int32_t i = 0; i < 60 && f().phase != Ref("A19.4"); ++i) {
        StepWith(kLinkNone);
        highest = std::min(highest, f().y);
    }
    EXPECT_EQ(highest, 290 - 50);
    ASSERT_TRUE(StepUntil("A19.5"));
    EXPECT_EQ(f().y, 290);  // entering the kind-1 recovery puts it on the ground line
    int32_t lowest = f().y;
    for (int32_t i = 0; i < 60 && f().phase == Ref("A19.5"); ++i) {
        StepWith(kLinkNone);
        if (f().phase == Ref("A19.5")) lowest = std::max(lowest, f().y);
    }
    // Five of its six steps show below the line; the sixth step's drop is
    // taken back at once by landing in the stand.
    EXPECT_EQ(lowest, 290 + 20);
    EXPECT_EQ(PhaseName(f().phase), "S0.0");
    EXPECT_EQ(f().y, 290);
}

}  // namespace
}  // namespace zuvo
