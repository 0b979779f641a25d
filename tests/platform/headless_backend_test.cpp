// The headless backend: failure switches, the scripted application loop,
// recording sound, music on the virtual clock, and resources.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fault_switches.h"
#include "platform/gdi.h"
#include "platform/headless_app.h"
#include "platform/headless_clock.h"
#include "platform/headless_display.h"
#include "platform/headless_music.h"
#include "platform/headless_sound.h"
#include "platform/music.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/sound.h"

namespace {

using platform::faults::Failure;

// The failure switches and the backend's state are global to the process, so they are put back
// after each test, even one that stopped at a failed ASSERT. Without this a switch left on would
// make the next test fail.
class Headless : public ::testing::Test {
protected:
    void TearDown() override {
        platform::faults::ClearFailures();
        platform::headless::ResetBackend();
    }
};

TEST_F(Headless, EachDisplayStepCanBeMadeToFail) {
    // The steps of a display start, in order; each switch fails its own step.
    for (Failure f : {Failure::kCreateDisplay, Failure::kCooperativeLevel, Failure::kDisplayMode,
                      Failure::kPrimarySurface, Failure::kBackBuffer, Failure::kClipper}) {
        // Turns off the switch of the round before; left on, it would stop the chain at the
        // earlier step and the new one would not be reached.
        platform::faults::ClearFailures();
        platform::faults::SetFailure(f, true);
        platform::Display* d = platform::CreateDisplay();
        // Each step runs only if the one before it worked, so a failure anywhere ends as a null
        // clipper. With kClipper, the last switch, the display and both surfaces have already been
        // made by then.
        bool ok = d != nullptr && platform::SetCooperativeLevel(d, nullptr) && platform::SetDisplayMode(d, 800, 600, 8);
        platform::Surface* primary = ok ? platform::CreatePrimarySurface(d, 1) : nullptr;
        platform::Surface* back = primary != nullptr ? platform::GetBackBuffer(primary) : nullptr;
        platform::Clipper* clipper = back != nullptr ? platform::CreateClipper(d) : nullptr;
        EXPECT_EQ(clipper, nullptr) << static_cast<int>(f);
        // Released in the reverse order of creation. Steps that were not reached are released as
        // null, so these calls must accept it.
        platform::ReleaseClipper(clipper);
        platform::ReleaseSurface(back);
        platform::ReleaseSurface(primary);
        platform::ReleaseDisplay(d);
    }
    // Counted after all the rounds, so a surface left behind by any partly completed start shows
    // up here.
    EXPECT_EQ(platform::headless::LiveSurfaceCount(), 0);
}

TEST_F(Headless, FailureAfterSomeSuccessesRefusesTheLaterCalls) {
    platform::Display* d = platform::CreateDisplay();
    platform::Surface* s = platform::CreateOffscreenSurface(d, 2, 2);
    // Lets one call through and refuses those after it. The first context is released before the
    // second request, so the refusal comes from the switch and not from a context still held.
    platform::faults::SetFailureAfter(Failure::kDeviceContext, 1);
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    ASSERT_NE(dc, nullptr);
    platform::ReleaseSurfaceDC(s, dc);
    EXPECT_EQ(platform::GetSurfaceDC(s), nullptr);
    platform::faults::SetFailure(Failure::kLock, true);
    platform::SurfaceLock lock;
    EXPECT_FALSE(platform::LockSurface(s, &lock));
    platform::ReleaseSurface(s);
    platform::ReleaseDisplay(d);
}

// The context handed to the handlers as a void pointer. The handlers are lambdas without captures,
// as plain function pointers require, so what they share has to live here and outlast the run.
struct Script {
    platform::Window* window = nullptr;
    std::string log;
};

TEST_F(Headless, ApplicationRunsShowKeysIdlePassesAndCloseInOrder) {
    Script script;
    platform::FormHandlers handlers{&script, [](void* c) { static_cast<Script*>(c)->log += "show "; },
                                    [](void* c, int32_t key) {
                                        auto* s = static_cast<Script*>(c);
                                        s->log += "key" + std::to_string(key) + " ";
                                        if (key == 27) platform::CloseForm(s->window);
                                    },
                                    [](void* c) { static_cast<Script*>(c)->log += "close"; }};
    platform::SetApplicationTitle("ZUVO-DARVELO");
    // The window is known only once the form has been created, so it is stored before
    // RunApplication; the key handler needs it to close the form on key 27.
    script.window = platform::CreateMainForm({"ZUVO-DARVELO", 792, 575, 224, 138, true}, handlers);
    ASSERT_NE(script.window, nullptr);
    platform::SetIdleHandler([](void* c, bool*) { static_cast<Script*>(c)->log += "idle "; }, &script);
    // The log shows that keys queued in a pass arrive after that pass's idle call: pass 1 gives
    // idle then key112, and pass 2 gives idle then key27. The close follows at once, with no third
    // idle.
    platform::headless::SetPassHook(
        [](void*, int64_t pass) {
            if (pass == 1) platform::headless::QueueKeyDown(112);
            if (pass == 2) platform::headless::QueueKeyDown(27);
        },
        nullptr);
    platform::RunApplication();
    EXPECT_EQ(script.log, "show idle key112 idle key27 close");
    EXPECT_EQ(platform::headless::ApplicationTitle(), "ZUVO-DARVELO");
}

TEST_F(Headless, PassLimitAndWindowCloseEndTheLoop) {
    int32_t closes = 0;
    // The show and key handlers are null, so the loop has to run without them. The close handler
    // counts into the int32_t it is given as context.
    platform::FormHandlers handlers{&closes, nullptr, nullptr, [](void* c) { ++*static_cast<int32_t*>(c); }};
    platform::CreateMainForm({}, handlers);
    platform::SetIdleHandler([](void*, bool*) {}, nullptr);
    platform::headless::SetIdlePassLimit(5);
    platform::RunApplication();
    EXPECT_EQ(platform::headless::IdlePassCount(), 5);
    EXPECT_EQ(closes, 1);

    // A new form and idle handler are set up after the reset. The count of closes is kept, so 2 at
    // the end means one close for each run.
    platform::headless::ResetApp();
    platform::CreateMainForm({}, handlers);
    platform::SetIdleHandler([](void*, bool*) {}, nullptr);
    platform::headless::QueueWindowClose();
    platform::RunApplication();
    EXPECT_EQ(closes, 2);
}

TEST_F(Headless, SleepOnlyAdvancesTheVirtualClockWhichWraps) {
    // The clock starts 16 ms before the 32-bit wrap, so sleeping 40 ms leaves it at 40 - 16 = 24,
    // which is 0x18. The total slept is counted apart from the clock and stays 40.
    platform::headless::SetClockMs(0xFFFFFFF0u);
    platform::SleepMs(40);
    EXPECT_EQ(platform::ClockMs(), 0x18u);
    EXPECT_EQ(platform::headless::TotalSleptMs(), 40u);
    platform::headless::SetClockAdvancePerRead(3);
    const uint32_t a = platform::ClockMs();
    // The second read comes 3 ms after the first. Unsigned subtraction gives the right span even
    // when the clock wraps between two reads.
    EXPECT_EQ(platform::ClockMs() - a, 3u);
}

TEST_F(Headless, SoundRecordsPlaysAndStopsAndEachStepCanFail) {
    platform::SoundDevice* device = platform::OpenSoundDevice();
    ASSERT_NE(device, nullptr);
    const platform::PcmFormat format{1, 1, 8000, 8000, 1, 8};
    // 4000 bytes at 8000 bytes per second last 500 ms.
    platform::SoundBuffer* b = platform::CreateStaticSoundBuffer(device, format, 4000);  // half a second
    platform::headless::SetClockMs(100);
    platform::SetSoundPosition(b, 0);
    platform::PlaySound(b);
    EXPECT_TRUE(platform::SoundIsPlaying(b));
    platform::headless::AdvanceClockMs(500);
    // The sound began at 100 and the clock now reads 600, exactly its length later, so the end
    // itself already counts as over.
    EXPECT_FALSE(platform::SoundIsPlaying(b)) << "over after its length";
    platform::StopSound(b);
    const auto& events = platform::headless::SoundEvents();
    // The play is at index 1 and the stop at index 2, so the two SoundIsPlaying calls between them
    // record nothing. The stop is recorded even though the sound had already run out.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, platform::headless::SoundEventKind::kPlay);
    EXPECT_EQ(events[1].timeMs, 100u);
    EXPECT_EQ(events[2].kind, platform::headless::SoundEventKind::kStop);

    // A lost buffer: the lock says so once, a restore gives it back.
    platform::faults::SetFailureAfter(Failure::kSoundBufferLost, 0);
    platform::SoundRegion first, second;
    EXPECT_EQ(platform::LockSoundBuffer(b, 0, 4000, &first, &second), platform::SoundLockResult::kLost);
    // The switch goes off before the restore; while it was on, the next lock would report the
    // buffer lost again.
    platform::faults::SetFailure(Failure::kSoundBufferLost, false);
    EXPECT_TRUE(platform::RestoreSoundBuffer(b));
    EXPECT_EQ(platform::LockSoundBuffer(b, 0, 4000, &first, &second), platform::SoundLockResult::kLocked);
    platform::UnlockSoundBuffer(b, first, second);
    platform::ReleaseSoundBuffer(b);
    platform::ReleaseSoundDevice(device);

    platform::faults::SetFailure(Failure::kSoundDevice, true);
    EXPECT_EQ(platform::OpenSoundDevice(), nullptr);
}

TEST_F(Headless, MusicSegmentsEndAfterTheirVirtualLengthAndAStopIsNoEnd) {
    // mkdtemp writes the final name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/zuvo_hmusic_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/MUSIC3.mid";
    // An empty file is enough, because the playing time comes from the length set below and not
    // from the contents. The length is given for the bare file name, without the directory.
    std::fclose(std::fopen(file.c_str(), "wb"));
    platform::headless::SetSegmentLengthMs("MUSIC3.mid", 1000);

    platform::MusicPerformance* p = platform::CreateMusicPerformance();
    ASSERT_TRUE(platform::InitMusicPerformance(p, nullptr, nullptr));
    ASSERT_TRUE(platform::EnableSegmentNotifications(p));
    platform::MusicLoader* loader = platform::CreateMusicLoader();
    platform::SetMusicSearchDirectory(loader, dir);
    EXPECT_EQ(platform::LoadMusicSegment(loader, "MUSIC4.mid"), nullptr) << "missing file";
    platform::MusicSegment* s = platform::LoadMusicSegment(loader, "MUSIC3.mid");
    ASSERT_NE(s, nullptr);

    platform::MusicNotification n;
    platform::PlaySegment(p, s);
    // 999 ms is one short of the length and must report nothing; one more reaches 1000 and the end
    // is reported there.
    platform::headless::AdvanceClockMs(999);
    EXPECT_FALSE(platform::NextMusicNotification(p, &n));
    platform::headless::AdvanceClockMs(1);
    ASSERT_TRUE(platform::NextMusicNotification(p, &n));
    EXPECT_EQ(n.segment, s);
    EXPECT_FALSE(platform::NextMusicNotification(p, &n)) << "reported once";

    platform::PlaySegment(p, s);
    platform::headless::AdvanceClockMs(500);
    platform::StopAllMusic(p);
    // Goes well past the 1000 ms at which the stopped segment would have ended, so a notification
    // that was merely late would be caught.
    platform::headless::AdvanceClockMs(5000);
    EXPECT_FALSE(platform::NextMusicNotification(p, &n)) << "a stop is not an end";

    // The file is still there and loaded before, so a null result can only come from the switch.
    platform::faults::SetFailure(Failure::kMusicLoad, true);
    EXPECT_EQ(platform::LoadMusicSegment(loader, "MUSIC3.mid"), nullptr);
    platform::ReleaseMusicSegment(s);
    platform::ReleaseMusicLoader(loader);
    platform::ReleaseMusicPerformance(p);
    EXPECT_EQ(platform::headless::LiveSegmentCount(), 0);
    unlink(file.c_str());
    rmdir(dir);

    platform::faults::SetFailure(Failure::kCurrentDirectory, true);
    // Starts as a non-empty string, so the check below shows that a failed call clears the buffer
    // and does not just leave it alone.
    char cwd[64] = "x";
    EXPECT_FALSE(platform::CurrentDirectory(cwd, sizeof cwd));
    EXPECT_STREQ(cwd, "");
}

TEST_F(Headless, ResourcesAreFoundByNameAndTypeNewestTableFirst) {
    static const uint8_t a[] = {1, 2}, b[] = {3};
    static const platform::ResourceEntry first[] = {{"P_HIT", "WAVE", a, 2}, {"P_GUARD", "WAVE", a, 1}};
    // The same name and type as the first table's P_HIT, but in lower case and with other data.
    // Finding b below therefore shows two things: case is ignored, and the table registered last
    // is searched first.
    static const platform::ResourceEntry second[] = {{"p_hit", "wave", b, 1}};
    platform::ClearResources();
    platform::RegisterResources(first, 2);
    platform::RegisterResources(second, 1);
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(platform::FindResource("P_HIT", "WAVE", &data, &size));
    EXPECT_EQ(data, b);
    EXPECT_EQ(size, 1u);
    // P_GUARD is only in the first table, so a later table does not hide the entries it lacks.
    EXPECT_TRUE(platform::FindResource("P_GUARD", "WAVE", &data, &size));
    EXPECT_FALSE(platform::FindResource("P_HIT", "BITMAP", &data, &size));
    // The pointer and size still held P_GUARD's values, so null and 0 show that a failed search
    // resets both.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    platform::ClearResources();
}

}  // namespace
