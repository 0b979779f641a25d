// The whole game on the SDL backend (dummy video and audio drivers) with a
// pad whose D-pad is a hat, as most USB and Bluetooth pads report it: SDL's
// virtual joystick, its stick left centred. The hat moves the menu cursor,
// the button picks the bout, and the hat walks player 1's fighter both ways.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/fighter_pair.h"
#include "tests/platform/sdl/played_game.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ZUVO_NO_MESSAGE_BOX", "1", 1);
    // The dummy driver's window never gets the keyboard focus, and SDL drops
    // joystick input to an application without it.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    return true;
}();

constexpr Uint8 kDecideButton = 1;  // button 2: LA in the default map
constexpr int32_t kFrameBudget = 1500;
constexpr int32_t kSceneFrameLimit = 300;  // the longest scene here, the intro, has 110

// Picks a mode and a character with the hat and the decide button, then
// walks the fighter toward the opponent and away.
class PadPlayer : public zuvo::testing::PlayedGame {
public:
    explicit PadPlayer(SDL_Joystick* pad) : pad_(pad) {}

    // What the hat did.
    int32_t modeAtMenu = -1, modeAfterDown = -1, modeAfterUp = -1, modeDecided = -1;
    int32_t commandToward = -1, commandAway = -1;
    int32_t xAtStart = 0, xAfterToward = 0, xAfterAway = 0;
    bool fought = false;

private:
    void BeforeFrame(zuvo::GameContext& gc) override { Step(gc); }
    void Hat(Uint8 value) { SDL_JoystickSetVirtualHat(pad_, 0, value); }
    void Button(bool down) { SDL_JoystickSetVirtualButton(pad_, kDecideButton, down ? 1 : 0); }
    void End() { CloseGame(); }

    void Step(zuvo::GameContext& gc) {
        if (gc.scene != scene_) {
            scene_ = gc.scene;
            inScene_ = 0;
        } else {
            ++inScene_;
        }
        if (++frames_ > kFrameBudget || inScene_ > kSceneFrameLimit) {
            End();
            return;
        }
        // A press lasts until the scene it chose begins.
        if (inScene_ == 0) Button(false);
        switch (gc.scene) {
            case zuvo::kSceneMenu: Menu(gc); break;
            case zuvo::kSceneSelect:
                if (inScene_ == 2) Button(true);  // the character under the cursor
                break;
            case zuvo::kSceneIntro:
                // The opponent stands still, so only the hat moves anyone.
                zuvo::gRight.cpuLevel = 0;
                break;
            case zuvo::kSceneFight: Fight(); break;
            case zuvo::kSceneTitle:
                if (modeDecided >= 0) End();  // the bout ended early
                break;
            default: break;
        }
    }

    // Each push is held for two frames and released for two.
    void Menu(const zuvo::GameContext& gc) {
        switch (inScene_) {
            case 2:
                modeAtMenu = gc.mode;
                Hat(SDL_HAT_DOWN);
                break;
            case 4: Hat(SDL_HAT_CENTERED); break;
            case 6:
                modeAfterDown = gc.mode;
                Hat(SDL_HAT_UP);
                break;
            case 8: Hat(SDL_HAT_CENTERED); break;
            case 10:
                modeAfterUp = gc.mode;
                Hat(SDL_HAT_DOWN);
                break;
            case 12: Hat(SDL_HAT_CENTERED); break;
            case 14:
                modeDecided = gc.mode;
                Button(true);
                break;
            default: break;
        }
    }

    void Fight() {
        using zuvo::gLeft;
        fought = true;
        switch (inScene_) {
            case 5:
                xAtStart = gLeft.x;
                Hat(SDL_HAT_RIGHT);
                break;
            case 8: commandToward = gLeft.command; break;
            case 17:
                xAfterToward = gLeft.x;
                Hat(SDL_HAT_LEFT);
                break;
            case 20: commandAway = gLeft.command; break;
            case 29:
                xAfterAway = gLeft.x;
                Hat(SDL_HAT_CENTERED);
                End();
                break;
            default: break;
        }
    }

    SDL_Joystick* pad_;
    int32_t scene_ = -1;
    int32_t inScene_ = 0;
    int32_t frames_ = 0;
};

TEST(SdlGamePad, HatMovesTheMenuCursorAndTheFighter) {
    const fs::path run(ZUVO_RUN_DIR);
    ASSERT_TRUE(fs::exists(run / "zuvo_gazou")) << "no generated pictures in " << run;
    zuvo::testing::ScopedTempDir folder;
    fs::create_directory_symlink(run / "zuvo_gazou", "zuvo_gazou");
    for (const char* name : {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) {
        std::error_code ec;
        fs::copy_file(run / name, name, ec);
    }

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 1);
    ASSERT_EQ(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr);

    PadPlayer player(pad);
    player.Run();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);

    EXPECT_EQ(zuvo::gMatch.context.joystickCount, 1);
    EXPECT_EQ(player.modeAtMenu, zuvo::kModeArcadeLevel2);
    EXPECT_EQ(player.modeAfterDown, zuvo::kModeArcadeLevel1) << "hat down moves the cursor down";
    EXPECT_EQ(player.modeAfterUp, zuvo::kModeArcadeLevel2) << "hat up moves it back";
    EXPECT_EQ(player.modeDecided, zuvo::kModeArcadeLevel1);
    ASSERT_TRUE(player.fought) << "the bout was never reached";
    EXPECT_EQ(player.commandToward, 3) << "hat right is toward the opponent for player 1";
    EXPECT_EQ(player.commandAway, 7);
    EXPECT_GT(player.xAfterToward, player.xAtStart);
    EXPECT_LT(player.xAfterAway, player.xAfterToward);
}

}  // namespace
