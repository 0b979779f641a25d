// The display object, the flipping primary surface and its back buffer. The
// surfaces are plain memory; the backend shows the front buffer.
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "common/backend_display.h"
#include "core/surface_internal.h"
#include "platform/fault_switches.h"

namespace platform {

using faults::Failure;
using faults::ShouldFail;

namespace {
Display* gDisplay = nullptr;  // one per run

// A copy of the frame the screen shows. Converting and presenting a frame
// is most of the game's processor, and the still screens flip the same
// frame 25 times a second: a flip hands the backend only a frame that
// differs from this one, or any frame once the screen has lost its picture.
// The palette is fixed, so the palette indices alone decide.
struct ShownFrame {
    bool valid = false;  // false: the next flip presents whatever it holds
    std::array<uint8_t, static_cast<size_t>(kScreenWidth) * kScreenHeight> pixels{};
};
ShownFrame gShown;
int64_t gFlips = 0;

// Whether the front buffer differs from the frame shown (or nothing valid is
// shown); the rows from the first that differs on are kept as the new one.
bool DiffersFromShown(const Surface* front) {
    if (front->width != kScreenWidth || front->height != kScreenHeight) return true;
    bool differs = !gShown.valid;
    for (int32_t y = 0; y < front->height; ++y) {
        const uint8_t* row = Row(front, y);
        uint8_t* kept = gShown.pixels.data() + static_cast<size_t>(y) * kScreenWidth;
        if (!differs && std::memcmp(row, kept, kScreenWidth) == 0) continue;
        differs = true;
        std::memcpy(kept, row, kScreenWidth);
    }
    return differs;
}
}  // namespace

void RepaintAtNextFlip() { gShown.valid = false; }
int64_t FlipCount() { return gFlips; }
void ResetFlipCount() { gFlips = 0; }

Display* CreateDisplay() {
    if (gDisplay != nullptr || ShouldFail(Failure::kCreateDisplay)) return nullptr;
    gDisplay = new Display;
    return gDisplay;
}

bool SetCooperativeLevel(Display* display, Window* window) {
    if (display == nullptr || ShouldFail(Failure::kCooperativeLevel)) return false;
    if (!backend::TakeDisplay(window)) return false;
    display->cooperative = true;
    return true;
}

bool SetDisplayMode(Display* display, int32_t width, int32_t height, int32_t bitsPerPixel) {
    if (display == nullptr || !display->cooperative || ShouldFail(Failure::kDisplayMode)) return false;
    if (width != kScreenWidth || height != kScreenHeight || bitsPerPixel != kScreenBitsPerPixel) return false;
    if (!backend::SetMode(width, height, bitsPerPixel)) return false;
    display->modeSet = true;
    return true;
}

Surface* CreatePrimarySurface(Display* display, int32_t backBufferCount) {
    if (display == nullptr || !display->modeSet || display->primary != nullptr || backBufferCount != 1 ||
        ShouldFail(Failure::kPrimarySurface)) {
        return nullptr;
    }
    Surface* front = NewSurface(kScreenWidth, kScreenHeight);
    Surface* back = NewSurface(kScreenWidth, kScreenHeight);
    front->isPrimary = true;
    front->display = display;
    front->backBuffer = back;  // the primary's own reference
    back->frontOf = front;
    back->display = display;
    display->primary = front;
    RepaintAtNextFlip();  // the first flip always presents
    return front;
}

Surface* GetBackBuffer(Surface* primary) {
    if (primary == nullptr || !primary->isPrimary || primary->backBuffer == nullptr ||
        ShouldFail(Failure::kBackBuffer)) {
        return nullptr;
    }
    ++primary->backBuffer->refs;
    return primary->backBuffer;
}

bool Flip(Surface* primary) {
    if (primary == nullptr || !primary->isPrimary || primary->backBuffer == nullptr || primary->display == nullptr) {
        return false;
    }
    Surface* back = primary->backBuffer;
    if (primary->dc != nullptr || primary->locked || back->dc != nullptr || back->locked) return false;
    std::swap(primary->pixels, back->pixels);
    ++gFlips;
    if (DiffersFromShown(primary)) {
        gShown.valid = backend::ShowFrame(primary->pixels.data(), primary->pitch, primary->width, primary->height);
    }
    return true;
}

void ReleaseDisplay(Display* display) {
    if (display == nullptr) return;
    if (display->primary != nullptr) display->primary->display = nullptr;
    if (display == gDisplay) gDisplay = nullptr;
    RepaintAtNextFlip();
    if (display->cooperative) backend::GiveBackDisplay();
    delete display;
}

}  // namespace platform
