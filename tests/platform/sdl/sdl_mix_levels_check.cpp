// The game's sound as a player hears it, on the SDL backend through SDL's
// disk audio driver (dummy video): the title and the menu with their music,
// then a fight with many attacks under the same music. The mixer's post-mix
// hook records what goes to the device; the music is recorded where the
// mixer takes it, in the same device buffer, so the effects are the
// difference. The effects of the fight's loud half-seconds stand within
// 12 dB of the music's typical half-second, and the mix never reaches full
// scale.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <vector>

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

constexpr int32_t kHalfSecondFrames = 22050;  // at the mixer's 44.1 kHz
constexpr int32_t kMenuFrames = 60;           // game frames of 40 ms in the menu
constexpr int32_t kFightFrames = 300;
constexpr int32_t kFrameBudget = 700;
constexpr int32_t kSceneFrameLimit = 400;
constexpr Uint8 kButtonLA = 1;  // the default map: button 2 LA, button 3 RA
constexpr Uint8 kButtonRA = 2;

// The music and the whole mix of each device buffer, stereo, side by side.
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
        return mix_.size() / 2;
    }

    // After Detach: what was recorded.
    const std::vector<int16_t>& Music() const { return music_; }
    const std::vector<int16_t>& Mix() const { return mix_; }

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
        r->mix_.insert(r->mix_.end(), mixed, mixed + len / 2);
        r->block_.clear();
    }

    platform::MusicPerformance* performance_ = nullptr;
    std::mutex lock_;             // between the audio thread and the game's
    std::vector<int16_t> block_;  // the music of the buffer being mixed
    std::vector<int16_t> music_, mix_;
};

// Plays the real form and frame loop: the idle handler the game installs is
// wrapped so that Step runs before each of its frames. The pad picks the
// first bout of the ladder, then walks in and attacks without pause.
class Player : public zuvo::testing::PlayedGame {
public:
    Player(SDL_Joystick* pad, MixRecorder* recorder) : pad_(pad), recorder_(recorder) {}

    // Recorded frames where the menu, the select scene and the fight began,
    // and where the fight ended.
    size_t menuAt = 0, selectAt = 0, fightAt = 0, fightEnd = 0;
    int32_t hitFrames = 0;  // fight frames that played a hit sound
    bool fought = false;

private:
    void AfterShow() override { recorder_->Attach(); }
    void BeforeFrame(zuvo::GameContext& gc) override { Step(gc); }

    void Press(Uint8 button, bool down) { SDL_JoystickSetVirtualButton(pad_, button, down ? 1 : 0); }
    void End() {
        if (fought && fightEnd == 0) fightEnd = recorder_->Frames();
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
        if (inScene_ > 0 && (gc.leftHitCode != 0 || gc.rightHitCode != 0)) ++hitFrames;
        if (inScene_ >= kFightFrames) {
            End();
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

double MeanSquare(const int16_t* s, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return count > 0 ? sum / static_cast<double>(count) : 0;
}

double Db(double meanSquare) { return 10 * std::log10(std::max(meanSquare, 1e-3) / (32768.0 * 32768.0)); }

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

TEST(SdlMixLevels, EffectsStandNearTheMusicAndTheMixNeverReachesFullScale) {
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
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);

    ASSERT_TRUE(recorder.HasMusic()) << "the game hooked no music";
    ASSERT_TRUE(player.fought) << "the bout was never reached";
    EXPECT_GE(player.hitFrames, 20) << "too few attacks sounded for a fight";
    const std::vector<int16_t>& music = recorder.Music();
    const std::vector<int16_t>& mix = recorder.Mix();
    const size_t fightEnd = std::min(player.fightEnd, mix.size() / 2);

    const std::vector<double> tune = HalfSeconds(music, 0, player.selectAt);
    ASSERT_GE(tune.size(), 4u) << "too short a stretch of title and menu";
    const std::vector<double> hits = HalfSeconds(Effects(mix, music, player.fightAt, fightEnd), player.fightAt,
                                                 fightEnd);
    ASSERT_GE(hits.size(), 8u) << "too short a fight";
    const double musicDb = MedianDb(tune);
    const double effectsDb = LoudQuarterDb(hits);
    // Not checked, for the record: the menu's shout, the loudest effect.
    const double shoutDb = LoudQuarterDb(
        HalfSeconds(Effects(mix, music, player.menuAt, player.selectAt), player.menuAt, player.selectAt));

    int32_t peak = 0;
    size_t atFullScale = 0;
    for (int16_t v : mix) {
        peak = std::max(peak, std::abs(static_cast<int32_t>(v)));
        if (v == std::numeric_limits<int16_t>::max() || v == std::numeric_limits<int16_t>::min()) ++atFullScale;
    }
    std::printf("music of the title and menu: median half-second %.1f dBFS of %zu\n", musicDb, tune.size());
    std::printf("effects of the fight: loudest quarter %.1f dBFS of %zu half-seconds, %d frames with a hit sound\n",
                effectsDb, hits.size(), player.hitFrames);
    std::printf("the menu's shout: loudest quarter of its half-seconds %.1f dBFS\n", shoutDb);
    std::printf("mix: peak %d (%.1f dBFS), %zu samples at full scale\n", peak,
                20 * std::log10(std::max(peak, 1) / 32768.0), atFullScale);

    EXPECT_LE(std::abs(effectsDb - musicDb), 12.0) << "effects " << effectsDb << " dBFS, music " << musicDb;
    EXPECT_EQ(atFullScale, 0u) << "the mix clipped; its peak is " << peak;
}

}  // namespace
