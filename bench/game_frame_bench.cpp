// Whole-game frames on the headless backend: a versus fight between two
// computer-driven fighters, with the game's own pictures.
//   BM_FightFrame       one full frame through the form's idle handler: the
//                       fight logic, the drawing of the fight screen, the
//                       present, plus the palette conversion the SDL backend
//                       does for every presented frame
//   BM_FightLogicOnly   the fight logic alone (the runner's logic throughput)
//   BM_FightDrawingOnly the drawing of the fight screen alone
//   BM_RunnerThroughput the headless runner playing a scripted versus bout
//   BM_PlainCopy8BitFrame a plain copy of one 800 x 600 frame of palette
//                       indices: the yardstick the drawing is measured by
//                       (bench/frame_ratios.sh prints the ratio)
// Items per second are frames per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fighters/roster_dispatch.h"
#include "game/fight_step.h"
#include "game/fighter_pair.h"
#include "game/form.h"
#include "game/input_poll.h"
#include "game/screens/screens.h"
#include "platform/app.h"
#include "platform/core/frame_convert.h"
#include "platform/headless_app.h"
#include "platform/headless_display.h"
#include "platform/headless_input.h"
#include "platform/keyboard.h"
#include "resources/game_resources.h"
#include "tools/sim_runner.h"
#include "tools/sim_script.h"

namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;
using namespace zuvo;

// A scratch folder holding links to the generated pictures and music; the
// button maps are written there.
bool EnterGameFolder() {
    static bool done = false;
    if (done) return true;
    char pattern[] = "/tmp/zuvo-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) return false;
    const fs::path run = ZUVO_RUN_DIR;
    if (!fs::exists(run / "zuvo_gazou")) return false;
    std::error_code ec;
    fs::create_symlink(run / "zuvo_gazou", fs::path(dir) / "zuvo_gazou", ec);
    for (const char* name : {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) {
        if (fs::exists(run / name)) fs::create_symlink(run / name, fs::path(dir) / name, ec);
        else std::ofstream(fs::path(dir) / name) << "MThd";
    }
    done = chdir(dir) == 0;
    return done;
}

enum class Part { kWholeFrame, kLogic, kDrawing };

struct Bench {
    benchmark::State* state;
    Part part;
    bool ran = false;
};

// Starts a versus bout of two computers straight from the menu's scene
// entries, as the select would.
void StartBout() {
    GameContext& gc = gMatch.context;
    gc.mode = kModeVersus;
    gLeft.characterId = 3;
    gRight.characterId = 8;
    gc.EnterIntro();
    gLeft.cpuLevel = 2;
    gRight.cpuLevel = 2;
    gc.EnterFight();
}

// The next bout of the same pairing without loading anything: the fighters'
// set-ups and the bout fields, as the intro's entry makes them.
void RestartBout() {
    GameContext& gc = gMatch.context;
    SetupCharacter(gLeft.characterId, gLeft, 1, 0);
    SetupCharacter(gRight.characterId, gRight, 2, 1);
    gLeft.cpuLevel = 2;
    gRight.cpuLevel = 2;
    gc.leftDone = gc.rightDone = gc.leftWon = gc.rightWon = 0;
    gc.hitStop = gc.hitStopCount = 0;
    gc.leftHitCode = gc.rightHitCode = 0;
    gc.EnterFight();
}

void OnPass(void* context, int64_t pass) {
    Bench& b = *static_cast<Bench*>(context);
    if (pass == 0 || b.ran) {
        if (b.ran) platform::CloseForm(gForm1.handle);
        return;
    }
    b.ran = true;
    GameContext& gc = gMatch.context;
    StartBout();
    std::vector<uint32_t> argb(static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight);
    int64_t frames = 0;
    for (auto _ : *b.state) {
        if (gc.scene != kSceneFight) {
            b.state->PauseTiming();
            RestartBout();
            b.state->ResumeTiming();
        }
        switch (b.part) {
            case Part::kWholeFrame: {
                bool done = false;
                gForm1.AppIdle(&done);
                const std::vector<uint8_t>& frame = hl::LastPresentedFrame();
                platform::ConvertFrameToArgb(frame.data(), platform::kScreenWidth, platform::kScreenWidth,
                                             platform::kScreenHeight, argb.data(), platform::kScreenWidth * 4);
                benchmark::DoNotOptimize(argb.data());
                break;
            }
            case Part::kLogic:
                gc.PlayHitCues(zuvo::FightFrame(zuvo::gMatch, zuvo::PollFrameInput()));
                gc.FightExit();
                break;
            case Part::kDrawing:
                gc.FightPresentationStep();
                DrawFight(gMatch, gForm1.handle);
                break;
        }
        ++frames;
    }
    b.state->SetItemsProcessed(frames);
}

void RunFightBench(benchmark::State& state, Part part) {
    if (!EnterGameFolder()) {
        state.SkipWithError("no generated pictures in the run folder");
        return;
    }
    sim::ResetGameState();
    RegisterGameResources();
    Bench b{&state, part};
    hl::SetPassHook(OnPass, &b);
    RunGame();
    hl::SetPassHook(nullptr, nullptr);
}

void BM_FightFrame(benchmark::State& state) { RunFightBench(state, Part::kWholeFrame); }
void BM_FightLogicOnly(benchmark::State& state) { RunFightBench(state, Part::kLogic); }
void BM_FightDrawingOnly(benchmark::State& state) { RunFightBench(state, Part::kDrawing); }

// The headless runner as a player uses it: start-up, title, menu, select,
// the intro and 2000 frames of a versus bout, nothing printed.
void BM_RunnerThroughput(benchmark::State& state) {
    if (!EnterGameFolder()) {
        state.SkipWithError("no generated pictures in the run folder");
        return;
    }
    const std::string text = "62\n1 s\n1\n1 s\n1\n1 h\n3\n1 h num2\n2\ncpu left 2\ncpu right 1\n2110\n";
    sim::Script script;
    std::string error;
    if (!sim::ParseScript(text, &script, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    sim::Options options;
    options.every = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        sim::ResetGameState();
        std::ostringstream out, err;
        sim::RunScript(script, options, out, err);
        frames += hl::IdlePassCount();
    }
    state.SetItemsProcessed(frames);
}

void BM_PlainCopy8BitFrame(benchmark::State& state) {
    const size_t size = static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight;
    std::vector<uint8_t> from(size, 7), to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PlainCopy8BitFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightDrawingOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunnerThroughput)->Unit(benchmark::kMillisecond);

}  // namespace
