#include "media/display.h"

#include "media/bitmap_sets.h"
#include "media/gdi_objects.h"
#include "media/surface_table.h"
#include "platform/gdi.h"

namespace zuvo {

bool StartDD(platform::Window* window) {
    DisplayState::directDraw = platform::CreateDisplay();
    if (DisplayState::directDraw == nullptr) return false;
    if (!platform::SetCooperativeLevel(DisplayState::directDraw, window)) return false;
    if (!platform::SetDisplayMode(DisplayState::directDraw, platform::kScreenWidth, platform::kScreenHeight,
                                  platform::kScreenBitsPerPixel)) {
        return false;
    }
    DisplayState::primary = platform::CreatePrimarySurface(DisplayState::directDraw, 1);
    if (DisplayState::primary == nullptr) return false;
    DisplayState::backBuffer = platform::GetBackBuffer(DisplayState::primary);
    if (DisplayState::backBuffer == nullptr) return false;

    // The shared hit sheets stay loaded for the whole run; a missing one just
    // leaves its slot empty.
    LoadSlot(kSlotDown, "zuvo_gazou/fight/DOWN.bmp");
    LoadSlot(kSlotDamageR, "zuvo_gazou/fight/DAMAGER.bmp");
    LoadSlot(kSlotDamageL, "zuvo_gazou/fight/DAMAGEL.bmp");
    // CharacterId 1's sheets on both sides until the first binding.
    LoadCharacterSheets(1, SheetSide::kLeft);
    LoadCharacterSheets(1, SheetSide::kRight);
    LoadFightImages();
    SetColorKeys();

    DisplayState::clipper = platform::CreateClipper(DisplayState::directDraw);
    if (DisplayState::clipper == nullptr) return false;
    platform::SetClipRect(DisplayState::clipper, platform::Rect{0, 0, platform::kScreenWidth, platform::kScreenHeight});
    // Only the back buffer is clipped: every blit lands there.
    platform::SetClipper(DisplayState::backBuffer, DisplayState::clipper);

    DisplayState::ready = 1;
    return true;
}

uint32_t MatchColor(platform::Surface* surface, platform::ColorRef colour) {
    if (surface == nullptr) return 0;
    platform::DeviceContext* dc = platform::GetSurfaceDC(surface);
    if (dc == nullptr) return 0;
    platform::ColorRef saved = platform::GetPixel(dc, 0, 0);
    platform::SetPixel(dc, 0, 0, colour);
    platform::ReleaseSurfaceDC(surface, dc);

    uint32_t value = 0;
    platform::SurfaceLock lock;
    if (platform::LockSurface(surface, &lock)) {
        // Read one pixel's bytes only: a surface one pixel wide has no
        // 32-bit word to read.
        int32_t bits = lock.bitsPerPixel;
        int32_t bytes = (bits + 7) / 8;
        if (bytes < 1) bytes = 1;
        if (bytes > 4) bytes = 4;
        for (int32_t k = 0; k < bytes; ++k) value |= static_cast<uint32_t>(lock.pixels[k]) << (8 * k);
        if (bits > 0 && bits < 32) value &= (1u << bits) - 1u;
        platform::UnlockSurface(surface);
    }

    dc = platform::GetSurfaceDC(surface);
    if (dc != nullptr) {
        platform::SetPixel(dc, 0, 0, saved);
        platform::ReleaseSurfaceDC(surface, dc);
    }
    return value;
}

bool SetColorKeys() {
    uint32_t key = MatchColor(SurfaceTable[kSlotDown], kColorKeyMagenta);
    for (platform::Surface* surface : SurfaceTable) {
        if (surface != nullptr) platform::SetColorKey(surface, key);
    }
    return true;
}

bool Present(platform::Window* /*window*/) {
    if (DisplayState::ready == 1 && DisplayState::primary != nullptr) platform::Flip(DisplayState::primary);
    return true;
}

bool ReleaseDD() {
    DeleteGdiObjects();
    for (int32_t slot = kSlotLeftSheets; slot < kSlotSceneFirst; ++slot) EmptySlot(slot);
    EmptySlot(kSlotDamageR);
    EmptySlot(kSlotDamageL);
    EmptySlot(kSlotDown);
    ReleaseSceneImages();
    if (DisplayState::clipper != nullptr) {
        platform::ReleaseClipper(DisplayState::clipper);
        DisplayState::clipper = nullptr;
    }
    if (DisplayState::backBuffer != nullptr) {
        platform::ReleaseSurface(DisplayState::backBuffer);
        DisplayState::backBuffer = nullptr;
    }
    if (DisplayState::primary != nullptr) {
        platform::ReleaseSurface(DisplayState::primary);
        DisplayState::primary = nullptr;
    }
    if (DisplayState::directDraw != nullptr) {
        platform::ReleaseDisplay(DisplayState::directDraw);
        DisplayState::directDraw = nullptr;
    }
    return true;
}

}  // namespace zuvo
