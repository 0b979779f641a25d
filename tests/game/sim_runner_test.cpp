// The headless runner: its script format, and whole-game runs through the
// real form and frame loop (start-up, form keys, closing).
#include <fstream>
#include <set>
#include <sstream>

#include "media/display.h"
#include "media/gdi_objects.h"
#include "media/music_playlist.h"
#include "media/sound_effects.h"
#include "platform/headless_app.h"
#include "platform/headless_display.h"
#include "platform/headless_music.h"
#include "platform/headless_sound.h"
#include "tests/game/game_fixture.h"

namespace zuvo::testing {
namespace {

struct BadScript {
    const char* text;
    int32_t line;
    const char* words;  // part of the message
};

TEST(SimScriptTest, BadLinesNameTheirLineNumber) {
    const BadScript cases[] = {
        {"walk\n", 1, "frame count"},
        {"10\n# comment\n5 w q\n", 3, "unknown key 'q'"},
        {"0\n", 1, "frame count"},
        {"-4 w\n", 1, "frame count"},
        {"cpu middle 1\n", 1, "unknown side"},
        {"cpu left 3\n", 1, "0, 1 or 2"},
        {"cpu left\n", 1, "expected: cpu"},
        {"\n\njoy 2 0 0\n", 3, "0 or 1"},
        {"joy 0 70000 0\n", 1, "0 to 65535"},
        {"joy 0 1 2 3 4\n", 1, "too many"},
        {"joy 1 off now\n", 1, "nothing may follow"},
        {"joy 0 5 5 zz\n", 1, "button mask"},
    };
    for (const BadScript& c : cases) {
        sim::Script script;
        std::string error;
        EXPECT_FALSE(sim::ParseScript(c.text, &script, &error)) << c.text;
        EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
    }
}

// Only spans take frames: 60, 2 and 5 make 67, while the joystick and cpu lines add steps without
// time. Comments and blank lines add no step, which leaves 6.
TEST(SimScriptTest, SpansSettingsAndKeys) {
    sim::Script script;
    std::string error;
    ASSERT_TRUE(
        sim::ParseScript("# start\n\n60\n2 W num3 ESC\njoy 1 0 65535 0x81 # hold\ncpu right 2\n"
                         "joy 1 off\n5 left f4\n",
                         &script, &error))
        << error;
    ASSERT_EQ(script.steps.size(), 6u);
    EXPECT_EQ(script.TotalFrames(), 67);
    const sim::ScriptStep& keys = script.steps[1];
    EXPECT_EQ(keys.line, 4);
    // One line's keys are split in two: keys that are held go to heldKeys as virtual key codes
    // ('W', and 0x63 for numpad 3), while Esc, 27, goes to formKeys. Upper and lower case are both
    // read, as the f4 of the last span gives 115.
    EXPECT_EQ(keys.heldKeys, (std::vector<int32_t>{'W', 0x63}));
    EXPECT_EQ(keys.formKeys, (std::vector<int32_t>{27}));
    EXPECT_EQ(script.steps[2].kind, sim::StepKind::kJoystick);
    EXPECT_EQ(script.steps[2].buttons, 0x81u);
    EXPECT_EQ(script.steps[3].kind, sim::StepKind::kCpu);
    EXPECT_EQ(script.steps[3].side, 1);
    EXPECT_EQ(script.steps[4].kind, sim::StepKind::kJoystickOff);
    EXPECT_EQ(script.steps[5].formKeys, (std::vector<int32_t>{115}));
}

// Plays whole scripts through the runner and returns what was printed. A played frame prints one
// line, so index n holds frame n + 1; a game that closes adds an event line at the end.
class SimRunTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The headless music only needs the files to exist.
        for (const char* name : {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) std::ofstream(name) << "MThd";
    }

    // Runs the script; returns the printed lines.
    std::vector<std::string> Run(const std::string& text, const std::vector<std::string>& fields,
                                 int32_t* status = nullptr) {
        sim::Script script;
        std::string error;
        // EXPECT and not ASSERT, because a method that returns a value cannot use the ASSERT
        // macros, which return without one.
        EXPECT_TRUE(sim::ParseScript(text, &script, &error)) << error;
        sim::Options options;
        options.fields = fields;
        std::ostringstream out;
        std::ostringstream err;
        const int32_t rc = sim::RunScript(script, options, out, err);
        if (status != nullptr) *status = rc;
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Esc is handled before its frame is played: after 30 frames the closed event carries 30, and the
// 30 frame lines and the event make 31. The remaining 10 frames are not played. The title lasts 60
// frames, so after 65 Esc meets the menu.
TEST_F(SimRunTest, EscClosesTheGameInTheTitleAndInTheMenu) {
    struct Case {
        const char* script;
        int32_t closedAt;
    };
    for (const Case& c : {Case{"30\n1 esc\n10\n", 30}, Case{"65\n1 esc\n10\n", 65}}) {
        sim::ResetGameState();
        int32_t status = -1;
        const auto lines = Run(c.script, {"scene"}, &status);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.closedAt) + 1) << c.script;
        EXPECT_EQ(lines.back(), "{\"event\":\"closed\",\"frame\":" + std::to_string(c.closedAt) + "}");
    }
}

TEST_F(SimRunTest, ThroughTheMenusIntoAFightAndBackToTheTitleByEsc) {
    // Arcade: title, decide in the menu and in the select, the intro's 110
    // frames, a few fight frames, then Esc; a second Esc (a key repeat)
    // arrives in the title and closes the game.
    const auto lines = Run("62\n1 h\n3\n1 h\n115\n1 esc\n2\n1 esc\n4\n", {"scene", "mode", "right.characterId"});
    ASSERT_EQ(lines.size(), 186u);
    EXPECT_EQ(lines.back(), "{\"event\":\"closed\",\"frame\":185}");
    // The line is printed after the frame has run, so the title's 60th frame already shows scene
    // 1.
    EXPECT_EQ(lines[59], "{\"frame\":60,\"scene\":1,\"mode\":1,\"right.characterId\":1}");
    EXPECT_EQ(lines[62], "{\"frame\":63,\"scene\":4,\"mode\":1,\"right.characterId\":1}");
    EXPECT_EQ(lines[66], "{\"frame\":67,\"scene\":5,\"mode\":1,\"right.characterId\":2}");
    EXPECT_EQ(lines[66 + 110], "{\"frame\":177,\"scene\":6,\"mode\":1,\"right.characterId\":2}");
    EXPECT_EQ(lines[182], "{\"frame\":183,\"scene\":0,\"mode\":1,\"right.characterId\":2}");
}

TEST_F(SimRunTest, FunctionKeysSwitchTheMusicInAnyScene) {
    // A function key is sent once, at the start of its span: the 70 frames of f4 switch the track
    // in frame 7 and play MUSIC5.mid a single time. They also run past frame 60, so F1 arrives in
    // the menu.
    const auto lines = Run("5\n1 f2\n70 f4\n1 f1\n3\n", {"musicTrack"});
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[4], "{\"frame\":5,\"musicTrack\":1}");
    EXPECT_EQ(lines[5], "{\"frame\":6,\"musicTrack\":2}");
    EXPECT_EQ(lines[6], "{\"frame\":7,\"musicTrack\":4}");
    EXPECT_EQ(lines[76], "{\"frame\":77,\"musicTrack\":1}");
    std::vector<std::string> played;
    for (const auto& e : platform::headless::MusicEvents()) {
        if (e.kind == platform::headless::MusicEventKind::kPlay) played.push_back(e.fileName);
    }
    // Track 1 at start-up; F2 in the title, F4 in the menu, F1 restarts track 1.
    EXPECT_EQ(played, (std::vector<std::string>{"MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid", "MUSIC3.mid"}));
}

TEST_F(SimRunTest, JoystickDrivesTheMenuAndTheKeyConfiguration) {
    // Joystick 0 answers from start-up, so the left player reads it: up in the
    // menu to the key configuration, button 2 (LA) decides, right steps row
    // 0 from guard to LA, up to the confirm row, button 1 confirms and saves.
    const auto lines = Run(
        "joy 0 32767 32767 0\n62\n"
        "joy 0 32767 0 0\n1\njoy 0 32767 32767 0\n1\n"
        "joy 0 32767 32767 2\n1\njoy 0 32767 32767 0\n2\n"
        "joy 0 65535 32767 0\n1\njoy 0 32767 32767 0\n1\n"
        "joy 0 32767 0 0\n1\njoy 0 32767 32767 0\n1\n"
        "joy 0 32767 32767 1\n1\njoy 0 32767 32767 0\n1\n",
        {"scene", "mode", "joystickCount", "leftKeyCursor"});
    // The spans make 73 frames. Between inputs the stick goes back to the centre with no button
    // down, so a push or a press lasts one frame: up in 63, button 2 in 65, right in 68, up in 70
    // and button 1 in 72.
    ASSERT_EQ(lines.size(), 73u);
    EXPECT_EQ(lines[62], "{\"frame\":63,\"scene\":1,\"mode\":5,\"joystickCount\":1,\"leftKeyCursor\":0}");
    EXPECT_EQ(lines[64], "{\"frame\":65,\"scene\":3,\"mode\":5,\"joystickCount\":1,\"leftKeyCursor\":0}");
    EXPECT_EQ(lines[69], "{\"frame\":70,\"scene\":3,\"mode\":5,\"joystickCount\":1,\"leftKeyCursor\":-1}");
    EXPECT_EQ(lines[70], "{\"frame\":71,\"scene\":3,\"mode\":5,\"joystickCount\":1,\"leftKeyCursor\":-1}");
    EXPECT_EQ(lines[71], "{\"frame\":72,\"scene\":0,\"mode\":1,\"joystickCount\":1,\"leftKeyCursor\":-1}");
    // The map is read back from the file by a separate fighter. Row 0 was changed to LA while
    // button 2 kept it, so two buttons may hold the same action.
    Fighter saved{};
    saved.LoadButtonMap(1);
    EXPECT_EQ(saved.buttonMap[0], kActionLA);
    EXPECT_EQ(saved.buttonMap[1], kActionLA);
}

TEST_F(SimRunTest, ResetReleasesTheDevicesATestLeftStarted) {
    // Everything the start-up makes, left behind by a test that never shut
    // the game down.
    ASSERT_TRUE(StartDD(nullptr));
    CreateGdiObjects();
    ASSERT_TRUE(StartDS(nullptr));
    ASSERT_EQ(StartDM(nullptr), 1);
    ASSERT_EQ(LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", "MUSIC4.mid"), 1);
    // Track 2 is chosen so that the 1 expected after the reset is a change and not the starting
    // value.
    SwitchMusicTrack(2);
    // Live objects must exist before the reset, or the zero counts after it would prove nothing.
    ASSERT_GT(platform::headless::LiveSurfaceCount(), 0);
    ASSERT_GT(platform::headless::LiveSoundBufferCount(), 0);
    sim::ResetGameState();
    EXPECT_EQ(platform::headless::LiveSurfaceCount(), 0);
    EXPECT_EQ(platform::headless::LiveSoundBufferCount(), 0);
    EXPECT_EQ(platform::headless::LiveSegmentCount(), 0);
    EXPECT_FALSE(platform::headless::SoundDeviceOpen());
    EXPECT_EQ(gDevices.display.ready, 0);
    EXPECT_EQ(gDevices.sound.ready, 0);
    EXPECT_EQ(gDevices.gdi.HudFont, nullptr);
    EXPECT_EQ(gDevices.musicTrack, 1);
}

TEST_F(SimRunTest, AnyFieldOfTheMatchRecordPrintsByName) {
    // Arcade: into the fight, a few frames in; the last line shows the state
    // the run ended in.
    const auto lines = Run("62\n1 h\n3\n1 h\n115\n",
                           {"left.lifeCeiling", "right.moveTable.moves[0][12].phases[2].damage", "banners[0][1].x",
                            "period", "left.kind", "random.seed", "frameTimer.elapsed"});
    // The spans make 182 frames, and the script ends without closing the game, so the last line is
    // frame 182 and not an event.
    ASSERT_EQ(lines.size(), 182u);
    const GameContext& c = gMatch.context;
    EXPECT_EQ(lines.back(), "{\"frame\":182,\"left.lifeCeiling\":" + std::to_string(gLeft.lifeCeiling) +
                                ",\"right.moveTable.moves[0][12].phases[2].damage\":" +
                                std::to_string(gRight.PhaseAt(kStanceA, 12, 2).damage) +
                                ",\"banners[0][1].x\":" + std::to_string(c.banners[0][1].x) +
                                ",\"period\":" + std::to_string(c.frameTimer.period) +
                                ",\"left.kind\":" + std::to_string(gLeft.Current().kind) +
                                ",\"random.seed\":" + std::to_string(gMatch.random.seed) +
                                ",\"frameTimer.elapsed\":" + std::to_string(c.frameTimer.elapsed) + "}");
    // Two zeros would also agree above, so the damage must be non-zero for that comparison to show
    // that a filled-in phase was read.
    EXPECT_NE(gRight.PhaseAt(kStanceA, 12, 2).damage, 0);
}

TEST(SimFieldsTest, TheTracesOwnNamesComeFirstAndEveryNameOnce) {
    const std::vector<std::string> names = sim::FieldNames();
    const std::vector<std::string> traced = {
        "scene",         "sceneFrame",       "mode",          "ladderPos",      "leftHitCode",       "rightHitCode",
        "hitStop",       "hitStopCount",     "shakeX",        "shakeY",         "leftDone",          "rightDone",
        "leftWon",       "rightWon",         "joystickCount", "leftKeyCursor",  "rightKeyCursor",    "period",
        "left.x",        "left.y",           "left.life",     "left.stamina",   "left.phase",        "left.kind",
        "left.ringOuts", "left.characterId", "left.cpuLevel", "right.x",        "right.y",           "right.life",
        "right.stamina", "right.phase",      "right.kind",    "right.ringOuts", "right.characterId", "right.cpuLevel"};
    // Checked with ASSERT because the range below would run past the end of a shorter list.
    ASSERT_GT(names.size(), traced.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(traced.size())),
              traced);
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const char* name : {"left.stunFrames", "right.buttonMap[7]", "scrolls[2].keyframes[4].dy",
                             "leftSparks.elements[8].pair2CornerB[19].y", "gauges[3].current", "ladder[10]"}) {
        EXPECT_TRUE(sim::IsFieldName(name)) << name;
    }
    // The context's members go by their bare names and the timer's period only by "period", so
    // neither value gets a second name.
    EXPECT_FALSE(sim::IsFieldName("context.scene"));
    EXPECT_FALSE(sim::IsFieldName("frameTimer.period"));
}

TEST(SimFieldsTest, TheDeviceRecordsIntegersFollowAndItsHandlesAreLeftOut) {
    const std::vector<std::string> names = sim::FieldNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "musicTrack");
    for (const char* name : {"display.ready", "display.whitePixel", "spriteCells[11].bottom", "cutInCells[3].left",
                             "gdi.textRect.right", "sound.ready", "music.slots[3].length"}) {
        EXPECT_TRUE(sim::IsFieldName(name)) << name;
    }
    // Exclusion goes by member, not by record: music.slots offers its length but not its segment,
    // and gdi its textRect but not its HudFont.
    for (const char* name :
         {"display.directDraw", "surfaces[0]", "gdi.HudFont", "soundBuffers[14]", "music.slots[0].segment"}) {
        EXPECT_FALSE(sim::IsFieldName(name)) << name;
    }
}

TEST_F(SimRunTest, UnknownFieldIsRefused) {
    sim::Script script;
    std::string error;
    // The script itself is valid, so the refusal comes from the field name alone.
    ASSERT_TRUE(sim::ParseScript("1\n", &script, &error));
    sim::Options options;
    options.fields = {"left.speed"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(sim::RunScript(script, options, out, err), 2);
    EXPECT_NE(err.str().find("left.speed"), std::string::npos);
}

}  // namespace
}  // namespace zuvo::testing
