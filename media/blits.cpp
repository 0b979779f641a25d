#include "media/blits.h"

#include "media/bitmap_sets.h"
#include "media/display.h"
#include "media/surface_table.h"

namespace zuvo {
namespace {

constexpr int32_t kStageWidth = 1400;

// Blits one keyed source rectangle onto the back buffer; an empty slot or an
// empty rectangle draws nothing.
void BlitToBack(platform::Surface* source, const platform::Rect& dest, const platform::Rect& src, uint32_t flags) {
    if (source == nullptr || gDevices.display.backBuffer == nullptr) return;
    if (src.right <= src.left || src.bottom <= src.top) return;
    platform::Blit(gDevices.display.backBuffer, &dest, source, &src, flags);
}

}  // namespace

bool DrawStage(int32_t cameraX, int32_t shakeY, int32_t shakeX) {
    platform::Rect src{0, 0, 0, 399};
    platform::Rect dest{0, 50 + shakeY, 0, 449 + shakeY};
    if (cameraX <= 400) {
        // The stage's left end is in view.
        src.left = 0;
        src.right = cameraX + 399;
        dest.left = 400 - cameraX + shakeX;
        dest.right = 799 + shakeX;
    } else if (cameraX + 399 >= kStageWidth) {
        // The stage's right end is in view.
        src.left = cameraX - 400;
        src.right = kStageWidth - 1;
        dest.left = shakeX;
        dest.right = 1799 - cameraX + shakeX;
    } else {
        // The shake moves the source window here, so a shake near either end
        // can push it off the image and the stage is missing for that frame.
        src.left = cameraX + shakeX - 400;
        src.right = cameraX + shakeX + 399;
        dest.left = 0;
        dest.right = 799;
    }
    BlitToBack(gDevices.surfaces[BoutSlots::kStage], dest, src, platform::kBlitKeySource);
    return true;
}

bool DrawFighterLeft(const Fighter& fighter, int32_t screenX) {
    const Phase& phase = fighter.Current();
    if (phase.sheet < 0 || phase.sheet > 9 || phase.cell < 0 || phase.cell >= kSpriteCellCount) return true;
    platform::Rect dest;
    dest.left = screenX + phase.offsetX;
    dest.top = fighter.y + phase.offsetY;
    dest.right = dest.left + 199;
    dest.bottom = dest.top + 199;
    BlitToBack(gDevices.surfaces[phase.sheet], dest, gDevices.spriteCells[phase.cell], platform::kBlitKeySource);
    return true;
}

bool DrawFighterRight(const Fighter& fighter, int32_t screenX) {
    const Phase& phase = fighter.Current();
    if (phase.sheet < 0 || phase.sheet > 9 || phase.cell < 0 || phase.cell >= kSpriteCellCount) return true;
    // The shared sheets 0 to 2 are the same slots for both sides; the right
    // fighter's own sheets 3 to 9 sit seven slots further on.
    int32_t slot = phase.sheet <= 2 ? phase.sheet : phase.sheet + 7;
    platform::Rect dest;
    dest.left = screenX - phase.offsetX - 199;
    dest.right = screenX - phase.offsetX;
    dest.top = fighter.y + phase.offsetY;
    dest.bottom = dest.top + 199;
    BlitToBack(gDevices.surfaces[slot], dest, gDevices.spriteCells[phase.cell],
               platform::kBlitKeySource | platform::kBlitMirrorLeftRight);
    return true;
}

}  // namespace zuvo
