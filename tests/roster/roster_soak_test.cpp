// Every ordered pairing of the eleven characters fights as two computer
// opponents, at level 1 and at level 2, with the frame-by-frame checks of
// the fight soak: phases stay inside the character's moves, life only falls
// through hits, stamina and life never exceed their maximum.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "fighters/roster_table.h"
#include "platform/headless_input.h"
#include "tests/fighters/soak.h"
#include "tests/support/temp_dir.h"

namespace zuvo {
namespace {

// Long enough for several exchanges, knock-outs and set-up reruns in every
// pairing while the 242 fights stay quick under the sanitizers.
constexpr int32_t kFramesPerPairing = 2500;

class RosterSoak : public ::testing::TestWithParam<std::tuple<int32_t, int32_t>> {};

TEST_P(RosterSoak, LeftCharacterAgainstEveryOpponent) {
    const auto [leftId, level] = GetParam();
    testing::ScopedTempDir dir;
    platform::headless::ResetInput();
    for (int32_t rightId = 1; rightId <= kCharacterCount; ++rightId) {
        SCOPED_TRACE(std::string(kRoster[leftId - 1].className) + " vs " + kRoster[rightId - 1].className);
        const soak::Report r = soak::Run({leftId, rightId, level, level}, kFramesPerPairing);
        EXPECT_EQ(r.frames, kFramesPerPairing);
        EXPECT_EQ(r.violations, 0) << r.firstViolations;
        EXPECT_GT(r.cueCodes[kHitCodeAttack], 0) << "nobody attacked";
        int32_t landed = 0;
        for (const int32_t code : {kHitCodeLight, kHitCodeHeavy, kHitCodeKnockDown, kHitCodeCounterLight,
                                   kHitCodeCounterHeavy, kHitCodeCounterKnockDown, kHitCodeGuard, kHitCodeCrush}) {
            landed += r.hitCodes[code];
        }
        EXPECT_GT(landed, 0) << "no attack ever connected";
    }
}

std::string PairingName(const ::testing::TestParamInfo<std::tuple<int32_t, int32_t>>& info) {
    return std::string(kRoster[std::get<0>(info.param) - 1].className) + "_Level" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllPairings, RosterSoak,
                         ::testing::Combine(::testing::Range(1, kCharacterCount + 1), ::testing::Values(1, 2)),
                         PairingName);

}  // namespace
}  // namespace zuvo
