// The real game on the SDL backend, timed on the wall clock; run it under a
// virtual X display (bench/run_sdl_game_timing.sh), one benchmark a process:
//   BM_StartUpToFirstFrame  from before the application starts to the end
//                           of the first presented frame: the pictures, the
//                           sound buffers, the soundfont and the font
//   BM_FramePacing          the frame loop over 500 frames of the title and
//                           the menu: the mean period and the longest frame
// The current folder must be a run folder (zuvo_gazou/ and the music).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/form.h"
#include "platform/app.h"
#include "resources/game_resources.h"

namespace {

using Clock = std::chrono::steady_clock;
using zuvo::gForm1;

struct Run {
    int32_t framesWanted = 1;
    std::vector<Clock::time_point> frameStarts;
    Clock::time_point firstFrameDone;
};
Run gRun;

void OnShow(void*) {
    gForm1.FormShow();
    if (platform::FormIsClosed()) return;
    // The game installed its own idle handler; time it from here on.
    platform::SetIdleHandler(
        [](void*, bool* wait) {
            gRun.frameStarts.push_back(Clock::now());
            bool done = false;
            gForm1.AppIdle(&done);
            *wait = false;
            if (gRun.frameStarts.size() == 1) gRun.firstFrameDone = Clock::now();
            if (static_cast<int32_t>(gRun.frameStarts.size()) >= gRun.framesWanted) gForm1.Close();
        },
        nullptr);
}

// RunGame with the idle pass timed.
void RunTimedGame(int32_t frames) {
    gRun = Run{};
    gRun.framesWanted = frames;
    zuvo::RegisterGameResources();
    platform::ApplicationInitialize();
    platform::SetApplicationTitle(zuvo::kGameTitle);
    platform::FormHandlers handlers;
    handlers.context = &gForm1;
    handlers.onShow = OnShow;
    handlers.onKeyDown = [](void* form, int32_t key) { static_cast<zuvo::TForm1*>(form)->FormKeyDown(key); };
    handlers.onClose = [](void* form) { static_cast<zuvo::TForm1*>(form)->FormClose(); };
    gForm1.handle = platform::CreateMainForm(zuvo::GameFormDescription(), handlers);
    if (gForm1.handle != nullptr) platform::RunApplication();
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        RunTimedGame(1);
        if (gRun.frameStarts.empty()) {
            state.SkipWithError("the game presented no frame (no display?)");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(gRun.firstFrameDone - start).count());
    }
}

void BM_FramePacing(benchmark::State& state) {
    constexpr int32_t kFrames = 500;
    for (auto _ : state) {
        RunTimedGame(kFrames + 1);
        if (gRun.frameStarts.size() < kFrames + 1) {
            state.SkipWithError("the game ended early");
            return;
        }
        double longest = 0;
        for (size_t i = 1; i < gRun.frameStarts.size(); ++i)
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(gRun.frameStarts[i] - gRun.frameStarts[i - 1]).count());
        const double total =
            std::chrono::duration<double, std::milli>(gRun.frameStarts.back() - gRun.frameStarts.front()).count();
        state.SetIterationTime(total / 1000.0);
        state.counters["mean_period_ms"] = total / kFrames;
        state.counters["longest_frame_ms"] = longest;
    }
}

BENCHMARK(BM_StartUpToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePacing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
