// The scene machine: one-time set-up, the binding of the chosen characters,
// every scene's entry and exit test, and the shutdown.
#include "fighters/roster_dispatch.h"
#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/sound_cues.h"
#include "media/bitmap_sets.h"
#include "media/device_record.h"
#include "media/display.h"
#include "media/music_playlist.h"
#include "media/sound_effects.h"
#include "media/surface_table.h"
#include "platform/joystick.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace zuvo {
namespace {

// The choosing scenes take input only while menuDecided is 0 and their exits test it for 1, so a
// flag left from the scene before would end the next one without a choice.
void ClearDecided() {
    gLeft.menuDecided = 0;
    gRight.menuDecided = 0;
}

// The numbers 1 and 2 match those KeyConfigExit saves under, so each player gets back their own
// map.
void ReloadButtonMaps() {
    gLeft.LoadButtonMap(1);
    gRight.LoadButtonMap(2);
}

}  // namespace

void GameContext::ReadGameSpeed() {
    char path[512];
    platform::FullPathName("key_sikii.ini", path, sizeof path);
    // Zero keeps the over and practice scenes at 40 ms a frame and any other value selects 30 ms,
    // so the default of 3 runs them fast.
    gameSpeed = platform::ReadSettingInt("section2", "game_speed", kDefaultGameSpeed, path);
}

void GameContext::CountJoysticks() {
    platform::JoystickPosition pos;
    // Counting restarts from zero on each call, so a second call does not add to the first one's
    // result.
    joystickCount = 0;
    if (platform::PollJoystick(0, &pos)) joystickCount += 1;
    if (platform::PollJoystick(1, &pos)) joystickCount += 1;
}

void GameContext::Init() {
    InitCellRects();
    InitGauges();
    leftSparks.Preset(kBoxPresetLeftSparks);
    rightSparks.Preset(kBoxPresetRightSparks);
    gLeft.cpuLevel = 0;
    gLeft.characterId = 1;
    gRight.cpuLevel = 1;
    gRight.characterId = 1;
    gRight.cpuPressing = 1;
    // Reads both character ids, so they have to be set above this call.
    BindCharacters(gLeft, gRight);
    ReadGameSpeed();
    ClearBoutState();
    ladderPos = 0;
    // EnterIntro takes its opponents from this copy in the record, not from the constant table.
    for (int32_t i = 0; i < kLadderLength; ++i) ladder[i] = kArcadeLadder[i];
    CountJoysticks();
    EnterTitle();
}

void GameContext::BindCharacters(Fighter& left, Fighter& right) {
    // An id outside the roster sets nothing up and loads nothing for that side.
    if (SetupCharacter(left.characterId, left, 1, 0)) LoadCharacterSheets(left.characterId, SheetSide::kLeft);
    if (SetupCharacter(right.characterId, right, 2, 1)) LoadCharacterSheets(right.characterId, SheetSide::kRight);
}

// --- entries ---

void GameContext::EnterTitle() {
    scene = kSceneTitle;
    sceneFrame = 0;
    // The menu cursor starts on the top entry after each title; EnterMenu itself leaves mode
    // alone.
    mode = kModeArcadeLevel2;
    ClearDecided();
    ReloadButtonMaps();
    StartBothCursors(kBoxPresetCursorTitle);
    frameTimer.Init(kFramePeriod);
    LoadTitleImages();
}

void GameContext::EnterMenu() {
    PlayCue(kCueAhhh);
    ClearDecided();
    scene = kSceneMenu;
    sceneFrame = 0;
    StartBothCursors(kBoxPresetCursorMenu);
    frameTimer.Init(kFramePeriod);
    // The title's pictures stay on screen for the menu.
}

void GameContext::EnterKeyConfig() {
    // The count decides which players may edit and whose confirmation KeyConfigExit waits for, so
    // it is refreshed before the scene runs.
    CountJoysticks();
    scene = kSceneKeyConfig;
    sceneFrame = 0;
    // Row 0 is the first button row. On the confirm row, -1, a button still held from the menu
    // would end the configuration at once.
    leftKeyCursor = 0;
    rightKeyCursor = 0;
    ClearDecided();
    frameTimer.Init(kFramePeriod);
    LoadKeyConfigImages();
}

// The caller sets both cpuLevel values first, because SelectLogic reads the right one to decide
// whether player 2 chooses a character.
void GameContext::EnterSelect() {
    ClearDecided();
    ReloadButtonMaps();
    scene = kSceneSelect;
    sceneFrame = 0;
    StartBothCursors(kBoxPresetCursorMenu);
    frameTimer.Init(kFramePeriod);
    LoadSelectImages();
}

// Runs on entry to the intro and practice but not to the fight or result, so the won flags set by
// FightExit last until ResultExit has read them.
void GameContext::ClearBoutState() {
    leftDone = 0;
    rightDone = 0;
    leftWon = 0;
    rightWon = 0;
    hitStop = 0;
    hitStopCount = 0;
    rightHitCode = 0;
    leftHitCode = 0;
}

void GameContext::EnterIntro() {
    scene = kSceneIntro;
    sceneFrame = 0;
    leftSparks.Preset(kBoxPresetLeftSparks);
    rightSparks.Preset(kBoxPresetRightSparks);
    // Versus keeps the character player 2 chose. In the arcade modes the ladder names the
    // opponent, so ladderPos 2 gives character 5. The range test keeps kLadderCleared, 12, from
    // indexing the eleven entries.
    if (mode != kModeVersus && ladderPos >= 0 && ladderPos < kLadderLength) {
        gRight.characterId = ladder[ladderPos];
        gRight.cpuPressing = 1;
    }
    // Comes after the ladder has set the right id, or the previous opponent would be bound again.
    BindCharacters(gLeft, gRight);
    ClearBoutState();
    frameTimer.Init(kFramePeriod);
    LoadFightImages();
}

// Loads and binds nothing: the fight goes on with the characters and pictures EnterIntro prepared.
void GameContext::EnterFight() {
    scene = kSceneFight;
    sceneFrame = 0;
    frameTimer.Init(kFramePeriod);
}

void GameContext::EnterResult() {
    scene = kSceneResult;
    // Restarting the count makes ResultExit's minimum of 80 frames run from the end of the bout.
    sceneFrame = 0;
    frameTimer.Init(kFramePeriod);
}

void GameContext::EnterOver() {
    scene = kSceneOver;
    sceneFrame = 0;
    frameTimer.Init(gameSpeed != 0 ? kFastFramePeriod : kFramePeriod);
    LoadOverImages();
}

void GameContext::EnterPractice() {
    scene = kScenePractice;
    sceneFrame = 0;
    leftSparks.Preset(kBoxPresetLeftSparks);
    rightSparks.Preset(kBoxPresetRightSparks);
    BindCharacters(gLeft, gRight);
    gRight.cpuLevel = 0;  // the dummy stands idle
    ClearBoutState();
    frameTimer.Init(gameSpeed != 0 ? kFastFramePeriod : kFramePeriod);
    LoadPracticeImages();
}

void GameContext::StartBothCursors(int32_t preset) {
    leftCursor.Preset(preset);
    rightCursor.Preset(preset);
    leftCursor.StartCursor();
    rightCursor.StartCursor();
}

// --- exit tests ---

void GameContext::TitleExit() {
    // An equality test works because sceneFrame starts at 0 and TitleLogic adds one per call; this
    // test has to follow each step, or the count could pass 60 unseen.
    if (sceneFrame == kTitleFrames) EnterMenu();
}

void GameContext::MenuExit() {
    if (gLeft.menuDecided != 1) return;
    switch (mode) {
        case kModeArcadeLevel2:
            gLeft.cpuLevel = 0;
            gRight.cpuLevel = 2;
            EnterSelect();
            break;
        case kModeArcadeLevel1:
            gLeft.cpuLevel = 0;
            gRight.cpuLevel = 1;
            EnterSelect();
            break;
        case kModeVersus:
            gLeft.cpuLevel = 0;
            gRight.cpuLevel = 0;
            EnterSelect();
            break;
        case kModePractice:
            gLeft.cpuLevel = 0;
            // A level above 0 keeps player 2 out of the character select; EnterPractice then sets
            // it back to 0.
            gRight.cpuLevel = 1;
            EnterSelect();
            break;
        case kModeKeyConfig: EnterKeyConfig(); break;
        default: break;
    }
}

void GameContext::KeyConfigExit() {
    // Only the players the joystick count names configure, so only they save.
    if (joystickCount == 1) {
        if (gLeft.menuDecided == 1) {
            gLeft.SaveButtonMap(1);
            EnterTitle();
        }
    } else if (joystickCount >= 2) {
        // A player who confirms first waits, since ConfigureKeys returns early once menuDecided is
        // set, and nothing is saved until both have confirmed.
        if (gLeft.menuDecided == 1 && gRight.menuDecided == 1) {
            gLeft.SaveButtonMap(1);
            gRight.SaveButtonMap(2);
            EnterTitle();
        }
    }
}

void GameContext::SelectExit() {
    if (gRight.cpuLevel > 0) {
        if (gLeft.menuDecided != 1) return;
        if (mode == kModeArcadeLevel2 || mode == kModeArcadeLevel1) {
            // Reset before EnterIntro, which reads it to pick the first opponent, character 2.
            ladderPos = 0;
            EnterIntro();
        } else if (mode == kModePractice) {
            EnterPractice();
        }
    } else if (gLeft.menuDecided == 1 && gRight.menuDecided == 1) {
        EnterIntro();
    }
}

void GameContext::IntroExit() {
    if (sceneFrame == kIntroFrames) EnterFight();
}

void GameContext::FightExit() {
    // Both tests run: when both fighters are done in one frame both won flags
    // are set, and every later test looks at the left one first.
    if (leftWon == 0 && rightDone == 1) {
        leftWon = 1;
        // Only a life below 0 counts as a knock-out; a fighter done with exactly 0 gets the
        // ring-out loss scroll. The knock-out scroll appears on the winner's side, the loss scroll
        // on the loser's.
        if (gRight.life < 0) ShowKnockOutScroll(0);
        else ShowRingOutLossScroll(1);
        EnterResult();
    }
    if (rightWon == 0 && leftDone == 1) {
        rightWon = 1;
        // When both fighters are done in one frame, this launch overwrites the scroll launched
        // above, because both fill the same three sprites.
        if (gLeft.life < 0) ShowKnockOutScroll(1);
        else ShowRingOutLossScroll(0);
        EnterResult();
    }
}

void GameContext::ResultExit() {
    // Both conditions have to hold: 80 frames have passed and activeSprites is 0.
    if (sceneFrame < kResultMinFrames || activeSprites != 0) return;
    if (mode == kModeVersus) {
        gLeft.cpuLevel = 0;
        gRight.cpuLevel = 0;
        EnterSelect();
    } else if (leftWon == 1) {
        if (mode != kModeArcadeLevel2 && mode != kModeArcadeLevel1) return;
        // Positions run from 0 to 10. A win at 9 moves on to 10 and its opponent, character 6,
        // while a win at 10 clears the ladder.
        if (ladderPos != kLadderLastBout) {
            ladderPos += 1;
            EnterIntro();
        } else {
            ladderPos = kLadderCleared;
            gLeft.cpuLevel = 0;
            EnterOver();
        }
    } else if (rightWon == 1) {
        gLeft.cpuLevel = 0;
        EnterOver();
    }
}

void GameContext::OverExit() {
    // The ladder position is left as it is here; SelectExit resets it when the next arcade run
    // starts.
    if (sceneFrame == kOverFrames) EnterTitle();
}

// --- shutdown ---

void GameContext::Shutdown() { gDevices.Release(); }

}  // namespace zuvo
