// One fight step of two computer-driven fighters: both steps and the
// resolution of their attacks.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/headless_input.h"
#include "tests/fighters/soak.h"
#include "tests/support/temp_dir.h"

namespace {

void BM_FightStep(benchmark::State& state) {
    // Set-ups write the button-map files into the current folder.
    zuvo::testing::ScopedTempDir scratch;
    platform::headless::ResetInput();
    const zuvo::soak::Pairing pairing = {1, 1, 1, 2};
    zuvo::soak::SetUpPairing(pairing);
    zuvo::soak::Housekeeping housekeeping;
    zuvo::soak::Report report;
    for (auto _ : state) {
        const zuvo::soak::FrameCodes codes = zuvo::soak::StepFightFrame();
        benchmark::DoNotOptimize(codes);
        // Keeps the fight going for any run length; the rare set-ups after a
        // fall are not part of a step.
        if (zuvo::soak::KeepFightGoing(housekeeping, report)) {
            state.PauseTiming();
            zuvo::soak::RerunSetUps(pairing, housekeeping, report);
            state.ResumeTiming();
        }
    }
    state.counters["setups"] = report.setupReruns;
}
BENCHMARK(BM_FightStep);

}  // namespace
