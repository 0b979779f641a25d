#include <gtest/gtest.h>

#include <cstdio>

#include "tests/fighters/engine_support.h"
#include "tests/fighters/soak.h"

namespace zuvo {
namespace {

TEST(Soak, TwoComputerMamusFightTwentyThousandFrames) {
    test::EnterScratchDir();
    platform::headless::ResetInput();
    const soak::Report r = soak::Run({1, 1, 1, 2}, 20000);
    EXPECT_EQ(r.frames, 20000);
    EXPECT_EQ(r.violations, 0) << r.firstViolations;
    // Every hit result and cue p_mamu's moves can give: light, heavy and
    // knock-down hits, their counter hits, guarded and crushed guards, and
    // the stance-switch and attack cues.
    for (int32_t code = 1; code <= 10; ++code) {
        EXPECT_TRUE(r.Saw(code)) << "code " << code << " never occurred";
    }
    for (const int32_t cue : {kHitCodeSwitch, kHitCodeAttack}) EXPECT_GT(r.cueCodes[cue], 0);
    EXPECT_GT(r.setupReruns, 0) << "nobody ever fell";
    std::printf("hits:");
    for (int32_t code = 1; code <= 10; ++code) std::printf(" %d:%d/%d", code, r.hitCodes[code], r.cueCodes[code]);
    std::printf("\nset-ups rerun %d (stalled falls %d), position resets %d, frozen frames %d\n", r.setupReruns,
                r.stalledFalls, r.positionResets, r.frozenFrames);
}

}  // namespace
}  // namespace zuvo
