// Presenting one 800 x 600 frame: the palette conversion alone, and the
// conversion with the streaming-texture upload and present that the SDL
// backend makes (software renderer of SDL's dummy video driver).
// PlainCopyArgbFrame, a plain copy of the converted frame, is the yardstick
// the conversion is measured by (bench/frame_ratios.sh prints the ratio).
// And the check each flip makes before presenting: the frame compared with
// the one the screen shows, unchanged (a still screen: the whole frame
// compared) or changed in its first row (the whole frame kept), against
// PlainCopy8BitFrame, a plain copy of the 8-bit frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/shown_frame.h"
#include "core/frame_convert.h"
#include "platform/display.h"

namespace {

std::vector<uint8_t> TestFrame() {
    std::vector<uint8_t> frame(static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight);
    // Within a row the index grows by 7, an odd step, so 256 neighbouring pixels use each palette
    // index once. The i / 800 term shifts each row by one more: pixel 800 gets (5600 + 1) & 0xFF =
    // 225.
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>((i * 7 + i / 800) & 0xFF);
    return frame;
}

void PaletteConversion(benchmark::State& state) {
    const auto frame = TestFrame();
    std::vector<uint32_t> argb(frame.size());
    for (auto _ : state) {
        // The source pitch equals the width because the frame is tightly packed. The last argument
        // is the output pitch in bytes, hence four per pixel.
        platform::ConvertFrameToArgb(frame.data(), platform::kScreenWidth, platform::kScreenWidth,
                                     platform::kScreenHeight, argb.data(), platform::kScreenWidth * 4);
        benchmark::DoNotOptimize(argb.data());
    }
}
BENCHMARK(PaletteConversion)->Unit(benchmark::kMicrosecond);

void PlainCopyArgbFrame(benchmark::State& state) {
    const size_t count = static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight;
    // Both buffers are filled here, so their memory has already been touched before timing starts.
    std::vector<uint32_t> from(count, 0xFF336699u), to(count);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), count * sizeof(uint32_t));
        // Exposing the pointer and then clobbering memory makes the compiler treat the copied
        // bytes as read; otherwise it could drop the memcpy.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopyArgbFrame)->Unit(benchmark::kMicrosecond);

void PlainCopy8BitFrame(benchmark::State& state) {
    const auto from = TestFrame();
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopy8BitFrame)->Unit(benchmark::kMicrosecond);

// The same frame each time: compared whole, nothing kept.
void UnchangedFrameCheck(benchmark::State& state) {
    const auto frame = TestFrame();
    static platform::ShownFrame shown;
    shown.TakeIfChanged(frame.data(), platform::kScreenWidth, platform::kScreenWidth, platform::kScreenHeight);
    for (auto _ : state) {
        const bool changed = shown.TakeIfChanged(frame.data(), platform::kScreenWidth, platform::kScreenWidth,
                                                 platform::kScreenHeight);
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(UnchangedFrameCheck)->Unit(benchmark::kMicrosecond);

// Two frames that differ in their first pixel, in turn: found at once, the
// whole frame kept.
void ChangedFrameCheck(benchmark::State& state) {
    auto a = TestFrame();
    auto b = a;
    b[0] = static_cast<uint8_t>(a[0] + 1);
    static platform::ShownFrame shown;
    bool odd = false;
    for (auto _ : state) {
        const auto& frame = odd ? b : a;
        odd = !odd;
        const bool changed = shown.TakeIfChanged(frame.data(), platform::kScreenWidth, platform::kScreenWidth,
                                                 platform::kScreenHeight);
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ChangedFrameCheck)->Unit(benchmark::kMicrosecond);

void ConvertUploadAndPresent(benchmark::State& state) {
    // The final 0 keeps a driver already chosen in the environment. This must come before the
    // video subsystem starts, which is when SDL reads it.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 800, 600, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // SDL reads this hint when a texture is created, so it has to be set before SDL_CreateTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderSetLogicalSize(renderer, 800, 600);
    // Streaming access is what allows the texture to be locked and rewritten for each frame.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    const auto frame = TestFrame();
    for (auto _ : state) {
        void* out = nullptr;
        int pitch = 0;
        SDL_LockTexture(texture, nullptr, &out, &pitch);
        // The pitch comes from the lock, since SDL may pad the rows beyond 800 * 4 bytes. Locked
        // pixels are write-only, so the whole frame is converted anew each time.
        platform::ConvertFrameToArgb(frame.data(), 800, 800, 600, static_cast<uint32_t*>(out), pitch);
        SDL_UnlockTexture(texture);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    // Teardown runs in reverse order of creation: the texture belongs to the renderer, and the
    // renderer to the window.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(ConvertUploadAndPresent)->Unit(benchmark::kMicrosecond);

}  // namespace
