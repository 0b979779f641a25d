// Button-map files of every length from 0 to 40 bytes holding any values. A
// file of 32 bytes or more gives its first eight values unchanged, a shorter
// one the default map; a load never changes the file; whatever values a map
// holds, a pressed button means guard, LA, RA or nothing; and the key
// configuration edits and saves a damaged map without disturbing the bytes
// after the first 32.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "fighters/fighter.h"
#include "game/input_poll.h"
#include "platform/headless_input.h"
#include "tests/robustness/game_session.h"

namespace zuvo::robust {
namespace {

constexpr int32_t kDefaultMap[8] = {10, 20, 40, 0, 0, 0, 20, 40};

std::vector<uint8_t> LittleEndian(const std::vector<int32_t>& values) {
    std::vector<uint8_t> bytes;
    for (int32_t v : values) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int32_t shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
    }
    return bytes;
}

int32_t ValueAt(const std::vector<uint8_t>& bytes, size_t entry) {
    uint32_t u = 0;
    for (size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(bytes[entry * 4 + k]) << (8 * k);
    return static_cast<int32_t>(u);
}

// File contents of one length: zeros, all ones, random bytes, or action-like
// values mixed with extremes.
std::vector<uint8_t> Contents(int32_t kind, size_t length) {
    std::vector<uint8_t> bytes;
    if (kind == 0) bytes.assign(length, 0);
    if (kind == 1) bytes.assign(length, 0xFF);
    if (kind == 2) {
        std::mt19937 random(static_cast<uint32_t>(length));
        for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<uint8_t>(random()));
    }
    if (kind == 3) {
        bytes = LittleEndian({20, INT_MIN, 40, 30, INT_MAX, 10, -20, 60, 40, 7});
        bytes.resize(length);
    }
    return bytes;
}

// The command one poll gives when only the buttons of mask are down, from
// all buttons up, with the menus' press rule.
int32_t ExpectedCommand(const int32_t (&map)[8], uint32_t mask) {
    int32_t down = 0;
    for (int32_t i = 0; i < 32; ++i) down += (mask >> i) & 1u;
    if (down == 0 || down > 2 || mask > 0xFF) return 0;
    bool guard = false, la = false, ra = false;
    for (int32_t i = 0; i < 8; ++i) {
        if ((mask & (1u << i)) == 0) continue;
        guard |= map[i] == 10;
        la |= map[i] == 20;
        ra |= map[i] == 40;
    }
    if (guard) return 10;
    return (la ? 20 : 0) + (ra ? 40 : 0);
}

TEST(DamagedButtonMaps, EveryLengthFrom0To40WithAnyValues) {
    testing::ScopedTempDir dir;
    platform::JoystickPosition centred;
    centred.x = centred.y = 32767;
    hl::ConnectJoystick(0, centred);
    hl::ConnectJoystick(1, centred);
    for (int32_t kind = 0; kind < 4; ++kind) {
        for (size_t length = 0; length <= 40; ++length) {
            const std::vector<uint8_t> bytes = Contents(kind, length);
            WriteBytes("player1.jba", bytes);
            WriteBytes("player2.jba", bytes);
            for (int32_t player : {1, 2}) {
                SCOPED_TRACE(::testing::Message() << "kind " << kind << ", " << length << " bytes, player " << player);
                Fighter f{};
                f.playerNumber = player;
                f.stickCentre = 32767;
                f.deadZone = 1800;
                f.LoadButtonMap(player);
                for (size_t i = 0; i < 8; ++i)
                    ASSERT_EQ(f.buttonMap[i], length >= 32 ? ValueAt(bytes, i) : kDefaultMap[i]) << "entry " << i;
                EXPECT_EQ(ReadBytes(player == 1 ? "player1.jba" : "player2.jba"), bytes);

                // Each button alone, each pair, three buttons, a ninth button.
                std::vector<uint32_t> masks = {0x7, 0x100, 0xFFFFFFFFu};
                for (int32_t i = 0; i < 8; ++i) {
                    masks.push_back(1u << i);
                    for (int32_t j = i + 1; j < 8; ++j) masks.push_back((1u << i) | (1u << j));
                }
                const int32_t joystick = player - 1;
                for (uint32_t mask : masks) {
                    hl::SetJoystickPosition(joystick, centred);
                    f.ReadInput(PollFrameInput(), joystick, 1);
                    platform::JoystickPosition pressed = centred;
                    pressed.buttons = mask;
                    hl::SetJoystickPosition(joystick, pressed);
                    f.ReadInput(PollFrameInput(), joystick, 1);
                    ASSERT_EQ(f.command, ExpectedCommand(f.buttonMap, mask)) << "mask " << mask;
                }
            }
        }
    }
    hl::ResetInput();
}

// Two joysticks edit damaged maps in the key configuration and save them.
class KeyConfigDirector : public Director {
protected:
    void Act(GameContext& gc, int64_t inScene) override {
        const uint32_t c = kCentre;
        switch (gc.scene) {
            case kSceneMenu:
                // Down to the key configuration; player 1's button 5 is LA.
                if (inScene >= 2 && inScene % 2 == 0)
                    TapStick(0, c, gc.mode == kModeKeyConfig ? c : 65535, gc.mode == kModeKeyConfig ? 1u << 4 : 0);
                break;
            case kSceneKeyConfig: {
                // Player 1: row 0 holds 7, which no push changes; button 5
                // picks row 4 (LA), a push left makes it guard; five steps up
                // reach the confirm row. Player 2 goes straight up to it.
                const struct {
                    int64_t frame;
                    uint32_t x, y, buttons;
                } left[] = {{4, 65535, c, 0}, {6, c, c, 1u << 4}, {8, 0, c, 0},  {10, c, 0, 0}, {12, c, 0, 0},
                            {14, c, 0, 0},    {16, c, 0, 0},      {18, c, 0, 0}, {20, c, c, 1}};
                for (const auto& step : left) {
                    if (inScene == step.frame) TapStick(0, step.x, step.y, step.buttons);
                }
                if (inScene == 10) TapStick(1, c, 0, 0);
                if (inScene == 20) TapStick(1, c, c, 1u << 7);
                if (inScene > 40) Stop();
                break;
            }
            case kSceneTitle:
                if (sawKeyConfig_) Stop();
                break;
            default: break;
        }
        if (gc.scene == kSceneKeyConfig) sawKeyConfig_ = true;
    }

private:
    static constexpr uint32_t kCentre = 32767;
    bool sawKeyConfig_ = false;
};

class DamagedMapsInTheGame : public GameFolderTest {};

TEST_F(DamagedMapsInTheGame, KeyConfigurationEditsAndSavesOnlyTheFirst32Bytes) {
    const std::vector<int32_t> leftValues = {7, -1, INT_MIN, 30, 20, INT_MAX, 0x7FFF0000, 41, 1234, -5};
    std::vector<uint8_t> left = LittleEndian(leftValues);                            // 40 bytes
    std::vector<uint8_t> right = LittleEndian({1000, 40, -40, 11, 0, 0, 0, 65536});  // 32 bytes ...
    right.push_back(0xAB);                                                           // ... and one more
    WriteBytes(folder() / "player1.jba", left);
    WriteBytes(folder() / "player2.jba", right);
    platform::JoystickPosition centred;
    centred.x = centred.y = 32767;
    hl::ConnectJoystick(0, centred);
    hl::ConnectJoystick(1, centred);

    KeyConfigDirector director;
    ASSERT_TRUE(director.Play(2000));
    EXPECT_EQ(director.scenes(), (std::vector<int32_t>{kSceneTitle, kSceneMenu, kSceneKeyConfig, kSceneTitle}));

    // Entry 4 became guard; everything else, the tails included, is as it was.
    std::vector<uint8_t> savedLeft = left;
    const std::vector<uint8_t> guard = LittleEndian({10});
    std::copy(guard.begin(), guard.end(), savedLeft.begin() + 16);
    EXPECT_EQ(ReadBytes(folder() / "player1.jba"), savedLeft);
    EXPECT_EQ(ReadBytes(folder() / "player2.jba"), right);
    // The title reloaded the saved maps.
    EXPECT_EQ(gLeft.buttonMap[4], 10);
    EXPECT_EQ(gLeft.buttonMap[2], INT_MIN);
}

}  // namespace
}  // namespace zuvo::robust
