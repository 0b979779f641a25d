// A whole session of the real game on the headless backend, driven frame by
// frame like the headless runner drives it: an arcade bout won and one lost
// into the game over, a versus bout, practice, and a key configuration
// confirmed with a virtual joystick. Every screen's frame is saved as a PNG
// under playthrough/ in the build's test folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/fighter_pair.h"
#include "game/form.h"
#include "platform/app.h"
#include "platform/headless_app.h"
#include "platform/headless_display.h"
#include "platform/headless_input.h"
#include "platform/keyboard.h"
#include "resources/game_resources.h"
#include "tests/game/present_png.h"
#include "tests/support/temp_dir.h"
#include "tools/sim_runner.h"

namespace zuvo::testing {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

constexpr uint32_t kCentre = 32767;
constexpr uint32_t kButtonLA = 1u << 1;  // button 2 is LA in the default map
constexpr uint32_t kButton1 = 1u << 0;
constexpr int64_t kFrameBudget = 120000;

// The run folder the build fills with the generated pictures and music.
fs::path RunFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().parent_path().parent_path() / "run";
}

// Plays the session. Player 1 uses joystick 0 (plugged in from the start),
// player 2 the keyboard; a bout is settled by letting the computer play one
// side against an idle other side.
class Session {
public:
    explicit Session(fs::path shots) : shots_(std::move(shots)) {}

    void Pass(int64_t pass) {
        const GameContext& gc = gMatch.context;
        if (pass == 0 || gc.scene != lastScene_) {
            scenes_.push_back(gc.scene);
            lastScene_ = gc.scene;
            inScene_ = 0;
            OnEnter(gc);
        } else {
            ++inScene_;
        }
        Release();
        if (pass > kFrameBudget || stage_ == Stage::kDone) {
            platform::CloseForm(gForm1.handle);
            return;
        }
        Act(gc);
    }

    const std::vector<int32_t>& Scenes() const { return scenes_; }
    const std::map<std::string, int32_t>& Shots() const { return saved_; }
    bool Done() const { return stage_ == Stage::kDone; }
    int32_t Wins() const { return wins_; }
    int32_t Losses() const { return losses_; }

private:
    enum class Stage { kArcade, kVersus, kPractice, kKeyConfig, kDone };

    void OnEnter(const GameContext& gc) {
        switch (gc.scene) {
            case kSceneIntro:
                if (stage_ == Stage::kArcade && gc.ladderPos == 0) {
                    gLeft.cpuLevel = 2;  // first bout: the computer wins it for player 1
                    gRight.cpuLevel = 0;
                } else if (stage_ == Stage::kArcade) {
                    gLeft.cpuLevel = 0;  // second bout: lost
                    gRight.cpuLevel = 2;
                } else if (stage_ == Stage::kVersus) {
                    gLeft.cpuLevel = 2;
                }
                break;
            case kSceneResult:
                if (gc.leftWon == 1) ++wins_;
                else ++losses_;
                break;
            case kSceneTitle:
                if (stage_ == Stage::kArcade && losses_ > 0) stage_ = Stage::kVersus;
                break;
            default: break;
        }
    }

    void Shot(const std::string& name) {
        if (saved_.count(name) != 0) return;
        saved_[name] = static_cast<int32_t>(SavePresentedFramePng((shots_ / (name + ".png")).string()));
    }

    // Taps last one frame.
    void Tap(int32_t key) {
        hl::SetKey(key, true);
        tapped_.push_back(key);
    }
    void Stick(uint32_t x, uint32_t y, uint32_t buttons) {
        platform::JoystickPosition p;
        p.x = x;
        p.y = y;
        p.buttons = buttons;
        hl::SetJoystickPosition(0, p);
        stickMoved_ = true;
    }
    void Release() {
        for (int32_t key : tapped_) hl::SetKey(key, false);
        tapped_.clear();
        if (stickMoved_) {
            Stick(kCentre, kCentre, 0);
            stickMoved_ = false;
        }
    }
    // Moves the menu selection to mode and decides, a step every few frames.
    void ChooseMode(const GameContext& gc, int32_t mode) {
        if (inScene_ < 8 || inScene_ % 4 != 0) return;
        if (gc.mode == mode) {
            Stick(kCentre, kCentre, kButtonLA);
        } else {
            Stick(kCentre, mode > gc.mode ? 65535 : 0, 0);
        }
    }

    void Act(const GameContext& gc) {
        const std::string prefix = StagePrefix();
        switch (gc.scene) {
            case kSceneTitle:
                if (inScene_ == 30) Shot(prefix + "-1-title");
                break;
            case kSceneMenu:
                if (inScene_ == 4) Shot(prefix + "-2-menu");
                ChooseMode(gc, StageMode());
                break;
            case kSceneSelect:
                if (inScene_ == 4) Shot(prefix + "-3-select" + (stage_ == Stage::kVersus && wins_ > 1 ? "-again" : ""));
                if (stage_ == Stage::kVersus && wins_ > 1) {
                    // Back at the select after the versus bout: on to practice.
                    if (inScene_ == 10) {
                        hl::QueueKeyDown(platform::kKeyEscape);
                        stage_ = Stage::kPractice;
                    }
                    break;
                }
                if (stage_ == Stage::kPractice && inScene_ == 8) Stick(kCentre, 65535, 0);  // p_horn
                if (inScene_ == 16) {
                    Stick(kCentre, kCentre, kButtonLA);
                    if (stage_ == Stage::kVersus) Tap(platform::kKeyNumpad2);
                }
                break;
            case kSceneIntro:
                if (inScene_ == 25) Shot(prefix + "-4-intro-" + std::to_string(gc.ladderPos));
                break;
            case kSceneFight:
                if (inScene_ == 120) Shot(prefix + "-5-fight-" + std::to_string(gc.ladderPos));
                break;
            case kSceneResult:
                if (inScene_ == 20) Shot(prefix + "-6-result-" + (gc.leftWon == 1 ? "won" : "lost"));
                break;
            case kSceneOver:
                if (inScene_ == 60) Shot(prefix + (gc.ladderPos == kLadderCleared ? "-7-ending" : "-7-game-over"));
                break;
            case kScenePractice:
                if (inScene_ == 40) Stick(kCentre, kCentre, 1u << 2);  // an attack
                if (inScene_ == 90) Shot(prefix + "-4-practice");
                if (inScene_ == 100) {
                    hl::QueueKeyDown(platform::kKeyEscape);
                    stage_ = Stage::kKeyConfig;
                }
                break;
            case kSceneKeyConfig:
                if (inScene_ == 10) Stick(65535, kCentre, 0);  // row 0: guard -> LA
                if (inScene_ == 14) Shot(prefix + "-3-key-config");
                if (inScene_ == 20) Stick(kCentre, 0, 0);  // up to the confirm row
                if (inScene_ == 26) Shot(prefix + "-4-key-config-confirm");
                if (inScene_ == 30) {
                    Stick(kCentre, kCentre, kButton1);
                    confirming_ = true;
                }
                break;
            default: break;
        }
        if (confirming_ && gc.scene == kSceneTitle) stage_ = Stage::kDone;
    }

    std::string StagePrefix() const {
        switch (stage_) {
            case Stage::kArcade: return "1-arcade";
            case Stage::kVersus: return "2-versus";
            case Stage::kPractice: return "3-practice";
            default: return "4-keys";
        }
    }
    int32_t StageMode() const {
        switch (stage_) {
            case Stage::kArcade: return kModeArcadeLevel2;
            case Stage::kVersus: return kModeVersus;
            case Stage::kPractice: return kModePractice;
            default: return kModeKeyConfig;
        }
    }

    fs::path shots_;
    Stage stage_ = Stage::kArcade;
    int32_t lastScene_ = -1;
    int64_t inScene_ = 0;
    std::vector<int32_t> scenes_;
    std::map<std::string, int32_t> saved_;
    std::vector<int32_t> tapped_;
    bool stickMoved_ = false;
    bool confirming_ = false;
    int32_t wins_ = 0;
    int32_t losses_ = 0;
};

void OnPass(void* session, int64_t pass) { static_cast<Session*>(session)->Pass(pass); }

// Whether wanted appears in order within seen.
bool InOrder(const std::vector<int32_t>& seen, const std::vector<int32_t>& wanted) {
    size_t at = 0;
    for (int32_t s : seen) {
        if (at < wanted.size() && s == wanted[at]) ++at;
    }
    return at == wanted.size();
}

TEST(Playthrough, ArcadeVersusPracticeAndKeyConfiguration) {
    const fs::path shots = fs::current_path() / "playthrough";
    fs::create_directories(shots);
    const fs::path run = RunFolder();
    ScopedTempDir dir;
    // The game reads its pictures and music from the current folder.
    if (fs::exists(run / "zuvo_gazou")) {
        for (const char* name : {"zuvo_gazou", "MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) {
            std::error_code ec;
            fs::create_symlink(run / name, fs::path(dir.path()) / name, ec);
        }
    } else {
        std::fprintf(stderr, "note: no generated pictures in %s; the frames will be blank\n", run.c_str());
    }

    sim::ResetGameState();
    platform::JoystickPosition centred;
    centred.x = kCentre;
    centred.y = kCentre;
    hl::ConnectJoystick(0, centred);
    RegisterGameResources();
    Session session(shots);
    hl::SetPassHook(OnPass, &session);
    EXPECT_EQ(RunGame(), 0);
    hl::SetPassHook(nullptr, nullptr);

    EXPECT_TRUE(session.Done()) << "the session did not finish in " << kFrameBudget << " frames";
    const std::vector<int32_t> expected = {
        kSceneTitle,  kSceneMenu,  kSceneSelect,    kSceneIntro,  kSceneFight,    kSceneResult,  // bout won
        kSceneIntro,  kSceneFight, kSceneResult,    kSceneOver,                                  // bout lost
        kSceneTitle,  kSceneMenu,  kSceneSelect,    kSceneIntro,  kSceneFight,    kSceneResult,  // versus
        kSceneSelect, kSceneTitle, kSceneMenu,      kSceneSelect, kScenePractice,                // practice
        kSceneTitle,  kSceneMenu,  kSceneKeyConfig, kSceneTitle,                                 // key configuration
    };
    EXPECT_TRUE(InOrder(session.Scenes(), expected));
    EXPECT_GE(session.Wins(), 2);
    EXPECT_EQ(session.Losses(), 1);
    for (const auto& [name, ok] : session.Shots()) EXPECT_EQ(ok, 1) << name;
    EXPECT_GE(session.Shots().size(), 18u);

    // The confirmed configuration was saved: button 1 now holds LA.
    std::ifstream saved(fs::path(dir.path()) / "player1.jba", std::ios::binary);
    ASSERT_TRUE(saved.good());
    char first[4] = {};
    saved.read(first, 4);
    EXPECT_EQ(static_cast<uint8_t>(first[0]), kActionLA);
}

}  // namespace
}  // namespace zuvo::testing
