// p_toguro, CharacterId 9: its vitals and attacks, the entries into the
// other stance's attacks, and stance S starting at move 13.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/named_phase_checks.h"

namespace zuvo {
namespace {

using namespace zuvo::testing;

TEST(Toguro, CrossStanceEntriesAndStanceSFromMoveThirteen) {
    SetUpFighter f(9);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(
        *f, {9, 4700, 370, 5, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {13, 14, 15, 16, 17, 18, 19, 20}});

    ExpectRoutes(*f, {
                         // LA, LA, RA, RA.
                         {"A0.0", kLinkLA, "A12.0", 72},
                         {"A12.3", kLinkLA, "A13.0", 24},
                         {"A13.2", kLinkRA, "A14.0", 48},
                         {"A14.2", kLinkRA, "A21.0", 72},
                         // Into stance S's S18 from stance A's recoveries.
                         {"A0.0", kLinkRA, "A16.0", 72},
                         {"A16.3", kLinkLA, "S18.0", 144},
                         {"A16.3", kLinkRA, "A17.0", 72},
                         {"A17.3", kLinkLA, "S18.0", 144},
                         // And into stance A's A20 from S13.
                         {"S13.3", kLinkRA, "A20.0", 144},
                         {"A0.0", kLinkBoth, "A19.0", 168},
                         // Stance S starts at move 13.
                         {"S0.0", kLinkLA, "S13.0", 72},
                         {"S0.0", kLinkRA, "S14.0", 72},
                         {"S0.0", kLinkBoth, "S19.0", 168},
                     });
    ExpectEnds(*f, {{"A21.3", "A0.0"}, {"S18.4", "A0.0"}, {"A20.4", "S0.0"}, {"A19.3", "S0.0"}, {"S19.2", "A0.0"}});
    // Phases keep the stance of their own table when entered from the other.
    EXPECT_EQ(f->At(Ref("S18.0")).stance, kStanceS);
    EXPECT_EQ(f->At(Ref("A20.0")).stance, kStanceA);
    ExpectNeverEntered(*f, kStanceS, 12);

    // A19 is the one attack that moves vertically.
    EXPECT_EQ(f->At(Ref("A19.0")).dy, -5);
    EXPECT_EQ(f->At(Ref("A19.1")).dx, 10);
    EXPECT_EQ(f->At(Ref("A19.2")).dy, 2);
    EXPECT_EQ(f->At(Ref("A19.3")).dy, 4);

    EXPECT_EQ(HitTypePhases(*f, kHitKnockDown), (std::vector<std::string>{"A16.2", "A17.2", "S13.2"}));
    EXPECT_EQ(CrushPhases(*f),
              (std::vector<std::string>{"A14.1", "A18.2", "A19.1", "A20.2", "S16.1", "S18.2", "S19.1"}));
    EXPECT_EQ(f->At(Ref("A12.2")).reachFar, 100);
    for (const char* heaviest : {"A19.1", "A20.2", "S18.2"}) EXPECT_EQ(f->At(Ref(heaviest)).damage, 832) << heaviest;
}

}  // namespace
}  // namespace zuvo
