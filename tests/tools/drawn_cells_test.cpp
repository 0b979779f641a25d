// The sheets are posed from the phases reachable through the move tables.
// Fights between computer opponents check that the engine only ever shows
// a phase that planning reached, so no frame of a fight draws a cell that
// was left blank.
#include <gtest/gtest.h>

#include <string>

#include "fighters/roster_table.h"
#include "game/fighter_pair.h"
#include "platform/headless_input.h"
#include "tests/fighters/soak.h"
#include "tests/support/temp_dir.h"
#include "tools/assets/sheet_plan.h"

namespace {

using namespace zuvo;

TEST(DrawnCellsTest, FightsOnlyShowPhasesTheSheetsWerePosedFor) {
    zuvo::testing::ScopedTempDir dir;
    platform::headless::ResetInput();
    int32_t unplanned = 0;
    std::string first;
    // Which phases the fights reached, per character: they must explore the
    // attacks, or the check above proves nothing.
    bool seen[kCharacterCount][kPhaseCount] = {};
    for (int32_t leftId = 1; leftId <= kCharacterCount; ++leftId) {
        for (int32_t rightId = 1; rightId <= kCharacterCount; ++rightId) {
            const soak::Pairing pairing = {leftId, rightId, 2, 1 + (leftId + rightId) % 2};
            ASSERT_TRUE(soak::SetUpPairing(pairing));
            // Every set-up gives the same tables, so plan once per pairing.
            bool leftReach[kPhaseCount];
            bool rightReach[kPhaseCount];
            assets::ReachablePhases(gLeft, leftReach);
            assets::ReachablePhases(gRight, rightReach);
            soak::Housekeeping h;
            soak::Report report;
            for (int32_t frame = 0; frame < 1500; ++frame) {
                soak::StepFightFrame();
                for (const auto& [f, reach] : {std::pair{&gLeft, leftReach}, std::pair{&gRight, rightReach}}) {
                    seen[f->characterId - 1][f->phase] = true;
                    if (!reach[f->phase] && unplanned++ == 0) {
                        first = std::string(kRoster[f->characterId - 1].className) + " phase " +
                                std::to_string(f->phase);
                    }
                }
                if (soak::KeepFightGoing(h, report)) soak::RerunSetUps(pairing, h, report);
            }
        }
    }
    EXPECT_EQ(unplanned, 0) << "first: " << first;
    for (int32_t id = 1; id <= kCharacterCount; ++id) {
        int32_t attacks = 0;
        for (PhaseRef ref = 0; ref < kPhaseCount; ++ref)
            attacks += seen[id - 1][ref] && RefMove(ref) >= kMoveFirstAttack;
        EXPECT_GT(attacks, 20) << kRoster[id - 1].className;
    }
}

}  // namespace
