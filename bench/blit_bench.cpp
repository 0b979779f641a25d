// Keyed blits of the fight screen: a full-screen keyed blit, the stage strip
// and a mirrored fighter cell cut at the screen edge.
#include <benchmark/benchmark.h>

#include "platform/display.h"

namespace {

struct Screen {
    platform::Display* display = platform::CreateDisplay();
    platform::Surface* back = platform::CreateOffscreenSurface(display, 800, 600);
    platform::Clipper* clipper = platform::CreateClipper(display);
    Screen() {
        platform::SetClipRect(clipper, {0, 0, 800, 600});
        platform::SetClipper(back, clipper);
    }
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// A picture with a third of its pixels magenta, as the sprite sheets are.
platform::Surface* Picture(int32_t w, int32_t h) {
    platform::Surface* s = platform::CreateOffscreenSurface(TheScreen().display, w, h);
    platform::SurfaceLock lock;
    platform::LockSurface(s, &lock);
    const uint8_t key = platform::NearestPaletteIndex(0xFF00FF);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) lock.pixels[y * lock.pitch + x] = (x + y) % 3 == 0 ? key : static_cast<uint8_t>(x ^ y);
    platform::UnlockSurface(s);
    platform::SetColorKey(s, key);
    return s;
}

void FullScreenKeyedBlit(benchmark::State& state) {
    platform::Surface* picture = Picture(800, 600);
    for (auto _ : state) {
        platform::Blit(TheScreen().back, nullptr, picture, nullptr, platform::kBlitKeySource);
    }
    platform::ReleaseSurface(picture);
}
BENCHMARK(FullScreenKeyedBlit)->Unit(benchmark::kMicrosecond);

void StageStripBlit(benchmark::State& state) {
    platform::Surface* stage = Picture(1400, 400);
    const platform::Rect src{300, 0, 1099, 399}, dest{0, 50, 799, 449};
    for (auto _ : state) platform::Blit(TheScreen().back, &dest, stage, &src, platform::kBlitKeySource);
    platform::ReleaseSurface(stage);
}
BENCHMARK(StageStripBlit)->Unit(benchmark::kMicrosecond);

void MirroredCellAtTheEdge(benchmark::State& state) {
    platform::Surface* sheet = Picture(800, 600);
    const platform::Rect src{200, 200, 399, 399}, dest{-60, 190, 139, 389};
    for (auto _ : state)
        platform::Blit(TheScreen().back, &dest, sheet, &src, platform::kBlitKeySource | platform::kBlitMirrorLeftRight);
    platform::ReleaseSurface(sheet);
}
BENCHMARK(MirroredCellAtTheEdge)->Unit(benchmark::kMicrosecond);

}  // namespace
