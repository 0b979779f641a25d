// One fight frame of two computer-driven fighters through the game's own
// step (game/fight_step.h), with no input held: a frozen frame of a
// hit-stop, or the whole step (input reading, both steps, the resolution,
// the hit-stop and its effects, the ring-outs). The cues are returned, not
// played.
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
    int64_t frozen = 0;
    for (auto _ : state) {
        frozen += zuvo::gMatch.context.hitStop != 0 ? 1 : 0;
        const zuvo::StepCues cues = zuvo::soak::StepFightFrame();
        benchmark::DoNotOptimize(cues);
        // Keeps the fight going for any run length; the rare set-ups after a
        // fall are not part of a step.
        if (zuvo::soak::KeepFightGoing(housekeeping, report)) {
            state.PauseTiming();
            zuvo::soak::RerunSetUps(pairing, housekeeping, report);
            state.ResumeTiming();
        }
    }
    state.counters["setups"] = report.setupReruns;
    // The share of frames that were frozen.
    state.counters["frozen"] = state.iterations() > 0 ? static_cast<double>(frozen) / state.iterations() : 0.0;
}
BENCHMARK(BM_FightStep);

}  // namespace
