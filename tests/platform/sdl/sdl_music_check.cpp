// Music on the SDL backend with the dummy audio driver: a segment's natural
// end is reported once, a stop is not an end, and playing again starts from
// the beginning. Progress is measured in rendered sample frames, not time.
// Every start of a tune of the game's playlist sounds as the tune alone.
// The soundfont is loaded on the calling thread with only what the tunes
// play read from it: they render the samples of the whole soundfont, and
// nothing is read from it once they play.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/midi_file.h"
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
    return {'M',  'T',  'h',  'd',  0, 0, 0,  6,    0,    0,    0,    1,    0,    96,   'M',
            'T',  'r',  'k',  0,    0, 0, 22, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a quarter note
            0x00, 0xC0, 0x00,                                                            // piano
            0x00, 0x90, 0x3C, 0x64,                                                      // note on
            0x30, 0x80, 0x3C, 0x40,                                                      // 48 ticks later: note off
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

// The game's four tunes in their playlist order, loaded as the game loads
// them and rendered off the device, one device buffer at a time, through the
// mixer's music hook: the samples depend on nothing but the calls.
class PlaylistRender {
public:
    static constexpr int32_t kTracks = 4;
    static constexpr int32_t kBlockFrames = 1024;  // one device buffer
    static constexpr int32_t kOpeningFrames = static_cast<int32_t>(kRate) / 2;

    void Open() {
        ASSERT_TRUE(platform::MusicSystemStart());
        performance_ = platform::CreateMusicPerformance();
        ASSERT_TRUE(platform::InitMusicPerformance(performance_, nullptr, nullptr)) << SDL_GetError();
        ASSERT_TRUE(platform::AddMusicPort(performance_));
        platform::sdl::DetachMusicFromDevice(performance_);
        ASSERT_TRUE(platform::EnableSegmentNotifications(performance_));
        loader_ = platform::CreateMusicLoader();
        ASSERT_TRUE(platform::SetMusicSearchDirectory(loader_, ZUVO_RUN_DIR));
        static const char* const kFiles[kTracks] = {"MUSIC3.mid", "MUSIC4.mid", "MUSIC1.mid", "MUSIC5.mid"};
        for (int32_t t = 0; t < kTracks; ++t) {
            tracks_[t] = platform::LoadMusicSegment(loader_, kFiles[t]);
            ASSERT_NE(tracks_[t], nullptr) << kFiles[t] << " in " << ZUVO_RUN_DIR << ": build game-assets";
            ASSERT_TRUE(platform::SetSegmentMidiMode(tracks_[t], performance_));
            ASSERT_TRUE(platform::DownloadSegmentInstruments(tracks_[t], performance_));
        }
    }

    ~PlaylistRender() {
        if (performance_ == nullptr) return;
        platform::StopAllMusic(performance_);
        for (platform::MusicSegment* s : tracks_) platform::ReleaseMusicSegment(s);
        platform::CloseDownMusicPerformance(performance_);
        platform::ReleaseMusicLoader(loader_);
        platform::ReleaseMusicPerformance(performance_);
        platform::MusicSystemEnd();
    }

    // As Open and Switch, for a soundfont that may not load: false at the
    // first step that fails.
    bool TryOpen() {
        if (!platform::MusicSystemStart()) return false;
        performance_ = platform::CreateMusicPerformance();
        if (!platform::InitMusicPerformance(performance_, nullptr, nullptr)) return false;
        if (!platform::AddMusicPort(performance_)) return false;
        platform::sdl::DetachMusicFromDevice(performance_);
        loader_ = platform::CreateMusicLoader();
        if (!platform::SetMusicSearchDirectory(loader_, ZUVO_RUN_DIR)) return false;
        tracks_[0] = platform::LoadMusicSegment(loader_, "MUSIC3.mid");
        return tracks_[0] != nullptr && platform::SetSegmentMidiMode(tracks_[0], performance_) &&
               platform::DownloadSegmentInstruments(tracks_[0], performance_);
    }
    bool TrySwitch(int32_t track) {
        return platform::StopAllMusic(performance_) && platform::PlaySegment(performance_, tracks_[track - 1]);
    }

    // What the game does for F1 to F4 and at an end: stop all, play the track.
    void Switch(int32_t track) {
        ASSERT_TRUE(platform::StopAllMusic(performance_));
        ASSERT_TRUE(platform::PlaySegment(performance_, tracks_[track - 1]));
    }

    // One device buffer more; true when an end was reported after it.
    bool RenderBlock() {
        const size_t at = samples_.size();
        samples_.resize(at + 2 * kBlockFrames);
        EXPECT_TRUE(platform::sdl::RenderMusic(performance_, samples_.data() + at, kBlockFrames));
        platform::MusicNotification n;
        return platform::NextMusicNotification(performance_, &n);
    }

    void RenderFrames(int32_t frames) {
        for (int32_t f = 0; f < frames; f += kBlockFrames) EXPECT_FALSE(RenderBlock()) << "an end too early";
    }

    // Renders to the playing tune's natural end (a few minutes at most).
    void RenderToEnd() {
        for (int32_t f = 0; f < 300 * static_cast<int32_t>(kRate); f += kBlockFrames)
            if (RenderBlock()) return;
        ADD_FAILURE() << "no end";
    }

    size_t Frames() const { return samples_.size() / 2; }
    const std::vector<int16_t>& Samples() const { return samples_; }

    // The stereo samples of the half second from startFrame on.
    std::vector<int16_t> Opening(size_t startFrame) {
        while (Frames() < startFrame + kOpeningFrames) EXPECT_FALSE(RenderBlock()) << "an end too early";
        const auto first = samples_.begin() + static_cast<std::ptrdiff_t>(2 * startFrame);
        return {first, first + 2 * kOpeningFrames};
    }

private:
    platform::MusicPerformance* performance_ = nullptr;
    platform::MusicLoader* loader_ = nullptr;
    platform::MusicSegment* tracks_[kTracks] = {};
    std::vector<int16_t> samples_;
};

// The tune's opening when it is the only one played on a new performance,
// started at the same frame: the synth's chorus runs on from the synth's
// making, so the same samples need the same start.
std::vector<int16_t> AloneOpening(int32_t track, size_t at) {
    PlaylistRender alone;
    alone.Open();
    while (alone.Frames() < at) alone.RenderBlock();
    alone.Switch(track);
    return alone.Opening(at);
}

double LevelDb(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return 10 * std::log10(std::max(sum / static_cast<double>(s.size()), 1e-3) / (32768.0 * 32768.0));
}

double Correlation(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The opening matches the tune played alone, in level and in its samples.
void ExpectAsAlone(const std::vector<int16_t>& heard, const std::vector<int16_t>& alone, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_GT(LevelDb(alone), -45) << "the tune opens with sound";
    EXPECT_NEAR(LevelDb(heard), LevelDb(alone), 1.0);
    // Only the reverberation of what played before may differ.
    EXPECT_GT(Correlation(heard, alone), 0.98);
}

TEST(SdlMusicStarts, EveryKeyInEveryOrderStartsTheTuneAsItSoundsAlone) {
    for (int32_t to = 1; to <= PlaylistRender::kTracks; ++to) {
        for (int32_t from = 1; from <= PlaylistRender::kTracks; ++from) {
            PlaylistRender r;
            ASSERT_NO_FATAL_FAILURE(r.Open());
            r.Switch(from);
            r.RenderFrames(static_cast<int32_t>(kRate));
            const size_t at = r.Frames();
            r.Switch(to);
            ExpectAsAlone(r.Opening(at), AloneOpening(to, at),
                          std::string("F")
                              .append(std::to_string(to))
                              .append(" while track ")
                              .append(std::to_string(from))
                              .append(" plays"));
        }
    }
}

TEST(SdlMusicStarts, TheNextTuneAfterANaturalEndStartsAsItSoundsAlone) {
    for (int32_t from = 1; from <= PlaylistRender::kTracks; ++from) {
        const int32_t to = from % PlaylistRender::kTracks + 1;
        PlaylistRender r;
        ASSERT_NO_FATAL_FAILURE(r.Open());
        r.Switch(from);
        r.RenderToEnd();
        const size_t at = r.Frames();
        r.Switch(to);
        ExpectAsAlone(r.Opening(at), AloneOpening(to, at),
                      "track " + std::to_string(to) + " after the end of track " + std::to_string(from));
    }
}

// What the process has read from files so far (all threads).
uint64_t BytesRead() {
    uint64_t bytes = 0;
    if (std::FILE* f = std::fopen("/proc/self/io", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, f) != nullptr)
            if (std::strncmp(line, "rchar:", 6) == 0) bytes = std::strtoull(line + 6, nullptr, 10);
        std::fclose(f);
    }
    return bytes;
}

// The process's threads: id and name.
std::vector<std::pair<std::string, std::string>> Threads() {
    std::vector<std::pair<std::string, std::string>> threads;
    DIR* d = opendir("/proc/self/task");
    if (d == nullptr) return threads;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::string name;
        if (std::FILE* f = std::fopen((std::string("/proc/self/task/") + e->d_name + "/comm").c_str(), "r")) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, f) != nullptr) name = line;
            std::fclose(f);
        }
        if (!name.empty() && name.back() == '\n') name.pop_back();
        threads.emplace_back(e->d_name, name);
    }
    closedir(d);
    return threads;
}

// Every tune from its start, through a key press in the middle of one and
// a natural end: each start chooses the tune's instruments again.
std::vector<int16_t> RenderThePlaylist(PlaylistRender& r) {
    r.Switch(1);
    r.RenderFrames(static_cast<int32_t>(kRate));
    r.Switch(3);  // F3 in the middle of track 1
    r.RenderFrames(static_cast<int32_t>(kRate));
    r.Switch(2);
    r.RenderFrames(static_cast<int32_t>(kRate));
    r.Switch(4);
    r.RenderToEnd();
    r.Switch(1);  // after the end of track 4
    r.RenderFrames(static_cast<int32_t>(kRate));
    return r.Samples();
}

TEST(SdlMusicSoundfont, ReadingOnlyWhatTheTunesPlayRendersTheSamplesOfTheWholeSoundfont) {
    std::vector<int16_t> whole;
    {
        platform::sdl::LoadWholeSoundfont(true);
        PlaylistRender r;
        r.Open();
        platform::sdl::LoadWholeSoundfont(false);
        ASSERT_FALSE(HasFatalFailure());
        whole = RenderThePlaylist(r);
    }
    PlaylistRender r;
    ASSERT_NO_FATAL_FAILURE(r.Open());
    const std::vector<int16_t> partial = RenderThePlaylist(r);
    ASSERT_EQ(partial.size(), whole.size());
    size_t differ = 0;
    while (differ < whole.size() && partial[differ] == whole[differ]) ++differ;
    EXPECT_EQ(differ, whole.size()) << "first differing sample frame " << differ / 2 << " of " << whole.size() / 2;
}

TEST(SdlMusicSoundfont, TheSoundfontLoadsOnTheCallingThreadAndNothingIsReadWhileTheTunesPlay) {
    const auto before = Threads();
    PlaylistRender r;
    ASSERT_NO_FATAL_FAILURE(r.Open());
    // Loading started no thread but the audio device's own, which names
    // itself once it runs.
    std::set<std::string> old;
    for (const auto& [id, name] : before) old.insert(id);
    std::vector<std::string> others;
    for (int32_t tries = 0; tries < 200; ++tries) {
        others.clear();
        for (const auto& [id, name] : Threads())
            if (old.count(id) == 0 && name.rfind("SDLAudio", 0) != 0) others.push_back(id + " " + name);
        if (others.empty()) break;
        SDL_Delay(5);
    }
    EXPECT_TRUE(others.empty()) << "threads of the load: " << others.size() << ", such as " << others[0];

    r.Switch(1);  // the load
    const uint64_t read = BytesRead();
    RenderThePlaylist(r);
    // Reading the count itself reads a few hundred bytes; a preset's samples,
    // read as a program change chooses it, would be many thousands.
    EXPECT_LT(BytesRead() - read, 4096u);
}

// A soundfont cut short or with its instrument tables overwritten: the
// music plays or stays silent, and nothing breaks.
TEST(SdlMusicSoundfont, ADamagedSoundfontNeverBreaksTheMusic) {
    const char* installed = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    std::FILE* in = std::fopen(installed, "rb");
    if (in == nullptr) GTEST_SKIP() << "no " << installed;
    std::vector<uint8_t> font;
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) font.insert(font.end(), buffer, buffer + n);
    std::fclose(in);
    const uint8_t pdta[] = {'p', 'd', 't', 'a'};
    const auto tables = std::search(font.begin(), font.end(), std::begin(pdta), std::end(pdta));
    ASSERT_NE(tables, font.end());
    const size_t at = static_cast<size_t>(tables - font.begin());

    std::vector<std::vector<uint8_t>> damaged;
    for (size_t cut : {size_t{12}, size_t{4096}, at + 8, at + 400, font.size() - 100})
        damaged.emplace_back(font.begin(), font.begin() + static_cast<std::ptrdiff_t>(cut));
    for (size_t offset : {size_t{12}, size_t{60}, size_t{300}, size_t{2000}, size_t{20000}}) {
        damaged.push_back(font);
        for (size_t i = at + offset; i < at + offset + 64 && i < font.size(); ++i) damaged.back()[i] = 0xFF;
    }
    char dir[] = "/tmp/zuvo_soundfont_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/damaged.sf2";
    for (size_t d = 0; d < damaged.size(); ++d) {
        SCOPED_TRACE("damage " + std::to_string(d));
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(damaged[d].data(), 1, damaged[d].size(), out);
        std::fclose(out);
        setenv("ZUVO_SOUNDFONT", path.c_str(), 1);
        PlaylistRender r;
        if (r.TryOpen()) {
            r.TrySwitch(1);
            r.RenderFrames(static_cast<int32_t>(kRate) / 4);
        }
    }
    unsetenv("ZUVO_SOUNDFONT");
    unlink(path.c_str());
    rmdir(dir);
}

// Each channel's program changes, with the bank that its last controller 0
// of the same track chose, the banks it chooses, the keys it starts, and
// whether one track plays it, starting with a program change.
TEST(MidiChannelUse, ProgramsWithTheBankOfTheirTrackAndTheKeysStarted) {
    const uint8_t file[] = {
        'M',  'T',  'h',  'd',  0, 0, 0, 6,  0, 1, 0, 2, 0, 96,  // two tracks
        'M',  'T',  'r',  'k',  0, 0, 0, 34,                     //
        0x00, 0xC0, 0x05,                                        // channel 0: program 5
        0x00, 0xB1, 0x00, 0x08,                                  // channel 1: bank 8
        0x00, 0xC1, 0x10,                                        // then program 16
        0x00, 0x11,                                              // running status: program 17
        0x00, 0xC0, 0x05,                                        // the same change again
        0x00, 0xB9, 0x20, 0x01,                                  // controller 32 is no bank here
        0x00, 0x90, 0x3C, 0x00,                                  // velocity 0 starts nothing
        0x00, 0x99, 0x24, 0x40,                                  // channel 10: key 36
        0x00, 0x31, 0x7F,                                        // running status again: key 49
        0x00, 0xFF, 0x2F, 0x00,                                  //
        'M',  'T',  'r',  'k',  0, 0, 0, 11,                     // a new track: bank 0 again
        0x00, 0xC1, 0x10,                                        //
        0x00, 0x91, 0x40, 0x50,                                  // channel 1: key 64
        0x00, 0xFF, 0x2F, 0x00,                                  //
    };
    std::array<platform::MidiChannelUse, 16> use;
    ASSERT_TRUE(platform::ReadMidiChannelUse(file, sizeof file, &use));
    using Changes = std::vector<platform::MidiProgramChange>;
    EXPECT_EQ(use[0].programs, (Changes{{0, 5}}));
    EXPECT_EQ(use[1].programs, (Changes{{8, 16}, {8, 17}, {0, 16}}));
    EXPECT_TRUE(use[9].programs.empty());
    EXPECT_EQ(use[0].keys.count(), 0u);
    EXPECT_TRUE(use[1].keys.test(64) && use[1].keys.count() == 1);
    EXPECT_TRUE(use[9].keys.test(36) && use[9].keys.test(49) && use[9].keys.count() == 2);
    EXPECT_EQ(use[1].banks, std::vector<uint8_t>{8});
    // Channel 1 plays in both tracks and starts with a bank; channel 10 with
    // a note.
    EXPECT_TRUE(use[0].oneTrack && use[0].programFirst);
    EXPECT_FALSE(use[1].oneTrack || use[1].programFirst);
    EXPECT_TRUE(use[9].oneTrack && !use[9].programFirst);
    for (size_t cut : {size_t{13}, size_t{30}, sizeof file - 1})
        EXPECT_FALSE(platform::ReadMidiChannelUse(file, cut, &use)) << "cut at " << cut;
}

}  // namespace
