// The master bus's limiter on one device buffer (1024 stereo frames, 23 ms
// of sound at 44.1 kHz), as the audio thread runs it: quiet music under the
// ceiling, and a stack of effects that keeps it limiting.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "sdl/master_bus.h"

namespace {

constexpr int32_t kFrames = 1024;

void Limit(benchmark::State& state, double amplitude) {
    static platform::sdl::PeakLimiter limiter;
    limiter.Reset(44100, 2, platform::sdl::kMixHeadroom, platform::sdl::kLimiterCeiling);
    std::vector<int16_t> source(2 * kFrames);
    for (int32_t f = 0; f < kFrames; ++f) {
        const auto v = static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(f * 0.0627)));
        source[2 * static_cast<size_t>(f)] = v;
        source[2 * static_cast<size_t>(f) + 1] = static_cast<int16_t>(-v);
    }
    std::vector<int16_t> buffer(source.size());
    for (auto _ : state) {
        buffer = source;  // a copy of 4 KB, next to nothing beside the limiter
        limiter.Process(buffer.data(), kFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_MasterBusUnderTheCeiling(benchmark::State& state) { Limit(state, 0.05); }
void BM_MasterBusLimiting(benchmark::State& state) { Limit(state, 0.9); }

BENCHMARK(BM_MasterBusUnderTheCeiling);
BENCHMARK(BM_MasterBusLimiting);

}  // namespace
