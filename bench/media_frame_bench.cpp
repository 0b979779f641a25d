// The media work of one fight frame on the headless display: the stage, two
// fighters (one mirrored) and the flip. A frame lasts 40 ms at normal speed;
// these should take a small fraction of it.
#include <benchmark/benchmark.h>

#include "fighters/fighter.h"
#include "media/bitmap_sets.h"
#include "media/blits.h"
#include "media/display.h"
#include "media/surface_table.h"
#include "platform/display.h"

namespace {

using namespace zuvo;

void FillSlot(int32_t slot, int32_t width, int32_t height, uint8_t value) {
    gDevices.surfaces[slot] = platform::CreateOffscreenSurface(gDevices.display.directDraw, width, height);
    platform::FillRect(gDevices.surfaces[slot], nullptr, value);
    platform::SetColorKey(gDevices.surfaces[slot], platform::NearestPaletteIndex(kColorKeyMagenta));
}

void BM_FightFrameBlits(benchmark::State& state) {
    if (!StartDD(nullptr)) {
        state.SkipWithError("display did not start");
        return;
    }
    InitCellRects();
    FillSlot(BoutSlots::kStage, 1400, 400, 40);
    FillSlot(4, 800, 600, 80);
    FillSlot(11, 800, 600, 120);
    static Fighter left{}, right{};
    for (Fighter* f : {&left, &right}) {
        f->y = 290;
        Phase& p = f->Current();
        p.sheet = 4;
        p.cell = 5;
        p.offsetX = -100;
        p.offsetY = -100;
    }
    int32_t cameraX = 401;
    for (auto _ : state) {
        platform::FillRect(gDevices.display.backBuffer, nullptr, 255);
        DrawStage(cameraX, 0, 0);
        DrawFighterLeft(left, 300);
        DrawFighterRight(right, 500);
        Present(nullptr);
        cameraX = cameraX >= 1000 ? 401 : cameraX + 1;
    }
    ReleaseDD();
}
BENCHMARK(BM_FightFrameBlits);

}  // namespace
