// Random play: random keys, form keys and joysticks (plugged in and out,
// any position, any buttons) for thousands of frames, wherever they lead.
// The game must stay in its scenes, keep every phase in its table, and write
// nothing but two button-map files of 32 bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/robustness/tour.h"

namespace zuvo::robust {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kFrames = 6000;
#else
constexpr int64_t kFrames = 30000;
#endif

class RandomDirector : public Director {
public:
    explicit RandomDirector(uint32_t seed) : random_(seed) {}

    std::vector<std::string> faults;
    std::set<int32_t> seen;

protected:
    void Act(GameContext& gc, int64_t inScene) override {
        seen.insert(gc.scene);
        const bool bout = gc.scene == kSceneIntro || gc.scene == kSceneFight || gc.scene == kSceneResult ||
                          gc.scene == kScenePractice;
        if (bout) CheckBoutState(gc, &faults);
        if (gc.scene == 2 || gc.scene < 0 || gc.scene > kScenePractice) {
            faults.push_back("scene " + std::to_string(gc.scene));
            Stop();
            return;
        }
        if (frames() >= kFrames) {
            Stop();
            return;
        }
        // Keys held for a few frames at a time.
        static const int32_t kKeys[] = {
            platform::kKeyW,     platform::kKeyS,       platform::kKeyA,       platform::kKeyD,      platform::kKeyG,
            platform::kKeyH,     platform::kKeyJ,       platform::kKeyUp,      platform::kKeyDown,   platform::kKeyLeft,
            platform::kKeyRight, platform::kKeyNumpad1, platform::kKeyNumpad2, platform::kKeyNumpad3};
        if (Roll(3) == 0) {
            for (int32_t key : kKeys) hl::SetKey(key, Roll(4) == 0);
        }
        if (Roll(200) == 0) hl::QueueKeyDown(platform::kKeyF1 + static_cast<int32_t>(Roll(4)));
        // Esc closes the game in the title and the menu; elsewhere it leads
        // back to the title.
        if (gc.scene >= kSceneKeyConfig && Roll(400) == 0) hl::QueueKeyDown(platform::kKeyEscape);
        // A long bout between idle players is hurried along by the computer.
        if (gc.scene == kSceneFight && inScene == 1) {
            gLeft.cpuLevel = static_cast<int32_t>(Roll(3));
            gRight.cpuLevel = static_cast<int32_t>(Roll(3));
        }
        for (int32_t id : {0, 1}) {
            if (Roll(500) == 0) {
                platform::JoystickPosition p;
                hl::ConnectJoystick(id, p, 0, Roll(2) == 0 ? 65535 : static_cast<uint32_t>(Roll(70000)));
            }
            if (Roll(700) == 0) hl::DisconnectJoystick(id);
            if (Roll(4) == 0) {
                platform::JoystickPosition p;
                p.x = static_cast<uint32_t>(Roll(65536));
                p.y = static_cast<uint32_t>(Roll(65536));
                p.buttons = Roll(3) == 0 ? static_cast<uint32_t>(random_()) : 1u << Roll(9);
                hl::SetJoystickPosition(id, p);
            }
        }
    }

private:
    uint32_t Roll(uint32_t n) { return static_cast<uint32_t>(random_() % n); }
    std::mt19937 random_;
};

class RandomPlay : public GameFolderTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomPlay, StaysInItsScenesAndWritesOnlyTheButtonMaps) {
    const FolderState before = ReadFolderState(folder());
    RandomDirector director(GetParam());
    director.Play(kFrames + 10);
    for (const std::string& f : director.faults) ADD_FAILURE() << f;
    std::string scenes;
    for (int32_t s : director.seen) scenes += std::to_string(s) + " ";
    RecordProperty("scenesSeen", scenes);
    EXPECT_GE(director.seen.size(), 4u) << "the random play hardly left the title";
    for (const std::string& change : FolderChanges(before, ReadFolderState(folder()))) {
        EXPECT_TRUE(change == "+player1.jba" || change == "+player2.jba") << change;
    }
    for (const char* name : {"player1.jba", "player2.jba"}) {
        if (fs::exists(folder() / name)) {
            EXPECT_EQ(fs::file_size(folder() / name), 32u) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace zuvo::robust
