// The display object, the flipping primary surface and its back buffer. The
// surfaces are plain memory; the backend shows the front buffer.
#include <utility>

#include "common/backend_display.h"
#include "common/shown_frame.h"
#include "core/surface_internal.h"
#include "platform/fault_switches.h"

namespace platform {

using faults::Failure;
using faults::ShouldFail;

namespace {
Display* gDisplay = nullptr;  // one per run

ShownFrame gShown;  // what the screen shows
int64_t gFlips = 0;
}  // namespace

// Clears only the flag, so the kept pixels stay but are not trusted: the next TakeIfChanged skips
// its comparison and reports a change.
void RepaintAtNextFlip() { gShown.valid = false; }
int64_t FlipCount() { return gFlips; }
void ResetFlipCount() { gFlips = 0; }

Display* CreateDisplay() {
    // A second display is refused while one exists; ReleaseDisplay clears gDisplay so that another
    // can be made.
    if (gDisplay != nullptr || ShouldFail(Failure::kCreateDisplay)) return nullptr;
    gDisplay = new Display;
    return gDisplay;
}

bool SetCooperativeLevel(Display* display, Window* window) {
    if (display == nullptr || ShouldFail(Failure::kCooperativeLevel)) return false;
    if (!backend::TakeDisplay(window)) return false;
    // Set only once the backend has taken the window: SetDisplayMode requires it, and
    // ReleaseDisplay reads it to know whether there is a display to give back.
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
    // The calls must come in order: cooperative level, display mode, then this. A display that
    // still has a primary gets no second one.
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
    // Counts a reference for the caller, on top of the one the primary holds.
    ++primary->backBuffer->refs;
    return primary->backBuffer;
}

bool Flip(Surface* primary) {
    if (primary == nullptr || !primary->isPrimary || primary->backBuffer == nullptr || primary->display == nullptr) {
        return false;
    }
    Surface* back = primary->backBuffer;
    // The swap below changes which pixels each surface has, so it is refused while either surface
    // has a device context or a lock open.
    if (primary->dc != nullptr || primary->locked || back->dc != nullptr || back->locked) return false;
    // The back buffer now holds the picture shown before, not a copy of the new one.
    std::swap(primary->pixels, back->pixels);
    ++gFlips;
    if (gShown.TakeIfChanged(primary->pixels.data(), primary->pitch, primary->width, primary->height)) {
        // A frame that did not reach the screen is tried again at the next flip.
        if (!backend::ShowFrame(primary->pixels.data(), primary->pitch, primary->width, primary->height)) {
            gShown.valid = false;
        }
    }
    // True even when ShowFrame failed, since the buffers have already changed places.
    return true;
}

void ReleaseDisplay(Display* display) {
    if (display == nullptr) return;
    // The primary is not freed here and may outlive the display; with its display null, Flip
    // returns false.
    if (display->primary != nullptr) display->primary->display = nullptr;
    if (display == gDisplay) gDisplay = nullptr;
    // gShown outlives the display, so the next one must not be compared with this one's last
    // frame.
    RepaintAtNextFlip();
    if (display->cooperative) backend::GiveBackDisplay();
    delete display;
}

}  // namespace platform
