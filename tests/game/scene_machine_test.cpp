// The scene machine: scene lengths, the arcade ladder, versus, the end of a
// bout, Esc, the game speed and the key configuration's saving.
#include <fstream>

#include "platform/headless_input.h"
#include "tests/game/game_fixture.h"

namespace zuvo::testing {
namespace {

using SceneMachineTest = GameTest;

// The arcade opponents by CharacterId, bout by bout.
constexpr int32_t kLadderInOrder[kLadderLength] = {2, 11, 5, 4, 7, 8, 1, 9, 3, 10, 6};

// Counts frames until the scene changes (at most limit).
int32_t FramesUntilSceneLeaves(GameContext& gc, int32_t limit) {
    const int32_t start = gc.scene;
    // The count starts at 1 and is returned after the frame has run, so a result of 60 means that
    // the 60th call of Frame left the scene; -1 means the limit was reached first.
    for (int32_t n = 1; n <= limit; ++n) {
        gc.Frame(nullptr);
        if (gc.scene != start) return n;
    }
    return -1;
}

// The mode is already arcade level 2 while the right fighter's cpuLevel is still 1: the level
// follows the mode only when MenuExit accepts a decision, which the ladder test below checks.
TEST_F(SceneMachineTest, StartUpBindsCharacterOneToBothAndEntersTheTitle) {
    StartWithoutDisplay();
    EXPECT_EQ(gc.scene, kSceneTitle);
    EXPECT_EQ(gc.mode, kModeArcadeLevel2);
    EXPECT_EQ(gLeft.characterId, 1);
    EXPECT_EQ(gRight.characterId, 1);
    EXPECT_EQ(gLeft.cpuLevel, 0);
    EXPECT_EQ(gRight.cpuLevel, 1);
    EXPECT_GT(gLeft.life, 0);  // the set-up ran
    EXPECT_EQ(gRight.playerNumber, 2);
    for (int32_t i = 0; i < kLadderLength; ++i) EXPECT_EQ(gc.ladder[i], kLadderInOrder[i]) << "bout " << i;
}

TEST_F(SceneMachineTest, TitleIntroAndOverLastTheirFrames) {
    StartWithoutDisplay();
    EXPECT_EQ(FramesUntilSceneLeaves(gc, 200), 60);
    EXPECT_EQ(gc.scene, kSceneMenu);

    gc.mode = kModeArcadeLevel1;
    gc.ladderPos = 0;
    gc.EnterIntro();
    EXPECT_EQ(FramesUntilSceneLeaves(gc, 200), 110);
    EXPECT_EQ(gc.scene, kSceneFight);

    gc.EnterOver();
    EXPECT_EQ(FramesUntilSceneLeaves(gc, 200), 80);
    EXPECT_EQ(gc.scene, kSceneTitle);
}

TEST_F(SceneMachineTest, ResultWaitsForEightyFramesAndForEverySprite) {
    StartWithoutDisplay();
    gc.mode = kModeVersus;
    gc.leftWon = 1;
    gc.EnterResult();
    // ResultExit needs both conditions at once. 79 is one frame short; at 80 the single active
    // sprite still holds the scene; with 80 frames and a count of 0 it leaves, and versus then
    // leads to the select.
    gc.sceneFrame = 79;
    gc.ResultExit();
    EXPECT_EQ(gc.scene, kSceneResult);
    gc.sceneFrame = 80;
    gc.activeSprites = 1;
    gc.ResultExit();
    EXPECT_EQ(gc.scene, kSceneResult);
    gc.activeSprites = 0;
    gc.ResultExit();
    EXPECT_EQ(gc.scene, kSceneSelect);
}

// Ends the current bout in the result scene as won by the given side.
void WinBout(GameContext& gc, bool leftWins) {
    // The winner, the frame count and the sprite count are written after EnterResult, so that
    // nothing it sets on entry can replace them before ResultExit reads them.
    gc.EnterResult();
    gc.leftWon = leftWins ? 1 : 0;
    gc.rightWon = leftWins ? 0 : 1;
    gc.sceneFrame = kResultMinFrames;
    gc.activeSprites = 0;
    gc.ResultExit();
}

TEST_F(SceneMachineTest, ArcadeLadderRunsElevenOpponentsInOrderThenTheEnding) {
    StartWithoutDisplay();
    gc.mode = kModeArcadeLevel2;
    gc.MenuExit();  // nothing decided yet
    EXPECT_EQ(gc.scene, kSceneTitle);
    gLeft.menuDecided = 1;
    gc.MenuExit();
    ASSERT_EQ(gc.scene, kSceneSelect);
    EXPECT_EQ(gRight.cpuLevel, 2);
    gc.ladderPos = 5;  // a stale position from an earlier run
    gLeft.menuDecided = 1;
    gc.SelectExit();
    ASSERT_EQ(gc.scene, kSceneIntro);

    for (int32_t bout = 0; bout < kLadderLength; ++bout) {
        ASSERT_EQ(gc.scene, kSceneIntro) << "bout " << bout;
        // In the first pass this shows that SelectExit put the stale 5 back to 0. Each win then
        // adds one, so pass 10, the last, meets character 6.
        EXPECT_EQ(gc.ladderPos, bout);
        EXPECT_EQ(gRight.characterId, kLadderInOrder[bout]) << "bout " << bout;
        EXPECT_EQ(gRight.cpuPressing, 1);
        WinBout(gc, true);
    }
    EXPECT_EQ(gc.scene, kSceneOver);
    EXPECT_EQ(gc.ladderPos, kLadderCleared);
    EXPECT_EQ(gLeft.cpuLevel, 0);
}

TEST_F(SceneMachineTest, LosingAnArcadeBoutGoesToTheGameOver) {
    StartWithoutDisplay();
    gc.mode = kModeArcadeLevel1;
    gc.ladderPos = 0;
    gc.EnterIntro();
    // Two wins move the position from 0 to 1 to 2; the lost third bout leaves it at 2 and enters
    // the over scene in place of another intro.
    WinBout(gc, true);
    WinBout(gc, true);
    WinBout(gc, false);
    EXPECT_EQ(gc.scene, kSceneOver);
    EXPECT_EQ(gc.ladderPos, 2);  // not cleared: the over scene shows the game over
}

TEST_F(SceneMachineTest, VersusReturnsToTheSelectAfterEveryBout) {
    StartWithoutDisplay();
    gc.mode = kModeVersus;
    gLeft.menuDecided = 1;
    gc.MenuExit();
    ASSERT_EQ(gc.scene, kSceneSelect);
    EXPECT_EQ(gRight.cpuLevel, 0);
    gLeft.characterId = 3;
    gRight.characterId = 9;
    gLeft.menuDecided = 1;
    gc.SelectExit();  // the right player has not decided
    EXPECT_EQ(gc.scene, kSceneSelect);
    gRight.menuDecided = 1;
    gc.SelectExit();
    ASSERT_EQ(gc.scene, kSceneIntro);
    EXPECT_EQ(gRight.characterId, 9);  // the ladder plays no part
    for (bool leftWins : {true, false}) {
        WinBout(gc, leftWins);
        EXPECT_EQ(gc.scene, kSceneSelect);
        EXPECT_EQ(gLeft.cpuLevel, 0);
        EXPECT_EQ(gRight.cpuLevel, 0);
        gc.EnterIntro();
    }
}

TEST_F(SceneMachineTest, PracticeKeepsTheRightFightersCharacterAsAnIdleDummy) {
    StartWithoutDisplay();
    gc.mode = kModePractice;
    gLeft.menuDecided = 1;
    gc.MenuExit();
    ASSERT_EQ(gc.scene, kSceneSelect);
    gLeft.menuDecided = 1;
    // Practice needs only the left player's decision, unlike versus, and goes straight to its
    // scene without an intro. The right fighter keeps character 1 from start-up.
    gc.SelectExit();
    ASSERT_EQ(gc.scene, kScenePractice);
    EXPECT_EQ(gRight.characterId, 1);
    EXPECT_EQ(gRight.cpuLevel, 0);
}

TEST_F(SceneMachineTest, BothFightersDoneInOneFrameGiveTheBoutToTheLeft) {
    StartWithoutDisplay();
    gc.mode = kModeArcadeLevel2;
    gc.ladderPos = 3;
    gc.EnterIntro();
    gc.EnterFight();
    // A done flag marks the side that lost: leftDone alone would give rightWon. With both set,
    // FightExit sets both won flags.
    gc.leftDone = 1;
    gc.rightDone = 1;
    gc.FightExit();
    EXPECT_EQ(gc.scene, kSceneResult);
    EXPECT_EQ(gc.leftWon, 1);
    EXPECT_EQ(gc.rightWon, 1);
    gc.sceneFrame = kResultMinFrames;
    for (auto& row : gc.banners) {
        for (auto& s : row) s.active = 0;
    }
    for (auto& s : gc.scrolls) s.active = 0;
    gc.activeSprites = 0;
    gc.ResultExit();
    EXPECT_EQ(gc.scene, kSceneIntro);  // the next bout, as a win
    // The position moves from 3 to 4 although rightWon is 1 too, so ResultExit lets leftWon
    // decide.
    EXPECT_EQ(gc.ladderPos, 4);
}

struct ScrollCase {
    bool rightLoses;
    int32_t loserLife;
    int32_t image;  // 6 the knock-out scroll, 4 the ring-out-loss scroll
    int32_t x;      // 10 on the left side, 430 on the right
};

// Only a life below 0 gives the knock-out scroll: the right fighter losing at -1 gives image 6 at
// x 10, on the winner's side, while losing at 0 gives image 4 at x 430, on its own. A life of 5 is
// treated like 0.
TEST_F(SceneMachineTest, TheBoutsScrollDependsOnTheLosersLifeBelowZero) {
    // A knock-out scroll shows on the winner's side, a ring-out loss on the
    // loser's; life exactly 0 counts as a ring-out loss.
    const ScrollCase cases[] = {
        {true, -1, 6, 10}, {true, 0, 4, 430}, {false, -300, 6, 430}, {false, 0, 4, 10}, {false, 5, 4, 10},
    };
    StartWithoutDisplay();
    for (const ScrollCase& c : cases) {
        // A new bout is entered for each case, because a done or won flag left from the case
        // before would mix with this one's: the third case expects leftWon to be 0 after two cases
        // that set it.
        gc.EnterIntro();
        gc.EnterFight();
        (c.rightLoses ? gRight : gLeft).life = c.loserLife;
        (c.rightLoses ? gc.rightDone : gc.leftDone) = 1;
        gc.FightExit();
        EXPECT_EQ(gc.scene, kSceneResult);
        EXPECT_EQ(c.rightLoses ? gc.leftWon : gc.rightWon, 1);
        EXPECT_EQ(c.rightLoses ? gc.rightWon : gc.leftWon, 0);
        EXPECT_EQ(gc.scrolls[0].active, 1);
        EXPECT_EQ(gc.scrolls[0].image, c.image) << "life " << c.loserLife;
        EXPECT_EQ(gc.scrolls[0].x, c.x) << "life " << c.loserLife;
    }
}

TEST_F(SceneMachineTest, EscFromScenesThreeToNineReturnsToTheTitle) {
    StartWithoutDisplay();
    using Enter = void (*)(GameContext&);
    const Enter entries[] = {
        [](GameContext& c) { c.EnterKeyConfig(); }, [](GameContext& c) { c.EnterSelect(); },
        [](GameContext& c) { c.EnterIntro(); },     [](GameContext& c) { c.EnterFight(); },
        [](GameContext& c) { c.EnterResult(); },    [](GameContext& c) { c.EnterOver(); },
        [](GameContext& c) { c.EnterPractice(); },
    };
    for (Enter enter : entries) {
        enter(gc);
        const int32_t from = gc.scene;
        // The mode is moved away from arcade level 2 first; otherwise the check below could pass
        // on the value that start-up left.
        gc.mode = kModeVersus;
        gForm1.FormKeyDown(kFormKeyEscape);
        EXPECT_EQ(gc.scene, kSceneTitle) << "from scene " << from;
        EXPECT_EQ(gc.mode, kModeArcadeLevel2) << "from scene " << from;
    }
    // Scene 2 is never entered but Esc still leaves it; a number above 9
    // ignores Esc, and its frame does nothing.
    gc.scene = 2;
    gForm1.FormKeyDown(kFormKeyEscape);
    EXPECT_EQ(gc.scene, kSceneTitle);
    for (int32_t unknown : {10, -1}) {
        gc.scene = unknown;
        gc.sceneFrame = 0;
        gForm1.FormKeyDown(kFormKeyEscape);
        EXPECT_EQ(gc.scene, unknown);
        gc.Frame(nullptr);
        EXPECT_EQ(gc.sceneFrame, 0);
    }
}

struct SpeedCase {
    const char* ini;  // null: no settings file
    int32_t overPeriod;
};

// Only game_speed=0 under section2 gives 40 in the over and practice scenes. A missing file, a
// missing key and a key under another section give 30, the same as game_speed=1.
TEST_F(SceneMachineTest, GameSpeedChoosesTheOverAndPracticePeriods) {
    const SpeedCase cases[] = {
        {nullptr, 30},
        {"[section2]\ngame_speed=0\n", 40},
        {"[section2]\ngame_speed=1\n", 30},
        {"[section2]\nother=0\n", 30},
        {"[section1]\ngame_speed=0\n", 30},
    };
    for (const SpeedCase& c : cases) {
        std::remove("key_sikii.ini");
        if (c.ini != nullptr) std::ofstream("key_sikii.ini") << c.ini;
        sim::ResetGameState();
        StartWithoutDisplay();
        const char* label = c.ini != nullptr ? c.ini : "(no file)";
        EXPECT_EQ(gc.frameTimer.period, 40) << label;
        gc.EnterOver();
        EXPECT_EQ(gc.frameTimer.period, c.overPeriod) << label;
        gc.EnterPractice();
        EXPECT_EQ(gc.frameTimer.period, c.overPeriod) << label;
        // Entered last, when the period may stand at 30, so the 40 below shows that the fight sets
        // its own period.
        gc.EnterFight();
        EXPECT_EQ(gc.frameTimer.period, 40) << label;
    }
}

// The map a fresh fighter loads from a player's file.
void LoadedMap(int32_t player, int32_t out[8]) {
    // gLeft and gRight hold the test's values in memory, so a separate fighter is needed to show
    // what reached the file; it starts zeroed, which differs from both 77 and 88.
    Fighter f{};
    f.LoadButtonMap(player);
    for (int32_t i = 0; i < 8; ++i) out[i] = f.buttonMap[i];
}

struct KeySaveCase {
    int32_t joysticks;
    bool leftDecides;
    bool rightDecides;
    bool leftSaved;
    bool rightSaved;
};

// The joystick count names who must decide. With none, nobody is saved and the scene stays; with
// one, the left player's decision is enough; with two, both must decide, so {2, true, false} saves
// neither map.
TEST_F(SceneMachineTest, KeyConfigurationSavesOnlyThePlayersTheJoystickCountNames) {
    const KeySaveCase cases[] = {
        {0, true, true, false, false},  {1, false, true, false, false}, {1, true, false, true, false},
        {2, true, false, false, false}, {2, true, true, true, true},
    };
    for (const KeySaveCase& c : cases) {
        sim::ResetGameState();
        std::remove("player1.jba");
        std::remove("player2.jba");
        for (int32_t j = 0; j < c.joysticks; ++j) platform::headless::ConnectJoystick(j, {32767, 32767, 0});
        StartWithoutDisplay();
        gc.EnterKeyConfig();
        EXPECT_EQ(gc.joystickCount, c.joysticks);
        for (int32_t i = 0; i < 8; ++i) {
            gLeft.buttonMap[i] = 77;
            gRight.buttonMap[i] = 88;
        }
        gLeft.menuDecided = c.leftDecides ? 1 : 0;
        gRight.menuDecided = c.rightDecides ? 1 : 0;
        gc.KeyConfigExit();
        const bool left = c.leftSaved;
        const bool right = c.rightSaved;
        EXPECT_EQ(gc.scene, left || right ? kSceneTitle : kSceneKeyConfig) << "joysticks " << c.joysticks;
        int32_t map1[8];
        int32_t map2[8];
        LoadedMap(1, map1);
        LoadedMap(2, map2);
        // Comparing two truth values checks both ways: 77 must be in the file after a save and
        // must not be there without one.
        EXPECT_EQ(map1[0] == 77, left) << "joysticks " << c.joysticks;
        EXPECT_EQ(map2[0] == 88, right) << "joysticks " << c.joysticks;
    }
}

TEST_F(SceneMachineTest, LeavingTheKeyConfigurationByEscDropsTheChanges) {
    // With one joystick the left player's map could be saved, so the missing 77 at the end comes
    // from Esc and not from having no player to save.
    platform::headless::ConnectJoystick(0, {32767, 32767, 0});
    StartWithoutDisplay();
    gc.EnterKeyConfig();
    gLeft.buttonMap[0] = 77;
    gForm1.FormKeyDown(kFormKeyEscape);
    EXPECT_EQ(gc.scene, kSceneTitle);
    EXPECT_NE(gLeft.buttonMap[0], 77);  // the title reloaded the saved map
}

}  // namespace
}  // namespace zuvo::testing
