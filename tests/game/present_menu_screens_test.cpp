// The screens outside the bout, read back from presented frames: title,
// menu, select, key configuration, ending and game over.
#include "tests/game/present_fixture.h"

namespace zuvo::testing {
namespace {

// Fills the backdrop in slot 17. A pixel that still shows it proves a screen drew nothing there,
// so it must differ from each row colour and from kPurple.
constexpr platform::ColorRef kTitleBrown = kBrown;
constexpr platform::ColorRef kPurple = platform::MakeRgb(102, 0, 153);

// Twelve distinct colours for the rows of a strip of names or labels.
platform::ColorRef RowColour(int32_t row) {
    // Green steps by 51 within a group of five rows and blue steps once per group: row 4 is (0,
    // 204, 102), row 11 is (0, 51, 204). Blue would pass 255 from row 20 on and repeat.
    return platform::MakeRgb(0, static_cast<uint8_t>(51 * (row % 5)), static_cast<uint8_t>(102 + 51 * (row / 5)));
}
// Rows are 30 pixels tall, so the colour read back names the strip row a screen copied from: y 330
// to 359 is row 11.
platform::ColorRef StripPixel(int32_t, int32_t y) { return RowColour(y / 30); }

class MenuScreensTest : public PresentTest {
protected:
    void SetUp() override {
        // The base set-up empties every surface slot, so the backdrop has to go in after it.
        PresentTest::SetUp();
        PutSolid(17, 800, 600, kTitleBrown);
    }
};

TEST_F(MenuScreensTest, TitleIsThePictureAlone) {
    DrawTitle(nullptr);
    EXPECT_EQ(Shown(0, 0), OnPalette(kTitleBrown));
    EXPECT_EQ(Shown(798, 598), OnPalette(kTitleBrown));
    EXPECT_EQ(platform::headless::PresentedFrameCount() > 0, true);
}

TEST_F(MenuScreensTest, CurrentModesEntryStandsOneHundredPixelsRight) {
    PutPicture(18, 200, 150, StripPixel);
    // The shadow has an entry's size. It can be told apart only where it sticks out: an entry at x
    // 50 ends at 249, so the probe at x 260 meets shadow alone.
    PutSolid(19, 200, 30, kPurple);
    struct Case {
        int32_t mode;
        int32_t x, y;
        platform::ColorRef expected;
    };
    // clang-format off
    const Case cases[] = {
        {5, 200, 270, RowColour(4)},   // fifth entry at (150, 260)-(349, 289)
        {5, 60, 270, kTitleBrown},
        {5, 60, 110, RowColour(0)},    // the others at x 50
        {5, 260, 110, kPurple},        // and their shadows behind them
        {1, 60, 110, kTitleBrown},
        {1, 300, 110, RowColour(0)},
        {1, 60, 150, RowColour(1)},
    };
    // clang-format on
    for (const Case& c : cases) {
        // g refers to the context inside gMatch, so this is the mode DrawMenu reads.
        g.mode = c.mode;
        DrawMenu(gMatch, nullptr);
        EXPECT_EQ(Shown(c.x, c.y), OnPalette(c.expected)) << c.mode << " " << c.x << "," << c.y;
    }
}

TEST_F(MenuScreensTest, SelectShowsTheChosenNamesAndOnlyAHumanRightRoster) {
    PutPicture(18, 200, 360, StripPixel);
    gLeft.characterId = 11;
    gRight.characterId = 2;
    // Level 0 makes the right side human, which brings up its roster; the second half of the test
    // sets 1 and expects backdrop at the same points.
    gRight.cpuLevel = 0;
    DrawSelect(gMatch, nullptr);
    EXPECT_EQ(Shown(250, 440), OnPalette(RowColour(11)));  // id 11 takes rows 330-359
    EXPECT_EQ(Shown(40, 40), OnPalette(RowColour(0)));
    EXPECT_EQ(Shown(40, 440), OnPalette(kTitleBrown));
    EXPECT_EQ(Shown(700, 130), OnPalette(RowColour(1)));
    EXPECT_EQ(Shown(560, 90), OnPalette(RowColour(0)));
    EXPECT_EQ(Shown(799, 130), OnPalette(RowColour(1)));  // clipped at the edge
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            // ASSERT rather than EXPECT ends the test at the first wrong pixel instead of
            // reporting up to 480000 of them.
            ASSERT_NE(Shown(x, y), OnPalette(RowColour(10))) << "row 10 is never shown";
        }
    }

    gRight.cpuLevel = 1;
    DrawSelect(gMatch, nullptr);
    EXPECT_EQ(Shown(700, 130), OnPalette(kTitleBrown));
    EXPECT_EQ(Shown(560, 90), OnPalette(kTitleBrown));
    // The left side's chosen name must not depend on who plays the right.
    EXPECT_EQ(Shown(250, 440), OnPalette(RowColour(11)));
}

// Slot 17 stays empty here, so places where nothing is drawn read white, not brown.
class KeyConfigScreenTest : public PresentTest {
protected:
    void SetUp() override {
        PresentTest::SetUp();
        PutPicture(18, 270, 240, StripPixel);                                               // button labels
        // Starts at row 8 because the label strip uses rows 0 to 7. A probe can then tell an
        // action (8 guard, 9 LA, 10 RA) from the label beneath it.
        PutPicture(20, 120, 90, [](int32_t, int32_t y) { return RowColour(8 + y / 30); });  // actions
        // One sheet holds both cursor sprites, the left player's in the first 60 columns and the
        // right player's in the rest.
        PutPicture(19, 120, 60, [](int32_t x, int32_t) { return x < 60 ? kLeftYellow : kRightCyan; });
        PutSolid(31, 360, 40, kPurple);
        PutSolid(32, 360, 40, kBrown);
        for (BoxEffectSet* cursor : {&g.leftCursor, &g.rightCursor}) {
            cursor->Preset(kBoxPresetCursorMenu);
            cursor->StartCursor();
            // A started cursor has a zero-size box, then a large one that shrinks. Five advances
            // bring it to the 180 by 20 half-size the probes below rely on, and drawing does not
            // advance it further.
            for (int32_t i = 0; i < 5; ++i) cursor->AdvanceCursor();
        }
        gLeft.buttonMap[0] = kActionGuard;
        gLeft.buttonMap[1] = kActionRA;
        gLeft.buttonMap[2] = kActionNone;
        gLeft.buttonMap[3] = 30;  // only an edited file holds this
        gRight.buttonMap[0] = kActionLA;
    }
};

TEST_F(KeyConfigScreenTest, RowsShowTheirButtonAndAction) {
    g.joystickCount = 0;
    DrawKeyConfig(gMatch, nullptr);
    EXPECT_EQ(Shown(600, 150), OnPalette(RowColour(8)));   // left row 0: guard
    EXPECT_EQ(Shown(450, 150), OnPalette(RowColour(0)));   // its label
    EXPECT_EQ(Shown(600, 200), OnPalette(RowColour(10)));  // left row 1: RA
    EXPECT_EQ(Shown(620, 250), OnPalette(RowColour(2)));   // no action: the label shows
    EXPECT_EQ(Shown(645, 300), OnPalette(RowColour(3)));   // unknown action: likewise
    EXPECT_EQ(Shown(120, 50), OnPalette(RowColour(9)));    // right row 0: LA
    EXPECT_EQ(Shown(100, 575), OnPalette(kWhite));         // no joystick labels
    EXPECT_EQ(Shown(600, 25), OnPalette(kWhite));
}

TEST_F(KeyConfigScreenTest, CursorsOnlyForCountedJoysticks) {
    struct Case {
        const char* name;
        int32_t joysticks, leftRow, rightRow;
        struct Probe {
            int32_t x, y;
            platform::ColorRef colour;
            bool shown;
        } probes[6];
    };
    // clang-format off
    const Case cases[] = {
        {"one joystick, left on decide", 1, -1, 0,
         {{300, 525, kCursorGrey, true},     // box (395, 545) +- (180, 20)
          {200, 550, kLeftYellow, true},     // sprite at (171, 521)-(230, 580)
          {600, 25, kPurple, true},          // joystick 1 label
          {100, 30, kCursorGrey, false},     // no right box
          {270, 50, kRightCyan, false},      // no right sprite
          {100, 575, kBrown, false}}},       // no joystick 2 label
        {"two joysticks", 2, 3, 0,
         {{500, 280, kCursorGrey, true},     // left row 3 at (600, 300)
          {400, 300, kLeftYellow, true},     // sprite 200 pixels to its left
          {100, 30, kCursorGrey, true},      // right row 0 at (75, 50)
          {270, 50, kRightCyan, true},
          {100, 575, kBrown, true},
          {600, 25, kPurple, true}}},
        {"two joysticks, right on decide", 2, 0, -1,
         {{300, 535, kCursorGrey, true},     // box (405, 555) +- (180, 20)
          {600, 550, kRightCyan, true},      // sprite at (571, 521)-(630, 580)
          {330, 150, kLeftYellow, true},
          {100, 30, kCursorGrey, false},
          {600, 25, kPurple, true},
          {100, 575, kBrown, true}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.joystickCount = c.joysticks;
        g.leftKeyCursor = c.leftRow;
        // Row -1 is the decide row. In the first case the right cursor has a valid row 0 and still
        // must not appear, since only one joystick is counted.
        g.rightKeyCursor = c.rightRow;
        DrawKeyConfig(gMatch, nullptr);
        for (const auto& p : c.probes) {
            if (p.shown) {
                EXPECT_EQ(Shown(p.x, p.y), OnPalette(p.colour)) << p.x << "," << p.y;
            } else {
                // Only the absence of the cursor or label colour is checked; what lies there
                // instead is left open.
                EXPECT_NE(Shown(p.x, p.y), OnPalette(p.colour)) << p.x << "," << p.y;
            }
        }
    }
}

TEST_F(KeyConfigScreenTest, JustStartedCursorShowsNoBoxYet) {
    g.joystickCount = 1;
    g.leftKeyCursor = 0;
    g.leftCursor.StartCursor();  // frame 0: a zero-size box
    DrawKeyConfig(gMatch, nullptr);
    // Left row 0 is centred on (525, 150), where the zero-size box would sit, so the label must
    // show through untouched.
    EXPECT_EQ(Shown(525, 150), OnPalette(RowColour(0)));
    g.leftCursor.AdvanceCursor();
    DrawKeyConfig(gMatch, nullptr);
    EXPECT_EQ(Shown(525 - 356, 150), OnPalette(kCursorGrey));  // frame 1: (-356, -164)-(356, 164)
}

TEST_F(PresentTest, EndingAndGameOverLinesSweepIntoPlace) {
    struct Case {
        int32_t ladderPos, frame, lineY, lineX;
    };
    // Ending lines move 3 pixels down and 4 right per frame: frame 20 gives 30 + 60 = 90 and 390 +
    // 80 = 470. Frame 60 would give 210 and 630 but expects 150 and 610, because the lines have
    // stopped by then. The game-over lines likewise rest at 450 and 600.
    const Case cases[] = {
        {kLadderCleared, 0, 30, 390},
        {kLadderCleared, 20, 90, 470},
        {kLadderCleared, 60, 150, 610},
        {3, 10, 410, 420},
        {3, 30, 450, 500},
        {3, 79, 450, 600},
    };
    for (const Case& c : cases) {
        // An arcade mode is required, as DrawOver presents nothing in versus.
        g.mode = kModeArcadeLevel1;
        g.ladderPos = c.ladderPos;
        g.sceneFrame = c.frame;
        DrawOver(gMatch, nullptr);
        SCOPED_TRACE(::testing::Message() << c.ladderPos << " frame " << c.frame);
        EXPECT_EQ(Shown(100, c.lineY), OnPalette(kRuleGrey));
        // White six pixels before the line shows that it is thin and that the earlier, higher
        // position left no trail.
        EXPECT_EQ(Shown(100, c.lineY - 6), OnPalette(kWhite));
        EXPECT_EQ(Shown(c.lineX, 20), OnPalette(kRuleGrey));
        EXPECT_EQ(Shown(c.lineX + 6, 20), OnPalette(kWhite));
    }
}

TEST_F(PresentTest, OverShowsItsPictureAndNothingOutsideTheArcade) {
    PutSolid(21, 200, 40, kLeftYellow);
    PutSolid(22, 200, 40, kRightCyan);
    g.mode = kModeArcadeLevel2;
    g.ladderPos = kLadderCleared;
    DrawOver(gMatch, nullptr);
    EXPECT_EQ(Shown(500, 170), OnPalette(kLeftYellow));
    g.ladderPos = 10;
    DrawOver(gMatch, nullptr);
    EXPECT_EQ(Shown(500, 420), OnPalette(kRightCyan));
    // The ending picture from the previous draw must be gone, so each frame starts from a cleared
    // screen.
    EXPECT_EQ(Shown(500, 170), OnPalette(kWhite));

    g.mode = kModeVersus;
    // The last arcade frame would still be readable after a call that draws nothing, so pixels
    // prove nothing here; an unchanged flip count does.
    const int64_t before = platform::headless::FlipCount();
    DrawOver(gMatch, nullptr);
    EXPECT_EQ(platform::headless::FlipCount(), before);
}

}  // namespace
}  // namespace zuvo::testing
