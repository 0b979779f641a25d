// Music on the SDL backend with the dummy audio driver: a segment's natural
// end is reported once, a stop is not an end, and playing again starts from
// the beginning. Progress is measured in rendered sample frames, not time.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/music.h"
#include "sdl/music_probe.h"

namespace {

const bool kDummyDriver = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

constexpr uint64_t kRate = 44100;
constexpr uint64_t kSegmentFrames = kRate / 4;  // 48 ticks at 96 a quarter note, 120 a minute

// One note of a quarter of a second, then the end of the track.
std::vector<uint8_t> ShortMidi() {
    return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
            'M', 'T', 'r', 'k', 0, 0, 0, 22,
            0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a quarter note
            0x00, 0xC0, 0x00,                          // piano
            0x00, 0x90, 0x3C, 0x64,                    // note on
            0x30, 0x80, 0x3C, 0x40,                    // 48 ticks later: note off
            0x00, 0xFF, 0x2F, 0x00};
}

class SdlMusic : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/zuvo_music_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        const auto midi = ShortMidi();
        Write("SHORT.mid", midi);
        Write("BROKEN.mid", std::vector<uint8_t>(midi.begin(), midi.begin() + 30));

        ASSERT_TRUE(platform::MusicSystemStart());
        performance_ = platform::CreateMusicPerformance();
        ASSERT_TRUE(platform::InitMusicPerformance(performance_, nullptr, nullptr)) << SDL_GetError();
        loader_ = platform::CreateMusicLoader();
        ASSERT_TRUE(platform::SetMusicSearchDirectory(loader_, dir_.c_str()));
        ASSERT_TRUE(platform::AddMusicPort(performance_));
        ASSERT_TRUE(platform::EnableSegmentNotifications(performance_));
        segment_ = platform::LoadMusicSegment(loader_, "SHORT.mid");
        ASSERT_NE(segment_, nullptr);
        ASSERT_TRUE(platform::SetSegmentMidiMode(segment_, performance_));
        ASSERT_TRUE(platform::DownloadSegmentInstruments(segment_, performance_));
    }

    void TearDown() override {
        platform::StopAllMusic(performance_);
        platform::UnloadSegmentInstruments(segment_, performance_);
        platform::ReleaseMusicSegment(segment_);
        platform::CloseDownMusicPerformance(performance_);
        platform::ReleaseMusicLoader(loader_);
        platform::ReleaseMusicPerformance(performance_);
        platform::MusicSystemEnd();
        for (const char* f : {"SHORT.mid", "BROKEN.mid"}) unlink((dir_ + "/" + f).c_str());
        rmdir(dir_.c_str());
    }

    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::FILE* f = std::fopen((dir_ + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    // The end came when the segment's last event was due: within one
    // device buffer of its length after the play, not seconds later.
    void ExpectWholeSegmentPlayed() {
        const uint64_t played = platform::sdl::MusicFramesFromPlayToEnd(performance_);
        EXPECT_GE(played, kSegmentFrames);
        EXPECT_LE(played, kSegmentFrames + 2048);
    }

    uint64_t Frames() { return platform::sdl::MusicFramesRendered(performance_); }

    // Waits until at least target frames have been rendered (a generous
    // wall-clock cap only guards against a stalled device).
    void WaitForFrames(uint64_t target) {
        for (int32_t i = 0; i < 5000 && Frames() < target; ++i) SDL_Delay(2);
        ASSERT_GE(Frames(), target) << "the audio device stalled";
    }

    // Waits for the next notification; the frame count when it was seen.
    bool WaitForEnd(uint64_t limitFrames, uint64_t* at, platform::MusicSegment* expected = nullptr) {
        platform::MusicNotification n;
        for (int32_t i = 0; i < 5000; ++i) {
            if (platform::NextMusicNotification(performance_, &n)) {
                EXPECT_EQ(n.kind, platform::MusicNotificationKind::kSegmentEnd);
                EXPECT_EQ(n.segment, expected != nullptr ? expected : segment_);
                *at = Frames();
                return true;
            }
            if (Frames() >= limitFrames) return false;
            SDL_Delay(1);
        }
        return false;
    }

    std::string dir_;
    platform::MusicPerformance* performance_ = nullptr;
    platform::MusicLoader* loader_ = nullptr;
    platform::MusicSegment* segment_ = nullptr;
};

TEST_F(SdlMusic, NaturalEndIsReportedOnceAfterTheWholeSegment) {
    int32_t ticks = 0;
    ASSERT_TRUE(platform::GetSegmentLength(segment_, &ticks));
    EXPECT_EQ(ticks, 48);

    const uint64_t start = Frames();
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    uint64_t at = 0;
    ASSERT_TRUE(WaitForEnd(start + 20 * kSegmentFrames, &at));
    ExpectWholeSegmentPlayed();
    EXPECT_EQ(platform::PlayingSegment(performance_), nullptr);

    WaitForFrames(at + 3 * kSegmentFrames);
    platform::MusicNotification n;
    EXPECT_FALSE(platform::NextMusicNotification(performance_, &n)) << "one end, one notification";
}

TEST_F(SdlMusic, StopIsNotAnEnd) {
    const uint64_t start = Frames();
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    WaitForFrames(start + kSegmentFrames / 3);
    ASSERT_TRUE(platform::StopAllMusic(performance_));
    EXPECT_EQ(platform::PlayingSegment(performance_), nullptr);
    WaitForFrames(start + 4 * kSegmentFrames);
    platform::MusicNotification n;
    EXPECT_FALSE(platform::NextMusicNotification(performance_, &n));
}

TEST_F(SdlMusic, PlayingAgainStartsFromTheBeginning) {
    // After a natural end.
    uint64_t start = Frames(), at = 0;
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    ASSERT_TRUE(WaitForEnd(start + 20 * kSegmentFrames, &at));
    start = Frames();
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    ASSERT_TRUE(WaitForEnd(start + 20 * kSegmentFrames, &at));
    ExpectWholeSegmentPlayed();

    // In the middle: the end comes a whole segment after the restart.
    start = Frames();
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    WaitForFrames(start + kSegmentFrames / 2);
    const uint64_t restart = Frames();
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    ASSERT_TRUE(WaitForEnd(restart + 20 * kSegmentFrames, &at));
    ExpectWholeSegmentPlayed();
    platform::MusicNotification n;
    EXPECT_FALSE(platform::NextMusicNotification(performance_, &n)) << "the interrupted play did not end";
}

TEST_F(SdlMusic, TheNextSegmentOfTheLoopPlaysAfterAnEnd) {
    platform::MusicSegment* next = platform::LoadMusicSegment(loader_, "SHORT.mid");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(platform::SetSegmentMidiMode(next, performance_));
    ASSERT_TRUE(platform::DownloadSegmentInstruments(next, performance_));
    uint64_t start = Frames(), at = 0;
    ASSERT_TRUE(platform::PlaySegment(performance_, segment_));
    ASSERT_TRUE(WaitForEnd(start + 20 * kSegmentFrames, &at));
    start = Frames();
    ASSERT_TRUE(platform::PlaySegment(performance_, next));
    EXPECT_EQ(platform::PlayingSegment(performance_), next);
    ASSERT_TRUE(WaitForEnd(start + 20 * kSegmentFrames, &at, next));
    ExpectWholeSegmentPlayed();
    platform::ReleaseMusicSegment(next);
}

TEST_F(SdlMusic, MissingOrDamagedFilesAreNotSegments) {
    EXPECT_EQ(platform::LoadMusicSegment(loader_, "NONE.mid"), nullptr);
    EXPECT_EQ(platform::LoadMusicSegment(loader_, "BROKEN.mid"), nullptr);
}

}  // namespace
