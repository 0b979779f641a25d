// The committed versus replay's fight, stepped by the fight step alone. The
// runner plays the replay up to the fight's first frame; from there each
// frame is the fight frame's rules applied to the match record (the step,
// the presentation step, the exit test) with an input built from the
// script's keys, no device read, and every frame's checksum must be the
// recorded one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/fight_step.h"
#include "game/fighter_pair.h"
#include "game/form.h"
#include "game/state_checksum.h"
#include "tests/game/game_fixture.h"
#include "tools/sim_runner.h"
#include "tools/sim_script.h"

namespace zuvo::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys held in each frame, frame 1 first; false when the script does
// more than hold keys, which this test does not play.
bool KeysByFrame(const sim::Script& script, std::vector<std::vector<int32_t>>* frames) {
    for (const sim::ScriptStep& step : script.steps) {
        if (step.kind != sim::StepKind::kHold) return false;
        for (int64_t i = 0; i < step.frames; ++i) frames->push_back(step.heldKeys);
    }
    return true;
}

// The script's first `frames` frames.
sim::Script FirstFrames(const sim::Script& script, int64_t frames) {
    sim::Script head;
    for (sim::ScriptStep step : script.steps) {
        if (frames == 0) break;
        if (step.frames > frames) step.frames = frames;
        frames -= step.frames;
        head.steps.push_back(step);
    }
    return head;
}

class ReplayFightStep : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The replays are played in a folder with the built pictures and music.
        const fs::path run = ZUVO_RUN_DIR;
        fs::create_symlink(run / "zuvo_gazou", "zuvo_gazou");
        for (const auto& entry : fs::directory_iterator(run)) {
            if (entry.path().extension() == ".mid") fs::create_symlink(entry.path(), entry.path().filename());
        }
    }

    // Plays the script's first frames on the runner; false when it failed.
    static bool Play(const sim::Script& script, int64_t frames, const std::string& fields, std::string* out) {
        sim::ResetGameState();
        sim::Options options;
        options.every = fields.empty() ? 0 : 1;
        if (!fields.empty()) options.fields = {fields};
        std::ostringstream printed;
        std::ostringstream err;
        const int32_t status = sim::RunScript(FirstFrames(script, frames), options, printed, err);
        *out = printed.str() + err.str();
        return status == 0;
    }
};

TEST_F(ReplayFightStep, VersusFightMeetsItsSumsThroughThePureStep) {
    const fs::path replays = ZUVO_REPLAY_DIR;
    sim::Script script;
    std::string error;
    ASSERT_TRUE(sim::ParseScript(ReadText(replays / "versus.script"), &script, &error)) << error;
    std::vector<std::vector<int32_t>> keys;
    ASSERT_TRUE(KeysByFrame(script, &keys));
    std::vector<uint64_t> sums;
    ASSERT_TRUE(sim::ReadRecording(replays / "versus.sums", &sums, std::cerr));
    ASSERT_EQ(sums.size(), keys.size());

    // The frame after which the fight scene runs: its first frame is next.
    std::string out;
    ASSERT_TRUE(Play(script, static_cast<int64_t>(keys.size()), "scene", &out)) << out;
    const std::string fightScene = "\"scene\":" + std::to_string(kSceneFight) + "}";
    const size_t at = out.find(fightScene);
    ASSERT_NE(at, std::string::npos) << "the replay never fights";
    const size_t frameAt = out.rfind("{\"frame\":", at);
    const int64_t before = std::stoll(out.substr(frameAt + 9));

    ASSERT_TRUE(Play(script, before, "", &out)) << out;
    ASSERT_EQ(gc.scene, kSceneFight);
    ASSERT_EQ(GameStateChecksum(gMatch), sums[static_cast<size_t>(before - 1)]);

    int64_t frame = before;
    while (gc.scene == kSceneFight) {
        ++frame;
        ASSERT_LE(frame, static_cast<int64_t>(sums.size())) << "the fight outlasts the replay";
        FrameInput input = {};
        for (int32_t key : keys[static_cast<size_t>(frame - 1)]) input.keys[key] = 0x80;
        FightFrame(gMatch, input);
        gc.FightPresentationStep();
        gc.FightExit();
        ASSERT_EQ(GameStateChecksum(gMatch), sums[static_cast<size_t>(frame - 1)]) << "frame " << frame;
    }
    // The bout ran to its end, some 175 frames: the right player's fifth
    // ring-out.
    EXPECT_EQ(gc.scene, kSceneResult);
    EXPECT_EQ(gc.leftWon, 1);
    EXPECT_EQ(gRight.ringOuts, 4);
    EXPECT_GT(frame - before, 150);
}

}  // namespace
}  // namespace zuvo::testing
