// Headless display: the window is imaginary and each shown frame is kept.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/backend_display.h"
#include "core/surface_internal.h"
#include "platform/headless_display.h"

namespace platform {
namespace {

// Stands in for the screen: the backend calls record that the display was taken and its mode set,
// and ShowFrame keeps a copy of the latest frame. The headless functions read that record back,
// turning stored palette indices into colours on request. Giving the display back clears only the
// two flags, so the last frame and the frame count can still be read afterwards.
struct HeadlessScreen {
    bool taken = false;
    bool modeSet = false;
    int64_t frames = 0;
    std::vector<uint8_t> last;
};

HeadlessScreen gScreen;

}  // namespace

namespace backend {

bool TakeDisplay(Window*) {
    gScreen.taken = true;
    return true;
}

bool SetMode(int32_t, int32_t, int32_t) {
    gScreen.modeSet = true;
    return true;
}

// Stores the rows without their padding, so the copy is exactly width * height bytes. With a width
// of 5 and a pitch of 8, row 1 is read from byte 8 and stored at byte 5.
bool ShowFrame(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) {
    gScreen.last.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (pitch == width) {
        std::copy(pixels, pixels + gScreen.last.size(), gScreen.last.begin());
        ++gScreen.frames;
        return true;
    }
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        std::copy(row, row + width, gScreen.last.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    ++gScreen.frames;
    return true;
}

void GiveBackDisplay() {
    gScreen.taken = false;
    gScreen.modeSet = false;
}

}  // namespace backend

namespace headless {

int64_t PresentedFrameCount() { return gScreen.frames; }
int64_t FlipCount() { return platform::FlipCount(); }
const std::vector<uint8_t>& LastPresentedFrame() { return gScreen.last; }

ColorRef PresentedPixel(int32_t x, int32_t y) {
    // The index takes rows as kScreenWidth bytes long: pixel (10, 2) is at 2 * 800 + 10 = 1610.
    if (gScreen.last.empty() || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return kInvalidColor;
    return PaletteColor(gScreen.last[static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x)]);
}

bool DisplayExists() { return gScreen.taken; }
bool DisplayModeSet() { return gScreen.modeSet; }
int32_t LiveSurfaceCount() { return LiveSurfaces(); }

// The taken and mode flags are left alone, so a display still held is still reported as held.
void ResetDisplay() {
    gScreen.frames = 0;
    gScreen.last.clear();
    ResetFlipCount();
    RepaintAtNextFlip();  // the kept picture is gone, as a covered screen's would be
}

}  // namespace headless
}  // namespace platform
