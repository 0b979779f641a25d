// The choosing scenes: menu and select cursors with their held counting,
// decisions, and the key configuration's rows and values.
#include "game/input_poll.h"
#include "media/sound_effects.h"
#include "platform/headless_input.h"
#include "platform/headless_sound.h"
#include "platform/keyboard.h"
#include "tests/game/game_fixture.h"

namespace zuvo::testing {
namespace {

namespace hl = platform::headless;

// Each test sets the held keys on the headless keyboard, polls one frame of input and hands it to
// a scene's logic. The held counting carries over from frame to frame, so two pushes of the same
// key need a frame without it in between.
class MenusTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartWithoutDisplay();
    }

    static void Hold(std::initializer_list<int32_t> keys) {
        // Releasing first makes the list the whole keyboard state, so an empty list means that no
        // key is down.
        hl::ReleaseAllKeys();
        for (int32_t k : keys) hl::SetKey(k, true);
    }

    void MenuFrames(std::initializer_list<int32_t> keys, int32_t n) {
        Hold(keys);
        // The keys stay down through all n polls, so n above 1 is one long push and not n pushes.
        for (int32_t i = 0; i < n; ++i) gc.MenuLogic(PollFrameInput());
    }
};

TEST_F(MenusTest, MenuMovesOncePerPushAndWraps) {
    gc.EnterMenu();
    MenuFrames({platform::kKeyS}, 5);  // held: one move
    EXPECT_EQ(gc.mode, 2);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyS}, 1);
    EXPECT_EQ(gc.mode, 3);
    // W follows S without an empty frame and still counts as a new push: 3 goes to 2 here, and to
    // 1 at the next W.
    MenuFrames({platform::kKeyW}, 1);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyW}, 1);
    EXPECT_EQ(gc.mode, 1);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyW}, 1);  // up from the first entry
    EXPECT_EQ(gc.mode, 5);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyS}, 1);  // down from the last
    EXPECT_EQ(gc.mode, 1);
}

TEST_F(MenusTest, GuardNeitherMovesNorDecidesButAnAttackDecides) {
    gc.EnterMenu();
    // Down or up on the poll the guard is pressed: commands 15 and 11.
    MenuFrames({platform::kKeyG, platform::kKeyS}, 1);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyG, platform::kKeyW}, 1);
    EXPECT_EQ(gc.mode, 1);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyG}, 3);
    EXPECT_EQ(gLeft.menuDecided, 0);
    MenuFrames({}, 1);
    MenuFrames({platform::kKeyH}, 1);
    EXPECT_EQ(gLeft.menuDecided, 1);
    // Decided: the cursor no longer moves.
    MenuFrames({}, 1);
    // The empty frame before makes this a fresh push, so it is the decision that keeps the cursor
    // at 1.
    MenuFrames({platform::kKeyS}, 1);
    EXPECT_EQ(gc.mode, 1);
}

TEST_F(MenusTest, SelectWrapsAndReadsTheRightPlayerOnlyWhenHuman) {
    gLeft.menuDecided = 1;
    gc.mode = kModeVersus;
    gc.MenuExit();
    ASSERT_EQ(gc.scene, kSceneSelect);
    // Each cursor starts at an end of the range 1 to 11, so one frame shows both wraps: down from
    // 11 gives 1, up from 1 gives 11.
    gLeft.characterId = 11;
    gRight.characterId = 1;
    Hold({platform::kKeyS, platform::kKeyUp});
    gc.SelectLogic(PollFrameInput());
    EXPECT_EQ(gLeft.characterId, 1);
    EXPECT_EQ(gRight.characterId, 11);

    // The left has decided; the right still chooses.
    Hold({platform::kKeyJ});
    gc.SelectLogic(PollFrameInput());
    EXPECT_EQ(gLeft.menuDecided, 1);
    // The J frame let go of the direction keys, so both of these are new pushes. The right goes
    // from 11 to 1, while the decided left stays at 1 instead of going to 2.
    Hold({platform::kKeyDown, platform::kKeyS});
    gc.SelectLogic(PollFrameInput());
    EXPECT_EQ(gLeft.characterId, 1);
    EXPECT_EQ(gRight.characterId, 1);

    // Against the computer the right player's keys are not read.
    gc.EnterSelect();
    gRight.cpuLevel = 2;
    Hold({});
    gc.SelectLogic(PollFrameInput());
    // If this push were read, the right player's 1 would become 2.
    Hold({platform::kKeyDown});
    gc.SelectLogic(PollFrameInput());
    EXPECT_EQ(gRight.characterId, 1);
}

class KeyConfigTest : public MenusTest {
protected:
    static constexpr uint32_t kCentre = 32767;

    void SetUp() override {
        MenusTest::SetUp();
        // The stick has to be connected and at rest before its centre is read, and connected
        // before the scene is entered, or the joystickCount check below fails.
        hl::ConnectJoystick(0, {kCentre, kCentre, 0});
        gLeft.ReadJoystickSettings(0);  // the stick's centre
        gc.EnterKeyConfig();
        ASSERT_EQ(gc.joystickCount, 1);
    }

    void Stick(uint32_t x, uint32_t y, uint32_t buttons = 0) {
        hl::SetJoystickPosition(0, {x, y, buttons});
        gc.KeyConfigLogic(PollFrameInput());
    }
    void Centre() { Stick(kCentre, kCentre); }
    // The centred frame ends the push, so the next Push in the same direction counts anew. One
    // Push therefore runs the scene's logic twice.
    void Push(uint32_t x, uint32_t y) {
        Stick(x, y);
        Centre();
    }
};

TEST_F(KeyConfigTest, CursorWrapsThroughTheConfirmRow) {
    const uint32_t down = 65535;
    const uint32_t up = 0;
    // The cursor cycles through nine places, 0 to 7 and then -1 for the confirm row. Seven pushes
    // from 0 reach 7, the eighth gives -1 and the ninth gives 0.
    for (int32_t i = 0; i < 7; ++i) Push(kCentre, down);
    EXPECT_EQ(gc.leftKeyCursor, 7);
    Push(kCentre, down);
    EXPECT_EQ(gc.leftKeyCursor, -1);
    Push(kCentre, down);
    EXPECT_EQ(gc.leftKeyCursor, 0);
    Push(kCentre, up);
    EXPECT_EQ(gc.leftKeyCursor, -1);
    Push(kCentre, up);
    EXPECT_EQ(gc.leftKeyCursor, 7);
}

TEST_F(KeyConfigTest, LoneButtonJumpsToItsRowAndAnyButtonConfirms) {
    Stick(kCentre, kCentre, 1u << 2);
    EXPECT_EQ(gc.leftKeyCursor, 2);
    Stick(kCentre, kCentre, 0b11);  // two buttons: no jump
    EXPECT_EQ(gc.leftKeyCursor, 2);
    EXPECT_EQ(gLeft.menuDecided, 0);
    gc.leftKeyCursor = -1;
    // Both buttons were already down on the frame before, and they still confirm: the confirm row
    // asks for no fresh press.
    Stick(kCentre, kCentre, 0b11);
    EXPECT_EQ(gLeft.menuDecided, 1);
    // Decided: nothing moves any more.
    Push(kCentre, 65535);
    EXPECT_EQ(gc.leftKeyCursor, -1);
}

TEST_F(KeyConfigTest, LeftAndRightStepTheRowsValue) {
    gc.leftKeyCursor = 4;
    gLeft.buttonMap[4] = kActionNone;
    const int32_t rightward[] = {kActionGuard, kActionLA, kActionRA, kActionNone};
    for (int32_t want : rightward) {
        Push(65535, kCentre);
        EXPECT_EQ(gLeft.buttonMap[4], want);
    }
    const int32_t leftward[] = {kActionRA, kActionLA, kActionGuard, kActionNone};
    for (int32_t want : leftward) {
        Push(0, kCentre);
        EXPECT_EQ(gLeft.buttonMap[4], want);
    }
    // A value outside the four stays, but the push still sounds.
    gLeft.buttonMap[4] = 33;
    // Clearing here keeps sounds of the eight earlier pushes out of the check at the end.
    hl::ClearSoundEvents();
    ASSERT_TRUE(StartDS(nullptr));
    Push(65535, kCentre);
    EXPECT_EQ(gLeft.buttonMap[4], 33);
    EXPECT_FALSE(hl::SoundEvents().empty());
}

TEST_F(KeyConfigTest, UpRightAfterRightStepsTheNewRowEveryFrame) {
    gc.leftKeyCursor = 3;
    gLeft.buttonMap[2] = kActionNone;
    Stick(65535, kCentre);  // right: row 3 steps once
    Stick(65535, 0);        // up-right: up once, then the held right count stays 1
    EXPECT_EQ(gc.leftKeyCursor, 2);
    EXPECT_EQ(gLeft.buttonMap[2], kActionGuard);
    // The stick has not moved since the last frame, so the cursor stays on row 2, yet the value
    // steps again, from Guard to LA.
    Stick(65535, 0);
    EXPECT_EQ(gLeft.buttonMap[2], kActionLA);
}

TEST_F(KeyConfigTest, OnlyJoystickOneAnsweringLeavesNothingToConfigure) {
    hl::DisconnectJoystick(0);
    hl::ConnectJoystick(1, {kCentre, kCentre, 1});
    gc.EnterKeyConfig();
    EXPECT_EQ(gc.joystickCount, 1);
    // On the confirm row any button of the left player's stick would decide, and joystick 1 holds
    // button 0 down all the while.
    gc.leftKeyCursor = -1;
    for (int32_t i = 0; i < 5; ++i) gc.KeyConfigLogic(PollFrameInput());
    EXPECT_EQ(gLeft.menuDecided, 0);  // the left player reads joystick 0
    EXPECT_EQ(gc.leftKeyCursor, -1);
    // Without a decision the exit does not leave the scene.
    gc.KeyConfigExit();
    EXPECT_EQ(gc.scene, kSceneKeyConfig);
}

}  // namespace
}  // namespace zuvo::testing
