// The fight and practice screens, read back from presented frames.
#include <algorithm>
#include <string>
#include <vector>

#include "game/combo_list.h"
#include "media/bitmap_sets.h"
#include "tests/game/present_fixture.h"

namespace zuvo::testing {
namespace {

// Stage row 0 brown, every fiftieth stage column blue, the rest green.
platform::ColorRef StagePixel(int32_t x, int32_t y) {
    if (y == 0) return kBrown;
    // Neighbouring columns tell the offset to the pixel: a probe meant for column 300 is blue, and
    // one for 301 is green.
    return x % 50 == 0 ? kMarkBlue : kStageGreen;
}

// A sheet whose cell 0 is yellow on its left half and cyan on its right.
platform::ColorRef HalvesPixel(int32_t x, int32_t) { return x % 200 < 100 ? kLeftYellow : kRightCyan; }

// The tests put pictures of known colours into the sheet slots, set the fighters and the context
// directly, draw one frame and read pixels back from what was presented. Where no stage is put,
// the white fill shows behind everything.
class FightScreenTest : public PresentTest {
protected:
    void PutStage() { PutPicture(FightSlots::kStage, 1400, 400, StagePixel); }
};

TEST_F(FightScreenTest, StageFollowsTheCameraAsTheFightScreenSetsIt) {
    PutStage();
    struct Case {
        const char* name;
        int32_t leftX, rightX, shakeX, shakeY;
        int32_t camera;
        // screen points and the stage column (or -1 for the white fill) each shows
        struct Probe {
            int32_t x, y, stageColumn;
        } probes[4];
    };
    // The camera is the midpoint of the fighters and sits at screen x 400, so screen x shows stage
    // column x + camera - 400. With fighters at 500 and 900 the camera is 700 and x 0 shows column
    // 300. The halving truncates towards zero: 101 and 0 give 50, and -1 and 0 give 0, not -1.
    // Near the left end the picture starts further right instead, at x 100 for camera 300. In the
    // last case the window would start at column 606, and a screen's width from there passes the
    // picture's 1400 columns.
    const Case cases[] = {
        {"set-up positions", 500, 900, 0, 0, 700, {{0, 200, 300}, {1, 200, 301}, {798, 200, 1098}, {799, 200, -1}}},
        {"left end", 100, 500, 0, 0, 300, {{99, 200, -1}, {100, 200, 0}, {750, 200, 650}, {798, 200, 698}}},
        {"right end", 801, 1201, 0, 0, 1001, {{0, 200, 601}, {49, 200, 650}, {797, 200, 1398}, {798, 200, -1}}},
        {"truncated midpoint", 101, 0, 0, 0, 50, {{349, 200, -1}, {350, 200, 0}, {400, 200, 50}, {798, 200, 448}}},
        {"negative midpoint", -1, 0, 0, 0, 0, {{399, 200, -1}, {400, 200, 0}, {450, 200, 50}, {798, 200, 398}}},
        {"left end shaken", 300, 500, 6, 0, 400, {{5, 200, -1}, {6, 200, 0}, {56, 200, 50}, {799, 200, 793}}},
        // In the middle the shake moves the source window instead.
        {"middle shaken", 500, 900, 6, 3, 700, {{0, 200, 306}, {44, 200, 350}, {400, 52, -1}, {400, 250, 706}}},
        // The source window leaves the picture: no stage in this frame.
        {"pushed past the end", 800, 1200, 6, 0, 1000, {{0, 200, -1}, {400, 200, -1}, {799, 300, -1}, {400, 60, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLeft.x = c.leftX;
        gRight.x = c.rightX;
        g.shakeX = c.shakeX;
        g.shakeY = c.shakeY;
        DrawFightFrame();
        EXPECT_EQ(g.cameraX, c.camera);
        // The fighters' screen positions follow the camera but not the shake: in the shaken cases
        // the expected values have no shakeX in them.
        EXPECT_EQ(g.leftScreenX, c.leftX - c.camera + 400);
        EXPECT_EQ(g.rightScreenX, c.rightX - c.camera + 400);
        for (const auto& p : c.probes) {
            // Stage row 0 lies on screen row 50 plus the vertical shake. The result goes unused
            // for the white probes.
            const int32_t stageRow = p.y - 50 - c.shakeY;
            const platform::ColorRef expected = p.stageColumn < 0 ? kWhite : StagePixel(p.stageColumn, stageRow);
            EXPECT_EQ(Shown(p.x, p.y), OnPalette(expected)) << p.x << "," << p.y;
        }
    }
    // The stage's first row lands on screen row 50, shifted by the shake.
    g.shakeX = 0;
    g.shakeY = 0;
    gLeft.x = 500;
    gRight.x = 900;
    DrawFightFrame();
    EXPECT_EQ(Shown(10, 50), OnPalette(kBrown));
    EXPECT_EQ(Shown(10, 49), OnPalette(kWhite));
}

TEST_F(FightScreenTest, RightFighterIsMirrored) {
    // Both fighters get the same sheet, so the opposite order of the colours on the right comes
    // from the mirroring alone.
    PutPicture(kSlotLeftSheets, 800, 600, HalvesPixel);
    PutPicture(kSlotRightSheets, 800, 600, HalvesPixel);
    DrawFightFrame();
    // Left at screen x 200: columns 100-298; right at 600: columns 501-699.
    EXPECT_EQ(Shown(110, 250), OnPalette(kLeftYellow));
    EXPECT_EQ(Shown(290, 250), OnPalette(kRightCyan));
    EXPECT_EQ(Shown(510, 250), OnPalette(kRightCyan));
    EXPECT_EQ(Shown(690, 250), OnPalette(kLeftYellow));
    // The mirrored cell begins at column 501, so this pixel just beside it must still be the white
    // fill.
    EXPECT_EQ(Shown(500, 250), OnPalette(kWhite));
}

TEST_F(FightScreenTest, LargerDrawKeyIsBehindAndEqualKeysPutTheRightOnTop) {
    PutSolid(kSlotLeftSheets, 800, 600, kLeftYellow);
    PutSolid(kSlotRightSheets, 800, 600, kRightCyan);
    gLeft.x = gRight.x = 500;  // both at screen x 400
    struct Case {
        int32_t leftKey, rightKey;
        platform::ColorRef onTop;
    };
    // Both sheets are solid and overlap at x 400, so the colour there tells who was drawn last.
    // Keys 2 and 1 put the left behind, 1 and 2 put the right behind, and a tie leaves the right
    // on top.
    for (const Case& c : {Case{0, 0, kRightCyan}, Case{2, 1, kRightCyan}, Case{1, 2, kLeftYellow}}) {
        gLeft.Current().drawKey = c.leftKey;
        gRight.Current().drawKey = c.rightKey;
        DrawFightFrame();
        EXPECT_EQ(Shown(400, 250), OnPalette(c.onTop)) << c.leftKey << " " << c.rightKey;
    }
}

// This sets up everything a cut-in needs except a life below zero, which each test adds itself.
// The fighters' pictures come from different sheets, so the colour shown also tells whose picture
// was chosen.
class CutInTest : public FightScreenTest {
protected:
    static constexpr platform::ColorRef kPurple = platform::MakeRgb(102, 0, 153);
    void SetUp() override {
        FightScreenTest::SetUp();
        PutStage();
        // Slot 34: four quadrant colours, so the cell shown can be told.
        PutPicture(FightSlots::kCutIns + 1, 600, 600, [](int32_t x, int32_t y) {
            const platform::ColorRef quadrant[] = {kLeftYellow, kRightCyan, kMarkBlue, kBrown};
            // The cells are 300 by 300 and numbered by rows: 0 and 1 on top, 2 and 3 below. Cell
            // 2, the lower left, is therefore blue.
            return quadrant[(x >= 300 ? 1 : 0) + (y >= 300 ? 2 : 0)];
        });
        PutSolid(FightSlots::kCutIns + 3, 600, 600, kPurple);
        g.hitStop = 4;
        // Four pictures share a sheet: 6 = 1 * 4 + 2 gives slot kCutIns + 1 and cell 2, and 13 = 3
        // * 4 + 1 gives slot kCutIns + 3 and cell 1.
        gRight.Current().koPicture = 6;  // slot 34, cell 2
        gLeft.Current().koPicture = 13;  // slot 36, cell 1
    }
};

TEST_F(CutInTest, ReplacesStageAndFightersDuringAHitStopAfterALifeWentBelowZero) {
    // This normal frame has to come first, as it sets the camera that the cut-in frame is then
    // expected to leave alone.
    DrawFightFrame();
    const int32_t camera = g.cameraX;
    gLeft.life = -5;
    gLeft.x = 100;  // the camera keeps the last normal frame's values
    DrawFightFrame();
    // It is the left life that is below zero, and the picture shown is the right fighter's number
    // 6. The cut-in belongs to the opponent of the one knocked out.
    EXPECT_EQ(Shown(260, 160), OnPalette(kMarkBlue));
    EXPECT_EQ(Shown(549, 445), OnPalette(kMarkBlue));
    EXPECT_EQ(Shown(550, 300), OnPalette(kWhite));
    EXPECT_EQ(Shown(100, 300), OnPalette(kWhite));  // no stage
    // A camera worked out again from the left fighter's new place would be (100 + 900) / 2 = 500
    // instead of 700.
    EXPECT_EQ(g.cameraX, camera);
}

TEST_F(CutInTest, OnlyBelowZeroDuringAHitStopAndTheLeftPictureWinsATie) {
    struct Case {
        const char* name;
        int32_t hitStop, leftLife, rightLife, rightPicture;
        platform::ColorRef atCentre, atStage;
    };
    // Purple is the left fighter's picture 13 and blue the right's picture 6. With both lives
    // below zero purple appears, so the left's picture takes precedence. A life of exactly 0, or a
    // hit-stop of 0, keeps the normal scene.
    const Case cases[] = {
        {"life exactly 0", 4, 0, 1200, 6, kStageGreen, kStageGreen},
        {"no hit-stop", 0, -5, 1200, 6, kStageGreen, kStageGreen},
        {"picture 16 is the normal scene", 4, -5, 1200, 16, kStageGreen, kStageGreen},
        {"both below zero", 4, -5, -1, 6, kPurple, kWhite},
        {"right below zero", 4, 1200, -1, 6, kPurple, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.hitStop = c.hitStop;
        gLeft.life = c.leftLife;
        gRight.life = c.rightLife;
        gRight.Current().koPicture = c.rightPicture;
        DrawFightFrame();
        // With the camera at 700 these two points show stage columns 701 and 401, one beside a
        // blue column, so a drawn stage is green at both.
        EXPECT_EQ(Shown(401, 300), OnPalette(c.atCentre));
        EXPECT_EQ(Shown(101, 300), OnPalette(c.atStage));
    }
}

// A point on a gauge line, t thousandths of the way from its start.
struct LinePoint {
    int32_t x, y;
};
LinePoint Along(const Gauge& gauge, int32_t permille) {
    // A gauge's line ends are relative to its frame, and the frame is relative to the anchor, so
    // both offsets are added before going along the line. Multiplying before dividing keeps the
    // fraction: 400 thousandths of a 250 pixel line is 100 pixels.
    const int32_t fx = gauge.anchorX + gauge.frameLeft;
    const int32_t fy = gauge.anchorY + gauge.frameTop;
    return LinePoint{fx + gauge.lineStartX + (gauge.lineEndX - gauge.lineStartX) * permille / 1000,
                     fy + gauge.lineStartY + (gauge.lineEndY - gauge.lineStartY) * permille / 1000};
}

TEST_F(FightScreenTest, GaugeLinesAreRedOverTheFilledPartAndWhiteBeyond) {
    PutStage();
    struct Case {
        const char* name;
        int32_t mode, leftLife, rightLife, leftStamina;
        int32_t index;
        int32_t permille;
        platform::ColorRef expected;
    };
    // A full gauge is 1200, so 600 fills the line to 500 thousandths, and the probes at 400 and
    // 600 lie on either side of that edge. Index 0 is the left life, 1 the right life and 2 the
    // left stamina. In the practice case for index 1 the stage shows through, as not even the
    // white line is drawn.
    const Case cases[] = {
        {"left half, inside", kModeArcadeLevel2, 600, 1200, 1200, 0, 400, kRed},
        {"left half, beyond", kModeArcadeLevel2, 600, 1200, 1200, 0, 600, kWhite},
        {"right half, inside", kModeArcadeLevel2, 1200, 600, 1200, 1, 400, kRed},
        {"right half, beyond", kModeArcadeLevel2, 1200, 600, 1200, 1, 600, kWhite},
        {"knocked out: white only", kModeArcadeLevel2, -40, 1200, 1200, 0, 20, kWhite},
        {"less than a pixel: no red at all", kModeArcadeLevel2, 1, 1200, 1200, 0, 0, kWhite},
        {"full", kModeArcadeLevel2, 1200, 1200, 1200, 0, 980, kRed},
        {"stamina full", kModeArcadeLevel2, 1200, 1200, 1200, 2, 500, kRed},
        {"stamina empty", kModeArcadeLevel2, 1200, 1200, 0, 2, 500, kWhite},
        {"practice: no right life", kModePractice, 1200, 1200, 1200, 1, 400, kStageGreen},
        {"practice: left life stays", kModePractice, 600, 1200, 1200, 0, 400, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.mode = c.mode;
        gLeft.life = c.leftLife;
        gRight.life = c.rightLife;
        gLeft.stamina = c.leftStamina;
        // The practice cases use this same call, so it is g.mode that takes the right life gauge
        // away.
        DrawFightFrame();
        const LinePoint p = Along(g.gauges[c.index], c.permille);
        EXPECT_EQ(Shown(p.x, p.y), OnPalette(c.expected)) << p.x << "," << p.y;
    }
}

TEST_F(FightScreenTest, GaugeFramesAreBlittedOverTheLines) {
    PutStage();
    // A frame sheet transparent but for a band over the left life line.
    PutPicture(FightSlots::kGaugeFrameLife, 600, 89,
               [](int32_t x, int32_t) { return x >= 90 && x < 110 ? kBrown : kMagenta; });
    DrawFightFrame();
    // Brown here means that the frame was drawn after the line. Drawn before it, the line would
    // show instead.
    EXPECT_EQ(Shown(100, 146), OnPalette(kBrown));
    // This point is outside the brown band, where the sheet is magenta, so the line must show
    // through.
    const LinePoint p = Along(g.gauges[0], 400);
    EXPECT_EQ(Shown(p.x, p.y), OnPalette(kRed));
}

TEST_F(FightScreenTest, SparksShowAtTheirFighterInTheirShrunkFrame) {
    // All three bytes are equal, so the order of the colour channels does not matter in this
    // literal.
    const platform::ColorRef sparkGrey = 0x505050;
    g.rightSparks.Start(0);  // kind 0 slot 0: box 1 at (0, -30), box 2 at (-2, -35)
    g.leftSparks.Start(0);
    DrawFightFrame();
    // Frame 0 is a one-pixel box 400 pixels above the fighter: off the screen.
    EXPECT_EQ(Shown(600, 220), OnPalette(kWhite));
    // Five advances bring both sparks to frame 5, where the box has closed in to its final 120 by
    // 80.
    for (int32_t i = 0; i < 5; ++i) {
        g.leftSparks.Advance();
        g.rightSparks.Advance();
    }
    DrawFightFrame();
    // Right fighter at screen (600, 290): box 1 (540, 220)-(660, 300) in red,
    // box 2 (538, 215)-(658, 295) in grey; the left one likewise at x 200.
    EXPECT_EQ(Shown(600, 220), OnPalette(kRed));
    EXPECT_EQ(Shown(600, 300), OnPalette(kRed));
    EXPECT_EQ(Shown(540, 260), OnPalette(kRed));
    EXPECT_EQ(Shown(600, 215), OnPalette(sparkGrey));
    EXPECT_EQ(Shown(538, 230), OnPalette(sparkGrey));
    EXPECT_EQ(Shown(200, 220), OnPalette(kRed));
    // The middle of the box stays white: the boxes are outlines and are not filled.
    EXPECT_EQ(Shown(600, 250), OnPalette(kWhite));

    // Practice draws the dummy's sparks only.
    g.mode = kModePractice;
    // Nothing has advanced since the last frame, so the right spark is looked for in the same
    // place as before.
    DrawPracticeFrame();
    EXPECT_EQ(Shown(600, 220), OnPalette(kRed));
    EXPECT_EQ(Shown(200, 220), OnPalette(kWhite));
}

// Columns holding a colour in a band of rows, split into runs at gaps.
struct InkRun {
    int32_t left, right, top, bottom;
};
std::vector<InkRun> InkRuns(platform::ColorRef colour, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    std::vector<InkRun> runs;
    // A start this far left of the region makes the first inked column open a run, so runs.back()
    // below is not called on an empty vector.
    int32_t lastX = -100;
    for (int32_t x = x0; x < x1; ++x) {
        // These start values mean that no ink has been found; a column that leaves bottom at -1 is
        // skipped.
        int32_t top = y1, bottom = -1;
        for (int32_t y = y0; y < y1; ++y) {
            if (Shown(x, y) == OnPalette(colour)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (bottom < 0) continue;
        // Up to four blank columns stay inside a run, which keeps the letters of a word together.
        // With the last ink at x 100, ink at 105 continues the run and ink at 106 opens a new one.
        if (x - lastX > 5) runs.push_back(InkRun{x, x, top, bottom});
        InkRun& r = runs.back();
        r.right = x;
        r.top = std::min(r.top, top);
        r.bottom = std::max(r.bottom, bottom);
        lastX = x;
    }
    return runs;
}

TEST_F(FightScreenTest, RingOutLabelAndCountsAreCentredWithAShadow) {
    gLeft.ringOuts = 3;
    gRight.ringOuts = 2;
    DrawFightFrame();
    const std::vector<InkRun> red = InkRuns(kTextRed, 240, 560, 455, 520);
    // The loops below index three runs, so any other number has to stop the test here.
    ASSERT_EQ(red.size(), 3u);
    // The label is centred on the screen at 400, and the two counts stand 75 pixels to either side
    // of it.
    const int32_t centres[] = {325, 400, 475};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR((red[i].left + red[i].right) / 2, centres[i], 3) << i;
        EXPECT_GE(red[i].top, 460);
    }
    // The label is wider than a digit.
    EXPECT_GT(red[1].right - red[1].left, 3 * (red[0].right - red[0].left));
    // Each shadow ends 5 pixels right of and below its text.
    const std::vector<InkRun> grey = InkRuns(platform::MakeRgb(180, 180, 180), 240, 565, 455, 525);
    // The region searched for grey reaches 5 pixels further right and down than the one for red,
    // to take in the whole shadow.
    ASSERT_EQ(grey.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Only the right and bottom edges are compared, because the text in front can cover the
        // shadow's other edges.
        EXPECT_EQ(grey[i].right, red[i].right + 5) << i;
        EXPECT_EQ(grey[i].bottom, red[i].bottom + 5) << i;
    }
}

TEST_F(FightScreenTest, WithoutADeviceContextTheBlitsAreStillPresented) {
    PutStage();
    PutPicture(FightSlots::kGaugeFrameLife, 600, 89,
               [](int32_t x, int32_t) { return x >= 90 && x < 110 ? kBrown : kMagenta; });
    gLeft.life = 600;
    // From here on no device context can be had. What is drawn through one, the gauge lines and
    // the rules, drops out, while the blits and the presenting go on.
    platform::faults::SetFailure(platform::faults::Failure::kDeviceContext, true);
    const int64_t before = platform::headless::PresentedFrameCount();
    DrawFightFrame();
    EXPECT_EQ(platform::headless::PresentedFrameCount(), before + 1);
    const LinePoint p = Along(g.gauges[0], 400);
    // With life at 600 this point would be red if the line had been drawn.
    EXPECT_EQ(Shown(p.x, p.y), OnPalette(kStageGreen));  // no gauge line
    EXPECT_EQ(Shown(100, 146), OnPalette(kBrown));       // the frame after it
    EXPECT_EQ(Shown(401, 120), OnPalette(kStageGreen));  // no rule
}

// The text a reference device context draws, in the practice screen's red,
// over white, with the screens' font.
class ReferenceText {
public:
    ReferenceText() {
        surface_ = platform::CreateOffscreenSurface(gDevices.display.directDraw, 800, 600);
        platform::FillRect(surface_, nullptr, Index(kWhite));
        dc_ = platform::GetSurfaceDC(surface_);
        platform::SelectFont(dc_, gDevices.gdi.HudFont);
        platform::SetTextColor(dc_, kRed);
        platform::SetBackgroundTransparent(dc_, true);
    }
    ~ReferenceText() {
        platform::ReleaseSurfaceDC(surface_, dc_);
        platform::ReleaseSurface(surface_);
    }
    void Write(int32_t x, int32_t y, const std::string& text) {
        platform::TextOut(dc_, x, y, text.c_str(), static_cast<int32_t>(text.size()));
    }
    // Centred in rect, in the given colour.
    void Centred(const platform::Rect& rect, const std::string& text, platform::ColorRef colour) {
        platform::SetTextColor(dc_, colour);
        platform::DrawTextCentered(dc_, text.c_str(), static_cast<int32_t>(text.size()), rect);
        platform::SetTextColor(dc_, kRed);
    }
    // Pixels of the region that differ from the presented frame; the pixels
    // the reference drew counted in *inked.
    int32_t Differences(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* inked) {
        int32_t differ = 0;
        *inked = 0;
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = x0; x < x1; ++x) {
                const platform::ColorRef want = platform::GetPixel(dc_, x, y);
                if (want != OnPalette(kWhite)) ++*inked;
                if (want != Shown(x, y)) ++differ;
            }
        }
        return differ;
    }

private:
    platform::Surface* surface_ = nullptr;
    platform::DeviceContext* dc_ = nullptr;
};

// Each side's ring-out count under its own side of the label, with the
// label and the shadows, just as the same font routine writes them.
TEST_F(FightScreenTest, EachSideShowsItsOwnRingOutCount) {
    const struct { int32_t left, right; } kCounts[] = {{1, 2}, {4, 0}};
    for (const auto& c : kCounts) {
        SCOPED_TRACE(::testing::Message() << "left " << c.left << ", right " << c.right);
        gLeft.ringOuts = c.left;
        gRight.ringOuts = c.right;
        DrawFightFrame();
        const struct {
            platform::Rect rect;
            std::string text;
        } kTexts[] = {
            {{300, 460, 500, 510}, "RingOut"},
            {{250, 460, 400, 510}, std::to_string(c.left)},
            {{400, 460, 550, 510}, std::to_string(c.right)},
        };
        ReferenceText reference;
        for (const auto& t : kTexts) {
            const platform::Rect& r = t.rect;
            reference.Centred({r.left + 5, r.top + 5, r.right + 5, r.bottom + 5}, t.text,
                              platform::MakeRgb(180, 180, 180));
            reference.Centred(r, t.text, kTextRed);
        }
        int32_t inked = 0;
        EXPECT_EQ(reference.Differences(240, 455, 565, 525, &inked), 0);
        EXPECT_GT(inked, 100);
    }
}

class PracticeScreenTest : public PresentTest {
protected:
    void SetUp() override {
        PresentTest::SetUp();
        // The mode is set after the base set-up, so the set-up cannot replace it.
        g.mode = kModePractice;
    }
};

TEST_F(PracticeScreenTest, ShowsTheDummysLife) {
    gRight.life = 987;
    DrawPracticeFrame();
    ReferenceText reference;
    reference.Write(500, 470, "Enemy's HP=987");
    int32_t inked = 0;
    EXPECT_EQ(reference.Differences(480, 460, 800, 520, &inked), 0);
    // Two blank regions would also show no differences, so the ink count proves that the text was
    // really there to compare.
    EXPECT_GT(inked, 50);
}

TEST_F(PracticeScreenTest, ListsTheCombinationsOfTheLeftFightersCurrentStance) {
    struct Case {
        const char* name;
        int32_t characterId;
        int32_t phaseStance;
        int32_t listStance;
    };
    const Case cases[] = {
        {"p_hyou in A: seven lines", 3, 0, 0},
        {"p_august in S: three lines", 8, 1, 1},
        {"a stance-A phase counting as S", 7, 1, 1},
        {"no such character", 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLeft.characterId = c.characterId;
        gLeft.Current().stance = c.phaseStance;  // phase 0 lies in the stance-A table
        DrawPracticeFrame();
        ReferenceText reference;
        const ComboList list = CombosFor(c.characterId, c.listStance);
        // The lines are 40 pixels apart from y 10, so the first three, at 10, 50 and 90, lie above
        // the rule, and the fourth starts at 130 below it.
        for (int32_t k = 0; k < list.count; ++k) reference.Write(450, 10 + 40 * k, list.lines[k]);
        // The region right of the practice label, above the dummy's life,
        // leaving out the rows of the rule at y 120.
        int32_t inked = 0;
        int32_t inkedBelow = 0;
        EXPECT_EQ(reference.Differences(440, 0, 800, 116, &inked), 0);
        EXPECT_EQ(reference.Differences(440, 125, 800, 300, &inkedBelow), 0);
        // A list without lines requires a blank region, and a list with lines must have left ink
        // in it.
        EXPECT_EQ(inked > 0, list.count > 0);
        // Only a list of more than three lines reaches the lower region. Seven lines end with one
        // at 10 + 40 * 6 = 250, still inside it.
        EXPECT_EQ(inkedBelow > 0, list.count > 3);
    }
}

TEST_F(PracticeScreenTest, RulesFollowTheShakeAndTheRightPlayerHasNoGauges) {
    PutPicture(FightSlots::kStage, 1400, 400, StagePixel);
    g.shakeY = 5;
    DrawPracticeFrame();
    // A shake of 5 moves the upper rule from 120 to 125, and the lower one is found at 454, the
    // same 5 pixels down.
    EXPECT_EQ(Shown(600, 125), OnPalette(kRuleGrey));
    EXPECT_EQ(Shown(600, 454), OnPalette(kRuleGrey));
    EXPECT_NE(Shown(600, 120), OnPalette(kRuleGrey));
    const LinePoint p = Along(g.gauges[1], 500);
    // The middle of the right life gauge shows plain stage, with neither a red nor a white line
    // over it.
    EXPECT_EQ(Shown(p.x, p.y), OnPalette(kStageGreen));
}

TEST_F(PracticeScreenTest, BannersNeitherMoveNorShowInPractice) {
    PutSolid(21, 300, 480, kBrown);
    g.ShowCounterBanner(0);
    DrawPracticeFrame();
    // The banner keeps its starting height of 590. A banner drawn there would have covered row
    // 595, so the white below shows that it is not drawn either.
    EXPECT_EQ(g.banners[0][0].y, 590);
    EXPECT_EQ(Shown(50, 595), OnPalette(kWhite));
    // The fight screen then runs them on from where they were.
    g.mode = kModeArcadeLevel2;
    DrawFightFrame();
    // One fight frame lifts the banner by 17, from 590 to 573, and row 595 now lies inside its
    // picture.
    EXPECT_EQ(g.banners[0][0].y, 573);
    EXPECT_EQ(Shown(50, 595), OnPalette(kBrown));
}

}  // namespace
}  // namespace zuvo::testing
