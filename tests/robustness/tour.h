#pragma once
// A tour of every screen of the game, played with the players' keys (or
// player 1's joystick): a versus bout between two computers, practice, the
// key configuration, an arcade bout won into the ending and one lost into
// the game over. Damaged-input tests run it in a damaged folder or on
// failing devices and check what the game did.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "media/display.h"
#include "platform/headless_display.h"
#include "platform/joystick.h"
#include "tests/fighters/soak.h"
#include "tests/robustness/game_session.h"

namespace zuvo::robust {

constexpr uint32_t kStickCentre = 32767;
// A bout left to the computers that has not ended after this many fight
// frames counts as never ending.
constexpr int32_t kTourFightFrameLimit = 6000;
// Enough for the whole tour, its bouts included.
constexpr int64_t kTourFrameBudget = 40000;

// Checks what must hold in every frame of a bout; returns the faults found.
inline void CheckBoutState(const GameContext& gc, std::vector<std::string>* faults) {
    auto fault = [&](const std::string& what) {
        if (faults->size() < 20) faults->push_back(what);
    };
    for (const Fighter* f : {&gLeft, &gRight}) {
        const std::string side = f == &gLeft ? "left" : "right";
        if (!soak::IsPhaseInUse(*f)) fault(side + " phase " + std::to_string(f->phase) + " is outside its moves");
        if (f->life > f->maxLife || f->stamina > f->maxStamina) fault(side + " above its maximum");
    }
    for (int32_t code : {gc.leftHitCode, gc.rightHitCode}) {
        if (code < 0 || code > 10) fault("hit code " + std::to_string(code));
    }
}

class TourDirector : public Director {
public:
    struct Options {
        bool leftOnJoystick = false;   // player 1 plays with joystick 0 (connected by the test)
        bool rightOnJoystick = false;  // player 2 plays with joystick 1
    };

    TourDirector() = default;
    explicit TourDirector(Options options) : options_(options) {}

    // Called after every frame the game ran (inScene counts from 0).
    std::function<void(const GameContext&, int64_t inScene)> observe;

    bool finished() const { return stage_ == Stage::kDone; }
    const std::set<int32_t>& scenesSeen() const { return seen_; }
    const std::vector<std::string>& faults() const { return faults_; }
    bool sawEnding() const { return sawEnding_; }
    bool sawGameOver() const { return sawGameOver_; }
    bool keyConfigSaved() const { return keyConfigSaved_; }

protected:
    void Act(GameContext& gc, int64_t inScene) override {
        if (frames() > 0 && observe) observe(gc, inScene);
        seen_.insert(gc.scene);
        switch (gc.scene) {
            case kSceneTitle:
                if (inScene == 0 && stageDone_) {
                    stage_ = static_cast<Stage>(static_cast<int32_t>(stage_) + 1);
                    stageDone_ = false;
                }
                if (stage_ == Stage::kDone) Stop();
                break;
            case kSceneMenu:
                if (inScene >= 2 && inScene % 2 == 0) ChooseMode(gc);
                break;
            case kSceneSelect: Select(gc, inScene); break;
            case kSceneIntro:
                if (inScene == 0) StartBout(gc);
                CheckBoutState(gc, &faults_);
                break;
            case kSceneFight:
                CheckBoutState(gc, &faults_);
                if (inScene == kTourFightFrameLimit) {
                    faults_.push_back("a bout did not end");
                    stageDone_ = true;
                    hl::QueueKeyDown(platform::kKeyEscape);
                }
                break;
            case kSceneResult:
                CheckBoutState(gc, &faults_);
                if (stage_ == Stage::kVersus) stageDone_ = true;
                break;
            case kSceneOver:
                if (inScene == 0) {
                    if (gc.ladderPos == kLadderCleared) sawEnding_ = true;
                    else sawGameOver_ = true;
                }
                stageDone_ = true;
                break;
            case kScenePractice:
                stageDone_ = true;
                if (inScene % 20 == 10) Decide(0, inScene % 40 == 10 ? platform::kKeyH : platform::kKeyJ);
                if (inScene == 120) hl::QueueKeyDown(platform::kKeyEscape);
                break;
            case kSceneKeyConfig: KeyConfig(gc, inScene); break;
            default:
                faults_.push_back("scene " + std::to_string(gc.scene) + " entered");
                Stop();
                break;
        }
    }

private:
    enum class Stage { kVersus, kPractice, kKeyConfig, kArcadeWon, kArcadeLost, kDone };

    int32_t StageMode() const {
        switch (stage_) {
            case Stage::kVersus: return kModeVersus;
            case Stage::kPractice: return kModePractice;
            case Stage::kKeyConfig: return kModeKeyConfig;
            case Stage::kArcadeWon: return kModeArcadeLevel2;
            default: return kModeArcadeLevel1;
        }
    }

    void ChooseMode(const GameContext& gc) {
        if (gc.mode == StageMode()) Decide(0, platform::kKeyH);
        else Down(0);
    }

    void Select(const GameContext& gc, int64_t inScene) {
        if (stageDone_) {
            // Back at the select after the versus bout.
            if (inScene == 10) hl::QueueKeyDown(platform::kKeyEscape);
            return;
        }
        if (inScene < 2 || inScene % 2 != 0) return;
        const int32_t leftWanted = stage_ == Stage::kVersus ? 3 : stage_ == Stage::kPractice ? 6 : 5;
        if (gLeft.menuDecided == 0) {
            if (gLeft.characterId == leftWanted) Decide(0, platform::kKeyH);
            else Down(0);
        }
        if (gc.mode == kModeVersus && gRight.menuDecided == 0) {
            if (gRight.characterId == 8) Decide(1, platform::kKeyNumpad2);
            else Down(1);
        }
    }

    void StartBout(GameContext& gc) {
        switch (stage_) {
            case Stage::kVersus:
                gLeft.cpuLevel = 2;
                gRight.cpuLevel = 1;
                break;
            case Stage::kArcadeWon:
                // Straight to the last bout of the ladder, won by the computer
                // playing for player 1 against an idle opponent.
                gc.ladderPos = kLadderLastBout;
                gLeft.cpuLevel = 2;
                gRight.cpuLevel = 0;
                break;
            default:
                gLeft.cpuLevel = 0;
                gRight.cpuLevel = 2;
                break;
        }
    }

    void KeyConfig(const GameContext& gc, int64_t inScene) {
        stageDone_ = true;
        if (gc.joystickCount == 0) {
            // Nobody can confirm without a joystick: only Esc leaves.
            if (inScene == 20) hl::QueueKeyDown(platform::kKeyEscape);
            return;
        }
        if (inScene == 10) Stick(65535, kStickCentre, 0);  // row 0: the next value
        if (inScene == 14) Stick(kStickCentre, 0, 0);      // up to the confirm row
        if (inScene == 20) {
            Stick(kStickCentre, kStickCentre, 1u);  // any button confirms
            keyConfigSaved_ = true;
        }
        // A key configuration that waits for the right player too is left by
        // Esc.
        if (inScene == 40) hl::QueueKeyDown(platform::kKeyEscape);
    }

    bool OnJoystick(int32_t player) const { return player == 0 ? options_.leftOnJoystick : options_.rightOnJoystick; }
    void Down(int32_t player) {
        if (OnJoystick(player)) TapStick(player, kStickCentre, 65535, 0);
        else Tap(player == 0 ? platform::kKeyS : platform::kKeyDown);
    }
    void Decide(int32_t player, int32_t key) {
        if (OnJoystick(player)) TapStick(player, kStickCentre, kStickCentre, 1u << 1);  // button 2: LA
        else Tap(key);
    }
    void Stick(uint32_t x, uint32_t y, uint32_t buttons) { TapStick(0, x, y, buttons); }

private:
    Options options_;
    Stage stage_ = Stage::kVersus;
    bool stageDone_ = false;
    bool sawEnding_ = false;
    bool sawGameOver_ = false;
    bool keyConfigSaved_ = false;
    std::set<int32_t> seen_;
    std::vector<std::string> faults_;
};

}  // namespace zuvo::robust
