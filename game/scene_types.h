#pragma once
// Scene numbers, main-menu modes and the arcade ladder of the scene machine.
#include <cstdint>

namespace zuvo {

enum SceneNumber : int32_t {
    kSceneTitle = 0,
    kSceneMenu = 1,
    // 2 is never entered.
    kSceneKeyConfig = 3,
    kSceneSelect = 4,
    kSceneIntro = 5,
    kSceneFight = 6,
    kSceneResult = 7,
    kSceneOver = 8,
    kScenePractice = 9,
};

// The main menu's entries, from the top: the menu draws one entry per mode,
// in this order, and its cursor wraps from the last to the first.
enum MenuMode : int32_t {
    kModeArcadeLevel2 = 1,
    kModeArcadeLevel1 = 2,
    kModeVersus = 3,
    kModePractice = 4,
    kModeKeyConfig = 5,
};
constexpr int32_t kFirstMenuMode = kModeArcadeLevel2;
constexpr int32_t kLastMenuMode = kModeKeyConfig;
constexpr int32_t kMenuEntryCount = kLastMenuMode - kFirstMenuMode + 1;

constexpr int32_t kLadderLength = 11;
constexpr int32_t kLadderLastBout = 10;
constexpr int32_t kLadderCleared = 12;

// Opponents of the eleven arcade bouts, by CharacterId.
using ArcadeLadder = int32_t[kLadderLength];
inline constexpr int32_t kArcadeLadder[kLadderLength] = {2, 11, 5, 4, 7, 8, 1, 9, 3, 10, 6};

// Frame periods in ms; the fast one only in the over and practice scenes.
constexpr int32_t kFramePeriod = 40;
constexpr int32_t kFastFramePeriod = 30;
constexpr int32_t kDefaultGameSpeed = 3;

// Scene lengths in frames.
constexpr int32_t kTitleFrames = 60;
constexpr int32_t kIntroFrames = 110;
constexpr int32_t kResultMinFrames = 80;
constexpr int32_t kOverFrames = 80;

}  // namespace zuvo
