/*
 * Feeds hand-made stick and keyboard states to ReadInput and checks the command it forms and the
 * link CommandToLink makes of it. A command adds a direction (1 up, 3 toward, 5 down, 7 away) to a
 * button value (10 guard, 20 LA, 40 RA, 60 both). The fighter remembers held buttons between
 * polls, so the order of polls within a test matters. The last test covers where the stick centre
 * and dead zone come from.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "platform/headless_input.h"
#include "platform/keyboard.h"
#include "tests/support/temp_dir.h"

namespace zuvo {
namespace {

namespace hl = platform::headless;

// Buttons count from 1, so button 1 is bit 0 and button 9 is bit 8.
constexpr uint32_t kButton(int32_t n) { return 1u << (n - 1); }

class InputTest : public ::testing::Test {
protected:
    // Also called inside tests to forget held buttons and keys between cases.
    void SetUp() override {
        in = FrameInput{};
        f = Fighter{};
        f.InitMoveTable();
        f.SetPlayerNumber(1);
        f.SetCurrentPhase(MakePhaseRef(kStanceA, 0, 0));
        f.SetDefaultButtonMap();
        f.stickCentre = 32767;
        f.deadZone = 1800;
    }
    // Sets the kind of the current phase, for the guard rule.
    void InKind(int32_t kind) { f.Current().kind = kind; }

    void Stick(uint32_t x, uint32_t y, uint32_t buttons) { in.sticks[0] = {1, {x, y, buttons}}; }
    void Key(int32_t key, bool down) { in.keys[key] = down ? 0x80 : 0; }

    // A nonzero pressEdgeOnly selects the menu rule, where a held guard counts on its first poll
    // only.
    int32_t Poll(int32_t pressEdgeOnly = 0) {
        f.ReadInput(in, 0, pressEdgeOnly);
        return f.command;
    }

    FrameInput in;
    Fighter f;
};

TEST_F(InputTest, LaAndRaPressTogetherOrOverAHeldButton) {
    Stick(32767, 32767, kButton(2) | kButton(3));
    EXPECT_EQ(Poll(), 60);
    f.CommandToLink();
    EXPECT_EQ(f.link, kLinkBoth);

    SetUp();
    Stick(32767, 32767, kButton(2));
    EXPECT_EQ(Poll(), 20);
    // LA is already held and adds nothing, so the result is 40 and not 60.
    Stick(32767, 32767, kButton(2) | kButton(3));
    EXPECT_EQ(Poll(), 40);  // RA while LA is held

    Stick(32767, 32767, kButton(3));
    // The result does not matter here; this poll lets LA go so that the next one sees it pressed
    // afresh.
    Poll();
    Stick(32767, 32767, kButton(3) | kButton(2));
    EXPECT_EQ(Poll(), 20);  // LA while RA is held
}

// While guard is down LA is not even recorded as held, which is why it counts as a new press once
// guard is let go.
TEST_F(InputTest, HeldGuardSuppressesLaUntilReleased) {
    InKind(kKindStand);
    Stick(32767, 32767, kButton(1) | kButton(2));
    EXPECT_EQ(Poll(), 10);
    EXPECT_EQ(Poll(), 10);  // held in the stand: counts every poll
    EXPECT_EQ(f.heldLA, 0);
    Stick(32767, 32767, kButton(2));
    EXPECT_EQ(Poll(), 20);  // guard released, LA still held: LA issues now
}

// Three buttons at once also clear the held flags, so the two that remain down afterwards read as
// new presses.
TEST_F(InputTest, ThreeButtonsReadAsNone) {
    Stick(32767, 32767, kButton(1) | kButton(2) | kButton(3));
    EXPECT_EQ(Poll(), 0);
    EXPECT_EQ(f.heldGuard + f.heldLA + f.heldRA, 0);
    Stick(32767, 32767, kButton(2) | kButton(3));
    EXPECT_EQ(Poll(), 60);  // releasing one presses the remaining pair afresh
    Stick(32767, 32767, kButton(9));
    EXPECT_EQ(Poll(), 0);  // a button above the eighth presses nothing
}

TEST_F(InputTest, GuardRuleByPhaseKind) {
    struct Case {
        int32_t kind;
        int32_t firstPoll;
        int32_t secondPoll;
    };
    // Three groups: kinds where a held guard counts on every poll, kinds where it counts only when
    // first pressed, and kinds where it never counts, among them the unknown 42.
    const Case cases[] = {
        {1, 10, 10},  {2, 10, 10}, {3, 10, 10}, {4, 10, 10}, {5, 10, 10}, {6, 10, 10}, {13, 10, 10},
        {14, 10, 10}, {11, 10, 0}, {12, 10, 0}, {15, 10, 0}, {17, 10, 0}, {18, 10, 0}, {0, 0, 0},
        {7, 0, 0},    {8, 0, 0},   {9, 0, 0},   {10, 0, 0},  {16, 0, 0},  {42, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        InKind(c.kind);
        Stick(32767, 32767, kButton(1));
        EXPECT_EQ(Poll(), c.firstPoll) << "kind " << c.kind;
        EXPECT_EQ(Poll(), c.secondPoll) << "kind " << c.kind;
    }
    // In the menus the guard counts only on its first poll, whatever the kind.
    SetUp();
    InKind(kKindStand);
    Stick(32767, 32767, kButton(1));
    EXPECT_EQ(Poll(1), 10);
    EXPECT_EQ(Poll(1), 0);
}

// Counted twice, LA would add up to 40, which is the command for RA.
TEST_F(InputTest, DefaultMapButtonsTwoAndSevenAreOneLa) {
    Stick(32767, 32767, kButton(2) | kButton(7));
    EXPECT_EQ(Poll(), 20);
    EXPECT_EQ(f.heldLA, 1);
}

TEST_F(InputTest, UnknownActionPressesNothing) {
    f.buttonMap[0] = 30;
    Stick(32767, 32767, kButton(1));
    EXPECT_EQ(Poll(), 0);
}

TEST_F(InputTest, StickDirectionsAndMirroring) {
    struct Case {
        int32_t player;
        uint32_t x;
        uint32_t y;
        int32_t command;
        int32_t link;
    };
    // Toward and away swap for player 2, and a sideways push wins over a vertical one. The dead
    // zone's edge is still neutral: 32767 + 1800 = 34567 gives nothing, 34568 gives toward.
    const Case cases[] = {
        {1, 65535, 32767, 3, kLinkToward}, {1, 0, 32767, 7, kLinkAway},     {2, 0, 32767, 3, kLinkToward},
        {2, 65535, 32767, 7, kLinkAway},   {1, 32767, 0, 1, kLinkUp},       {1, 32767, 65535, 5, kLinkDown},
        {1, 65535, 0, 3, kLinkToward},     {1, 34567, 32767, 0, kLinkNone}, {1, 34568, 32767, 3, kLinkToward},
    };
    for (const Case& c : cases) {
        SetUp();
        f.SetPlayerNumber(c.player);
        Stick(c.x, c.y, 0);
        EXPECT_EQ(Poll(), c.command) << c.player << " " << c.x << "," << c.y;
        f.CommandToLink();
        EXPECT_EQ(f.link, c.link);
    }
}

// 1000 - 1800 wraps to 4294966496, so every x lies below the lower limit and even a centred stick
// reads as away. Past the upper limit of 2800 toward still wins, so that side is tested first.
TEST_F(InputTest, DeadZoneBeyondTheCentreWrapsToAway) {
    f.stickCentre = 1000;
    f.deadZone = 1800;  // c - t wraps to a huge unsigned value
    Stick(1000, 32767, 0);
    EXPECT_EQ(Poll(), 7);
    Stick(2801, 32767, 0);
    EXPECT_EQ(Poll(), 3);
}

TEST_F(InputTest, KeyboardLayouts) {
    struct Case {
        int32_t player;
        std::initializer_list<int32_t> keys;
        int32_t command;
    };
    using namespace platform;
    // Sideways keys win over up and down, up wins over down, and A wins over D. Player 2's left
    // arrow means toward because that player faces left.
    const Case cases[] = {
        {1, {kKeyW, kKeyA}, 7},
        {1, {kKeyW}, 1},
        {1, {kKeyS}, 5},
        {1, {kKeyW, kKeyS}, 1},
        {1, {kKeyA, kKeyD}, 7},
        {1, {kKeyD}, 3},
        {1, {kKeyH, kKeyJ}, 60},
        {1, {kKeyG, kKeyW}, 11},
        {1, {kKeyG, kKeyS}, 15},
        {2, {kKeyLeft}, 3},
        {2, {kKeyRight}, 7},
        {2, {kKeyUp}, 1},
        {2, {kKeyNumpad2}, 20},
        {2, {kKeyNumpad3}, 40},
        {2, {kKeyNumpad1, kKeyDown}, 15},
        {1, {kKeyLeft, kKeyNumpad2}, 0},  // the other player's keys
    };
    for (const Case& c : cases) {
        SetUp();
        InKind(kKindStand);
        f.SetPlayerNumber(c.player);
        for (int32_t k : c.keys) Key(k, true);
        EXPECT_EQ(Poll(), c.command) << "player " << c.player;
        EXPECT_EQ(f.pressedGuard + f.pressedLA + f.pressedRA, 0);
    }
}

// A new press needs a poll that sees the key up in between.
TEST_F(InputTest, KeyHeldCountsOnceForLa) {
    Key(platform::kKeyH, true);
    EXPECT_EQ(Poll(), 20);
    EXPECT_EQ(Poll(), 0);
    Key(platform::kKeyH, false);
    EXPECT_EQ(Poll(), 0);
    Key(platform::kKeyH, true);
    EXPECT_EQ(Poll(), 20);
}

// The stale 55 shows that the command is cleared, not just left unset.
TEST_F(InputTest, OtherPlayerNumbersReadNothing) {
    f.SetPlayerNumber(3);
    Key(platform::kKeyH, true);
    f.command = 55;
    EXPECT_EQ(Poll(), 0);
}

TEST(CommandToLink, Table) {
    static Fighter f;
    struct Case {
        int32_t command;
        int32_t link;
    };
    // LA, RA and both drop any direction. Guard gives way to up, toward and away, but guard with
    // down (15) stays guard.
    const Case cases[] = {{0, 0},  {1, 3},  {3, 2},  {5, 4},  {7, 1},  {10, 5}, {11, 3}, {13, 2}, {15, 5},
                          {17, 1}, {20, 6}, {21, 6}, {23, 6}, {25, 6}, {27, 6}, {40, 7}, {41, 7}, {43, 7},
                          {45, 7}, {47, 7}, {60, 8}, {61, 8}, {63, 8}, {65, 8}, {67, 8}};
    for (const Case& c : cases) {
        f.link = 99;
        f.command = c.command;
        f.CommandToLink();
        EXPECT_EQ(f.link, c.link) << c.command;
    }
    // Commands outside the table leave the previous link in place.
    for (int32_t other : {2, 30, 50, 70, -1}) {
        f.link = 4;
        f.command = other;
        f.CommandToLink();
        EXPECT_EQ(f.link, 4) << other;
    }
}

TEST(JoystickSettings, CentreFromRangeAndDeadZoneFromSettings) {
    // Must come before the first read, which relies on finding no settings file in the working
    // folder.
    testing::ScopedTempDir dir;
    static Fighter f;
    hl::ResetInput();
    f = Fighter{};
    f.SetPlayerNumber(1);
    f.ReadJoystickSettings(0);
    EXPECT_EQ(f.stickCentre, 0);  // no joystick: the centre keeps its value
    EXPECT_EQ(f.deadZone, 1800);  // no settings file

    // The stream is a temporary, so the file is closed and complete before the next line. The two
    // keys differ in their spacing around the equals sign, and both have to be read.
    std::ofstream("key_sikii.ini") << "[section1]\nkey_p1=2500\nkey_p2 = 700\n";
    hl::ConnectJoystick(0, {}, 100, 65535);
    f.ReadJoystickSettings(0);
    EXPECT_EQ(f.stickCentre, static_cast<int32_t>((100u + 65535u) >> 1));
    EXPECT_EQ(f.deadZone, 2500);
    f.SetPlayerNumber(2);
    // The dead zone does not depend on the joystick: player 2's 700 is read although the
    // capabilities fail.
    hl::SetJoystickCapsFail(0, true);
    f.stickCentre = 5;
    f.ReadJoystickSettings(0);
    EXPECT_EQ(f.stickCentre, 5);  // capabilities unreadable: the centre stays
    EXPECT_EQ(f.deadZone, 700);
    // The headless input state is shared by the whole process, so the fake joystick must not stay
    // connected for later tests.
    hl::ResetInput();
}

}  // namespace
}  // namespace zuvo
