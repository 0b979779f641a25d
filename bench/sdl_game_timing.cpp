// The real game on the SDL backend, timed on the wall clock; run it under a
// virtual X display (bench/run_sdl_game_timing.sh), one benchmark a process:
//   BM_StartUpToFirstFrame  from before the application starts to the end
//                           of the first presented frame: the pictures, the
//                           sound buffers, the soundfont and the font
//   BM_FramePacing          the frame loop over 500 frames of the title and
//                           the menu: the mean period and the longest frame
//   BM_TitleMemory          the resident memory and the threads after 25
//                           frames of the title, the music playing
// The current folder must be a run folder (zuvo_gazou/ and the music).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    double residentMiB = 0;  // at the last frame
    int32_t threads = 0;
};
Run gRun;

double ResidentMiB() {
    double kib = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f) != nullptr)
            if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::atof(line + 6);
        std::fclose(f);
    }
    return kib / 1024;
}

int32_t ThreadCount() {
    int32_t n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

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
            if (static_cast<int32_t>(gRun.frameStarts.size()) >= gRun.framesWanted) {
                gRun.residentMiB = ResidentMiB();
                gRun.threads = ThreadCount();
                gForm1.Close();
            }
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

void BM_TitleMemory(benchmark::State& state) {
    constexpr int32_t kFrames = 25;
    for (auto _ : state) {
        RunTimedGame(kFrames);
        if (gRun.frameStarts.size() < kFrames) {
            state.SkipWithError("the game ended early");
            return;
        }
        state.SetIterationTime(0.001);
        state.counters["rss_mib"] = gRun.residentMiB;
        state.counters["threads"] = gRun.threads;
    }
}

BENCHMARK(BM_StartUpToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePacing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
