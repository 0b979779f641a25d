/*
 * Builds the chain of display, primary, back buffer and clipper in gDevices.display, loads the
 * fight pictures into the surface table, and takes it all down again. StartDD sets ready as its
 * last step, and Present flips only after that. MatchColor finds a colour's pixel value by
 * painting one pixel and reading it back, which SetColorKeys does once for the whole table.
 * ReleaseDD tests and clears the display handles one by one, so it can follow a start that stopped
 * halfway.
 */
#include "media/display.h"

#include "media/bitmap_sets.h"
#include "media/gdi_objects.h"
#include "media/surface_table.h"
#include "platform/gdi.h"

namespace zuvo {

bool StartDD(platform::Window* window) {
    gDevices.display.directDraw = platform::CreateDisplay();
    if (gDevices.display.directDraw == nullptr) return false;
    // The exclusive level has to be held before the display mode can be changed.
    if (!platform::SetCooperativeLevel(gDevices.display.directDraw, window)) return false;
    if (!platform::SetDisplayMode(gDevices.display.directDraw, platform::kScreenWidth, platform::kScreenHeight,
                                  platform::kScreenBitsPerPixel)) {
        return false;
    }
    gDevices.display.primary = platform::CreatePrimarySurface(gDevices.display.directDraw, 1);
    if (gDevices.display.primary == nullptr) return false;
    gDevices.display.backBuffer = platform::GetBackBuffer(gDevices.display.primary);
    if (gDevices.display.backBuffer == nullptr) return false;

    // The shared hit sheets stay loaded for the whole run; a missing one just
    // leaves its slot empty.
    LoadSlot(kSlotDown, "zuvo_gazou/fight/DOWN.bmp");
    LoadSlot(kSlotDamageR, "zuvo_gazou/fight/DAMAGER.bmp");
    LoadSlot(kSlotDamageL, "zuvo_gazou/fight/DAMAGEL.bmp");
    // CharacterId 1's sheets on both sides until the first binding.
    LoadCharacterSheets(1, SheetSide::kLeft);
    LoadCharacterSheets(1, SheetSide::kRight);
    LoadFightImages();
    // Comes after the loads because it keys only surfaces already in the table and measures the
    // colour on the sheet in kSlotDown.
    SetColorKeys();

    gDevices.display.clipper = platform::CreateClipper(gDevices.display.directDraw);
    if (gDevices.display.clipper == nullptr) return false;
    platform::SetClipRect(gDevices.display.clipper,
                          platform::Rect{0, 0, platform::kScreenWidth, platform::kScreenHeight});
    // Only the back buffer is clipped: every blit lands there.
    platform::SetClipper(gDevices.display.backBuffer, gDevices.display.clipper);

    gDevices.display.ready = 1;
    return true;
}

// On a palette surface a pixel is an index, so its value cannot be worked out from the colour
// alone; GDI picks the index and the raw bytes are read back.
uint32_t MatchColor(platform::Surface* surface, platform::ColorRef colour) {
    if (surface == nullptr) return 0;
    platform::DeviceContext* dc = platform::GetSurfaceDC(surface);
    if (dc == nullptr) return 0;
    platform::ColorRef saved = platform::GetPixel(dc, 0, 0);
    platform::SetPixel(dc, 0, 0, colour);
    // The context must be given back first: a surface cannot be locked while GDI holds it.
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
        // The lowest byte comes first: at 16 bits the bytes 0x1F, 0xF8 give 0xF81F; at 8 bits the
        // single byte is the value.
        for (int32_t k = 0; k < bytes; ++k) value |= static_cast<uint32_t>(lock.pixels[k]) << (8 * k);
        // Drops bits beyond the pixel's depth: 15 bits read 2 bytes and keep 0x7FFF. A depth of 32
        // is left out because shifting a 32-bit value by 32 is undefined.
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
    // One measurement serves all slots, which relies on every loaded surface giving magenta the
    // same pixel value.
    uint32_t key = MatchColor(gDevices.surfaces[kSlotDown], kColorKeyMagenta);
    for (platform::Surface* surface : gDevices.surfaces) {
        if (surface != nullptr) platform::SetColorKey(surface, key);
    }
    return true;
}

bool Present(platform::Window* /*window*/) {
    // ready stays 1 after ReleaseDD, so the null test on primary is what stops a flip after
    // shutdown.
    if (gDevices.display.ready == 1 && gDevices.display.primary != nullptr) platform::Flip(gDevices.display.primary);
    return true;
}

bool ReleaseDD() {
    DeleteGdiObjects();
    // Empties the slots from kSlotLeftSheets up to, but not including, kSlotSceneFirst; the scene
    // slots are left to ReleaseSceneImages. The surfaces go before the display object that made
    // them.
    for (int32_t slot = kSlotLeftSheets; slot < kSlotSceneFirst; ++slot) EmptySlot(slot);
    EmptySlot(kSlotDamageR);
    EmptySlot(kSlotDamageL);
    EmptySlot(kSlotDown);
    ReleaseSceneImages();
    if (gDevices.display.clipper != nullptr) {
        platform::ReleaseClipper(gDevices.display.clipper);
        gDevices.display.clipper = nullptr;
    }
    if (gDevices.display.backBuffer != nullptr) {
        platform::ReleaseSurface(gDevices.display.backBuffer);
        gDevices.display.backBuffer = nullptr;
    }
    if (gDevices.display.primary != nullptr) {
        platform::ReleaseSurface(gDevices.display.primary);
        gDevices.display.primary = nullptr;
    }
    if (gDevices.display.directDraw != nullptr) {
        platform::ReleaseDisplay(gDevices.display.directDraw);
        gDevices.display.directDraw = nullptr;
    }
    return true;
}

}  // namespace zuvo
