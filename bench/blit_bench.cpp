// Keyed blits of the fight screen: a full-screen keyed blit, the stage strip
// and a mirrored fighter cell cut at the screen edge; and the screen's wide
// lines: its two rules and the four gauges' lines, each drawn twice.
#include <benchmark/benchmark.h>

#include "platform/display.h"
#include "platform/gdi.h"

namespace {

// Members are initialised in declaration order before the constructor body runs, so the display
// has to stay first: the back surface and the clipper are both made from it. The clip rectangle
// covers the whole 800 x 600 surface, which lets a benchmark aim a blit partly off the screen.
struct Screen {
    platform::Display* display = platform::CreateDisplay();
    platform::Surface* back = platform::CreateOffscreenSurface(display, 800, 600);
    platform::Clipper* clipper = platform::CreateClipper(display);
    Screen() {
        platform::SetClipRect(clipper, {0, 0, 800, 600});
        platform::SetClipper(back, clipper);
    }
};

// Built on the first call, which comes from a running benchmark and not from static registration,
// then shared by the rest of the process.
Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// A picture with a third of its pixels magenta, as the sprite sheets are.
platform::Surface* Picture(int32_t w, int32_t h) {
    // The caller owns the returned surface and releases it after its timing loop.
    platform::Surface* s = platform::CreateOffscreenSurface(TheScreen().display, w, h);
    platform::SurfaceLock lock;
    platform::LockSurface(s, &lock);
    const uint8_t key = platform::NearestPaletteIndex(0xFF00FF);
    // Pixels on every third diagonal get the key: in row 0 these are x = 0, 3, 6. The others take
    // the low byte of x ^ y, so neighbouring pixels differ. Rows are stepped by the pitch, which
    // may be larger than the width.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            lock.pixels[y * lock.pitch + x] = (x + y) % 3 == 0 ? key : static_cast<uint8_t>(x ^ y);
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
    // Both rectangles span 799 by 399 (1099 - 300 and 449 - 50), so no scaling is asked for.
    // Change them together to keep it that way.
    const platform::Rect src{300, 0, 1099, 399}, dest{0, 50, 799, 449};
    for (auto _ : state) platform::Blit(TheScreen().back, &dest, stage, &src, platform::kBlitKeySource);
    platform::ReleaseSurface(stage);
}
BENCHMARK(StageStripBlit)->Unit(benchmark::kMicrosecond);

void MirroredCellAtTheEdge(benchmark::State& state) {
    platform::Surface* sheet = Picture(800, 600);
    // The destination runs from x = -60 to 139, so 60 of its 199 columns fall left of the clip
    // rectangle. Because the blit is mirrored, the lost columns come from the right side of the
    // source cell.
    const platform::Rect src{200, 200, 399, 399}, dest{-60, 190, 139, 389};
    for (auto _ : state)
        platform::Blit(TheScreen().back, &dest, sheet, &src, platform::kBlitKeySource | platform::kBlitMirrorLeftRight);
    platform::ReleaseSurface(sheet);
}
BENCHMARK(MirroredCellAtTheEdge)->Unit(benchmark::kMicrosecond);

void FightScreenLines(benchmark::State& state) {
    platform::Surface* back = TheScreen().back;
    platform::Pen* rule = platform::CreatePen(4, 0x303030);
    platform::Pen* gauge = platform::CreatePen(7, 0x0000FF);
    struct Line {
        int32_t x0, y0, x1, y1;
    };
    // The right-hand lines mirror the left-hand ones about x = 400: 29 + 771 and 274 + 526 both
    // make 800.
    const Line gauges[] = {{29, 158, 274, 117}, {771, 158, 526, 117}, {31, 396, 127, 456}, {769, 396, 673, 456}};
    for (auto _ : state) {
        // The device context is taken and given back in each iteration, so that cost is part of
        // the measured time, while the pens are made once outside it.
        platform::DeviceContext* dc = platform::GetSurfaceDC(back);
        platform::SelectPen(dc, rule);
        platform::MoveTo(dc, 0, 120);
        platform::LineTo(dc, 800, 120);
        platform::MoveTo(dc, 0, 449);
        platform::LineTo(dc, 800, 449);
        platform::SelectPen(dc, gauge);
        for (int32_t pass = 0; pass < 2; ++pass) {
            for (const Line& l : gauges) {
                platform::MoveTo(dc, l.x0, l.y0);
                platform::LineTo(dc, l.x1, l.y1);
            }
        }
        platform::ReleaseSurfaceDC(back, dc);
    }
    // The pens go only after the last device context that had them selected has been released.
    platform::DeletePen(rule);
    platform::DeletePen(gauge);
}
BENCHMARK(FightScreenLines)->Unit(benchmark::kMicrosecond);

}  // namespace
