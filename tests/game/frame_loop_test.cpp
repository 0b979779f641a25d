// The frame timer's pacing and the form's start-up, as the frame loop sees
// them on the virtual clock.
#include <fstream>
#include <sstream>

#include "platform/fault_switches.h"
#include "platform/headless_app.h"
#include "platform/headless_clock.h"
#include "platform/headless_display.h"
#include "platform/headless_music.h"
#include "platform/headless_sound.h"
#include "tests/game/game_fixture.h"

namespace zuvo::testing {
namespace {

namespace hl = platform::headless;

struct TimerCase {
    uint32_t start;      // clock when the frame starts
    uint32_t took;       // ms the frame's work takes
    bool resetMidFrame;  // a scene entry during the frame
    int64_t sleeps;
    uint32_t slept;
    int32_t elapsed;
};

TEST(FrameTimerTest, SleepsOutThePeriodOnlyWhenTheFrameWasShorter) {
    const TimerCase cases[] = {
        {1000, 15, false, 1, 25, 40},
        {1000, 0, false, 1, 40, 40},
        {1000, 40, false, 0, 0, 40},
        {1000, 55, false, 0, 0, 55},                                      // no catch-up later
        {0xFFFFFFF0u, 16, false, 1, 24, 40},                              // across the clock's wrap
        {1000, 5, true, 0, 0, 1005},                                      // the entry reset the start to 0
        {0x80000010u, 5, true, 0, 0, static_cast<int32_t>(0x80000015u)},  // negative: no sleep
    };
    for (const TimerCase& c : cases) {
        hl::ResetClock();
        hl::SetClockMs(c.start);
        FrameTimer timer{};
        timer.Init(40);
        timer.Start();
        if (c.resetMidFrame) timer.Init(40);
        hl::AdvanceClockMs(c.took);
        timer.Wait();
        EXPECT_EQ(hl::SleepCount(), c.sleeps) << c.start << "+" << c.took;
        EXPECT_EQ(hl::TotalSleptMs(), c.slept) << c.start << "+" << c.took;
        EXPECT_EQ(timer.elapsed, c.elapsed) << c.start << "+" << c.took;
    }
}

class FrameLoopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) std::ofstream(name) << "MThd";
    }

    int32_t RunFrames(const char* text) {
        sim::Script script;
        std::string error;
        EXPECT_TRUE(sim::ParseScript(text, &script, &error)) << error;
        sim::Options options;
        options.every = 0;
        std::ostringstream out;
        std::ostringstream err;
        return sim::RunScript(script, options, out, err);
    }
};

TEST_F(FrameLoopTest, FramesEnteringASceneDoNotSleep) {
    StartWithoutDisplay();
    hl::ResetClock();
    Frames(60);  // the sixtieth enters the menu
    EXPECT_EQ(gc.scene, kSceneMenu);
    EXPECT_EQ(hl::SleepCount(), 59);
    EXPECT_EQ(hl::TotalSleptMs(), 59u * 40u);
}

TEST_F(FrameLoopTest, StartUpShowsTheFormAndStartsEverything) {
    ASSERT_EQ(RunFrames("3\n"), 0);
    EXPECT_EQ(hl::ApplicationTitle(), "ZUVO-DARVELO");
    EXPECT_EQ(hl::IdlePassCount(), 3);
    EXPECT_GT(hl::PresentedFrameCount(), 0);
    // Track 1 was playing; the shutdown released every buffer and segment.
    ASSERT_FALSE(hl::MusicEvents().empty());
    EXPECT_EQ(hl::MusicEvents().front().fileName, "MUSIC3.mid");
    EXPECT_EQ(hl::LiveSoundBufferCount(), 0);
    EXPECT_EQ(hl::LiveSegmentCount(), 0);
    EXPECT_EQ(hl::LiveSurfaceCount(), 0);
}

TEST_F(FrameLoopTest, FailedDisplayStartClosesBeforeAnythingElse) {
    platform::faults::SetFailure(platform::faults::Failure::kDisplayMode, true);
    ASSERT_EQ(RunFrames("10\n"), 0);
    EXPECT_EQ(hl::IdlePassCount(), 0);  // no frame ran: no idle handler
    EXPECT_EQ(hl::LiveSoundBufferCount(), 0);
    EXPECT_TRUE(hl::MusicEvents().empty());
    EXPECT_EQ(hl::LiveSurfaceCount(), 0);
    EXPECT_EQ(gc.scene, 0);
    EXPECT_EQ(gLeft.characterId, 0);  // the start-up never reached Init
}

TEST_F(FrameLoopTest, RunsSilentlyWithoutSoundOrMusic) {
    platform::faults::SetFailure(platform::faults::Failure::kSoundDevice, true);
    platform::faults::SetFailure(platform::faults::Failure::kMusicSystem, true);
    ASSERT_EQ(RunFrames("62\n1 h\n3\n1 h\n130\n"), 0);
    EXPECT_EQ(hl::IdlePassCount(), 197);
    EXPECT_EQ(gc.scene, kSceneFight);
    EXPECT_TRUE(hl::SoundEvents().empty());
}

}  // namespace
}  // namespace zuvo::testing
