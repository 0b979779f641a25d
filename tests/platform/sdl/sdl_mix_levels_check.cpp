// The game's sound as a player hears it, on the SDL backend through SDL's
// disk audio driver (dummy video): the title and the menu with their music,
// then a fight with many attacks under the same music, and at its end every
// fight sound at once; each case plays it once. The test takes over the
// mixer's post-mix hook: it records the mixer's sum, runs the game's master
// bus on it, and records what goes to the device. The music is recorded
// where the mixer takes it, in the same device buffer, so the effects are
// the difference.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <vector>

#include "media/device_record.h"
#include "media/sound_effects.h"
#include "sdl/master_bus.h"
#include "sdl/music_probe.h"
#include "tests/platform/sdl/played_game.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const bool kDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // In real time, as a device would take it: the effects overlap as they
    // do for a player.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    unsetenv("SDL_DISKAUDIODELAY");
    setenv("ZUVO_NO_MESSAGE_BOX", "1", 1);
    // The dummy driver's window never gets the keyboard focus, and SDL drops
    // joystick input to an application without it.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    return true;
}();

constexpr int32_t kRate = 44100;  // the mixer's
constexpr int32_t kHalfSecondFrames = kRate / 2;
constexpr int32_t kMenuFrames = 60;  // game frames of 40 ms in the menu
constexpr int32_t kFightFrames = 300;
constexpr int32_t kBurstFrames = 40;  // after the fight: every fight sound at once, and their ringing
constexpr int32_t kFrameBudget = 750;
constexpr int32_t kSceneFrameLimit = 400;
constexpr Uint8 kButtonLA = 1;  // the default map: button 2 LA, button 3 RA
constexpr Uint8 kButtonRA = 2;
constexpr double kCeilingDb = -1.0;

// The music, the mix and what the device got, of each device buffer, stereo,
// side by side.
class MixRecorder {
public:
    // The music is taken over from the game's hook: the same rendering, one
    // device buffer at a time, kept before the effects are mixed onto it.
    void Attach() {
        performance_ = static_cast<platform::MusicPerformance*>(Mix_GetMusicHookData());
        Mix_SetPostMix(&MixRecorder::PostMix, this);
        Mix_HookMusic(&MixRecorder::Music, this);
    }

    void Detach() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusic(nullptr, nullptr);
    }

    bool HasMusic() const { return performance_ != nullptr; }

    // Stereo frames recorded so far.
    size_t Frames() {
        std::lock_guard<std::mutex> guard(lock_);
        return bus_.size() / 2;
    }

    // After Detach: what was recorded.
    std::vector<int16_t> music, bus, heard;
    void Take() {
        std::lock_guard<std::mutex> guard(lock_);
        music.swap(music_);
        bus.swap(bus_);
        heard.swap(heard_);
    }

private:
    static void Music(void* self, Uint8* stream, int len) {
        auto* r = static_cast<MixRecorder*>(self);
        auto* out = reinterpret_cast<int16_t*>(stream);
        if (r->performance_ != nullptr) platform::sdl::RenderMusic(r->performance_, out, len / 4);
        r->block_.assign(out, out + len / 2);
    }

    // A buffer mixed before the music hook was ours has no music record.
    static void PostMix(void* self, Uint8* stream, int len) {
        auto* r = static_cast<MixRecorder*>(self);
        if (r->block_.size() != static_cast<size_t>(len / 2)) return;
        const auto* mixed = reinterpret_cast<const int16_t*>(stream);
        std::lock_guard<std::mutex> guard(r->lock_);
        r->music_.insert(r->music_.end(), r->block_.begin(), r->block_.end());
        r->bus_.insert(r->bus_.end(), mixed, mixed + len / 2);
        platform::sdl::RunMasterBus(stream, len);
        r->heard_.insert(r->heard_.end(), mixed, mixed + len / 2);
        r->block_.clear();
    }

    platform::MusicPerformance* performance_ = nullptr;
    std::mutex lock_;             // between the audio thread and the game's
    std::vector<int16_t> block_;  // the music of the buffer being mixed
    std::vector<int16_t> music_, bus_, heard_;
};

// Plays the real form and frame loop: the idle handler the game installs is
// wrapped so that Step runs before each of its frames. The pad picks the
// first bout of the ladder, then walks in and attacks without pause; at the
// fight's end the test plays all twelve fight sounds at once.
class Player : public zuvo::testing::PlayedGame {
public:
    Player(SDL_Joystick* pad, MixRecorder* recorder) : pad_(pad), recorder_(recorder) {}

    // Recorded frames where the menu, the select scene and the fight began,
    // where the fight's attacks ended and the twelve sounds were started, and
    // where the recording ends.
    size_t menuAt = 0, selectAt = 0, fightAt = 0, burstAt = 0, end = 0;
    int32_t hitFrames = 0;  // fight frames that played a hit sound
    bool fought = false, burst = false;

private:
    void AfterShow() override { recorder_->Attach(); }
    void BeforeFrame(zuvo::GameContext& gc) override { Step(gc); }

    void Press(Uint8 button, bool down) { SDL_JoystickSetVirtualButton(pad_, button, down ? 1 : 0); }
    void End() {
        if (end == 0) end = recorder_->Frames();
        CloseGame();
    }

    void Step(zuvo::GameContext& gc) {
        if (gc.scene != scene_) {
            scene_ = gc.scene;
            inScene_ = 0;
            if (gc.scene == zuvo::kSceneMenu) menuAt = recorder_->Frames();
            if (gc.scene == zuvo::kSceneSelect) selectAt = recorder_->Frames();
            if (gc.scene == zuvo::kSceneFight) fightAt = recorder_->Frames();
            Press(kButtonLA, false);  // a press lasts until the scene it chose begins
        } else {
            ++inScene_;
        }
        if (++frames_ > kFrameBudget || inScene_ > kSceneFrameLimit) {
            End();
            return;
        }
        switch (gc.scene) {
            case zuvo::kSceneMenu:
                if (inScene_ == kMenuFrames) Press(kButtonLA, true);  // arcade, the cursor's first entry
                break;
            case zuvo::kSceneSelect:
                if (inScene_ == 2) Press(kButtonLA, true);
                break;
            case zuvo::kSceneFight: Fight(gc); break;
            default:
                if (fought) End();  // the bout is over
                break;
        }
    }

    // Toward the opponent, then LA and RA by turns, each held two frames.
    void Fight(const zuvo::GameContext& gc) {
        fought = true;
        // The codes of the frame before this one.
        if (inScene_ > 0 && inScene_ <= kFightFrames && (gc.leftHitCode != 0 || gc.rightHitCode != 0)) ++hitFrames;
        if (inScene_ == kFightFrames) {
            Press(kButtonLA, false);
            Press(kButtonRA, false);
            burstAt = recorder_->Frames();
            for (int32_t entry = zuvo::kSoundLeftSet; entry < zuvo::kSoundMenuSet; ++entry)
                zuvo::PlayEffect(zuvo::gDevices.soundBuffers[entry]);
            burst = true;
        }
        if (inScene_ >= kFightFrames) {
            if (inScene_ >= kFightFrames + kBurstFrames) End();
            return;
        }
        SDL_JoystickSetVirtualHat(pad_, 0, inScene_ < 12 ? SDL_HAT_RIGHT : SDL_HAT_CENTERED);
        const int32_t beat = inScene_ % 8;
        Press(kButtonLA, inScene_ >= 12 && beat < 2);
        Press(kButtonRA, inScene_ >= 12 && beat >= 4 && beat < 6);
    }

    SDL_Joystick* pad_;
    MixRecorder* recorder_;
    int32_t scene_ = -1;
    int32_t inScene_ = 0;
    int32_t frames_ = 0;
};

// One play of the game, recorded.
struct Recording {
    bool played = false, hasMusic = false, fought = false, burst = false;
    int32_t hitFrames = 0;
    size_t menuAt = 0, selectAt = 0, fightAt = 0, burstAt = 0, end = 0;
    std::vector<int16_t> music, bus, heard;
};

void Play(Recording* out) {
    const fs::path run(ZUVO_RUN_DIR);
    ASSERT_TRUE(fs::exists(run / "zuvo_gazou")) << "no generated pictures in " << run;
    zuvo::testing::ScopedTempDir folder;
    fs::create_directory_symlink(run / "zuvo_gazou", "zuvo_gazou");
    for (const char* name : {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) fs::copy_file(run / name, name);
    setenv("SDL_DISKAUDIOFILE", (fs::path(folder.path()) / "device.raw").c_str(), 1);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 1);
    ASSERT_EQ(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr);

    MixRecorder recorder;
    Player player(pad, &recorder);
    player.Run();
    recorder.Detach();
    recorder.Take();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);

    out->played = true;
    out->hasMusic = recorder.HasMusic();
    out->fought = player.fought;
    out->burst = player.burst;
    out->hitFrames = player.hitFrames;
    const size_t frames = recorder.bus.size() / 2;
    out->menuAt = std::min(player.menuAt, frames);
    out->selectAt = std::min(player.selectAt, frames);
    out->fightAt = std::min(player.fightAt, frames);
    out->burstAt = std::min(player.burstAt, frames);
    out->end = std::min(player.end, frames);
    out->music.swap(recorder.music);
    out->bus.swap(recorder.bus);
    out->heard.swap(recorder.heard);
}

class SdlMixLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!recording_.played) Play(&recording_);
    }

    void SetUp() override {
        const Recording& r = recording_;
        ASSERT_TRUE(r.played) << "the game did not play";
        ASSERT_TRUE(r.hasMusic) << "the game hooked no music";
        ASSERT_TRUE(r.fought) << "the bout was never reached";
        ASSERT_TRUE(r.burst) << "the fight ended before its attacks did";
        ASSERT_GE(r.hitFrames, 20) << "too few attacks sounded for a fight";
    }

    static Recording recording_;
};

Recording SdlMixLevels::recording_;

double MeanSquare(const int16_t* s, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return count > 0 ? sum / static_cast<double>(count) : 0;
}

double Db(double meanSquare) { return 10 * std::log10(std::max(meanSquare, 1e-3) / (32768.0 * 32768.0)); }

double PeakDb(int32_t peak) { return 20 * std::log10(std::max(peak, 1) / 32768.0); }

// The mean square of each whole half-second of stereo frames [from, to).
std::vector<double> HalfSeconds(const std::vector<int16_t>& s, size_t from, size_t to) {
    std::vector<double> out;
    for (size_t f = from; f + kHalfSecondFrames <= to; f += kHalfSecondFrames)
        out.push_back(MeanSquare(s.data() + 2 * f, 2 * kHalfSecondFrames));
    return out;
}

// The effects alone over frames [from, to): the mix less the music under it
// (exact while nothing clipped, and a clip fails on its own).
std::vector<int16_t> Effects(const std::vector<int16_t>& mix, const std::vector<int16_t>& music, size_t from,
                             size_t to) {
    std::vector<int16_t> out(mix.size());
    for (size_t i = 2 * from; i < 2 * to && i < mix.size(); ++i) out[i] = static_cast<int16_t>(mix[i] - music[i]);
    return out;
}

// The level of the loudest quarter of the half-seconds, pooled.
double LoudQuarterDb(std::vector<double> halves) {
    std::sort(halves.begin(), halves.end(), std::greater<double>());
    const size_t loud = std::max<size_t>(1, halves.size() / 4);
    double sum = 0;
    for (size_t i = 0; i < loud; ++i) sum += halves[i];
    return Db(sum / static_cast<double>(loud));
}

double MedianDb(std::vector<double> halves) {
    std::sort(halves.begin(), halves.end());
    return Db(halves[halves.size() / 2]);
}

// The largest magnitude of frames [from, to).
int32_t Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    int32_t peak = 0;
    for (size_t i = 2 * from; i < 2 * to && i < s.size(); ++i) peak = std::max(peak, std::abs(int32_t{s[i]}));
    return peak;
}

size_t AtFullScale(const std::vector<int16_t>& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](int16_t v) {
        return v == std::numeric_limits<int16_t>::max() || v == std::numeric_limits<int16_t>::min();
    }));
}

// Integrated loudness (K-weighted and gated) of stereo frames [from, to), in
// LUFS.
double Loudness(const std::vector<int16_t>& s, size_t from, size_t to) {
    ebur128_state* meter = ebur128_init(2, kRate, EBUR128_MODE_I);
    if (meter == nullptr) return std::nan("");
    double lufs = std::nan("");
    if (to > from && ebur128_add_frames_short(meter, s.data() + 2 * from, to - from) == EBUR128_SUCCESS &&
        ebur128_loudness_global(meter, &lufs) != EBUR128_SUCCESS) {
        lufs = std::nan("");
    }
    ebur128_destroy(&meter);
    return lufs;
}

TEST_F(SdlMixLevels, TheFightsBlowsStandAFewDbAboveTheMenusMusic) {
    const Recording& r = recording_;
    const std::vector<double> tune = HalfSeconds(r.music, 0, r.selectAt);
    ASSERT_GE(tune.size(), 4u) << "too short a stretch of title and menu";
    const std::vector<double> hits = HalfSeconds(Effects(r.bus, r.music, r.fightAt, r.burstAt), r.fightAt, r.burstAt);
    ASSERT_GE(hits.size(), 8u) << "too short a fight";
    // At the heard level: the mixer's sum is made kMixHeadroom below it.
    const double heard = 20 * std::log10(platform::sdl::kMixHeadroom);
    const double musicDb = MedianDb(tune) + heard;
    const double effectsDb = LoudQuarterDb(hits) + heard;
    // Not checked, for the record: the menu's shout, the loudest effect.
    const double shoutDb = LoudQuarterDb(
                               HalfSeconds(Effects(r.bus, r.music, r.menuAt, r.selectAt), r.menuAt, r.selectAt)) +
                           heard;
    std::printf("music of the title and menu: median half-second %.1f dBFS of %zu\n", musicDb, tune.size());
    std::printf("effects of the fight: loudest quarter %.1f dBFS of %zu half-seconds, %d frames with a hit sound\n",
                effectsDb, hits.size(), r.hitFrames);
    std::printf("the menu's shout: loudest quarter of its half-seconds %.1f dBFS\n", shoutDb);
    std::printf("effects above the music: %.1f dB\n", effectsDb - musicDb);
    EXPECT_GE(effectsDb - musicDb, 4.0) << "effects " << effectsDb << " dBFS, music " << musicDb;
    EXPECT_LE(effectsDb - musicDb, 8.0) << "effects " << effectsDb << " dBFS, music " << musicDb;
}

TEST_F(SdlMixLevels, AFightWithMusicLiesNearTheLoudnessTarget) {
    const Recording& r = recording_;
    const double lufs = Loudness(r.heard, r.fightAt, r.burstAt);
    std::printf("the fight: %.1f LUFS integrated over %.1f s\n", lufs,
                static_cast<double>(r.burstAt - r.fightAt) / kRate);
    EXPECT_GE(lufs, -25.0);
    EXPECT_LE(lufs, -21.0);
}

TEST_F(SdlMixLevels, TheMixStaysUnderTheCeilingEvenWithEveryFightSoundAtOnce) {
    const Recording& r = recording_;
    const int32_t ceiling = static_cast<int32_t>(32768 * std::pow(10.0, kCeilingDb / 20));
    const int32_t fight = Peak(r.heard, 0, r.burstAt);
    const int32_t burst = Peak(r.heard, r.burstAt, r.end);
    const int32_t mixed = Peak(r.bus, 0, r.end);
    std::printf(
        "peak of the title, menu and fight %d (%.1f dBFS); with the twelve fight sounds at once %d (%.1f dBFS)\n",
        fight, PeakDb(fight), burst, PeakDb(burst));
    std::printf("the mixer's own mix: peak %d (%.1f dBFS), %zu samples at full scale\n", mixed, PeakDb(mixed),
                AtFullScale(r.bus));
    EXPECT_LE(fight, ceiling);
    EXPECT_LE(burst, ceiling);
    // Nothing clipped where the mixer added the sounds.
    EXPECT_EQ(AtFullScale(r.bus), 0u) << "the mixer's mix clipped; its peak is " << mixed;
}

}  // namespace
