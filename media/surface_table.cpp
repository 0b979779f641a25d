/*
 * Fills the numbered picture slots and the cell rectangles that cut sheets into single pictures.
 * LoadSlot empties a slot, then LoadBitmapSurface finds the bitmap and CopyBitmapToSurface draws
 * it onto a new off-screen surface. A slot owns its surface, so replacing a picture releases the
 * old one first.
 */
#include "media/surface_table.h"

#include "platform/resources.h"

namespace zuvo {

void InitCellRects() {
    for (int32_t i = 0; i < kSpriteCellCount; ++i) {
        // Four cells a row: cell 6 starts at (400, 200) and ends at (599, 399). The span of 199
        // matches the destination of the fighter blits, which keeps the cells unscaled.
        int32_t left = 200 * (i % 4);
        int32_t top = 200 * (i / 4);
        gDevices.spriteCells[i] = platform::Rect{left, top, left + 199, top + 199};
    }
    for (int32_t i = 0; i < kCutInCellCount; ++i) {
        // Two cells a row: cell 3 starts at (300, 300).
        int32_t left = 300 * (i % 2);
        int32_t top = 300 * (i / 2);
        gDevices.cutInCells[i] = platform::Rect{left, top, left + 299, top + 299};
    }
}

void CopyBitmapToSurface(platform::Surface* surface, const platform::Bitmap* bitmap) {
    platform::DeviceContext* dc = platform::GetSurfaceDC(surface);
    if (dc == nullptr) return;
    platform::DrawBitmap(dc, 0, 0, platform::BitmapWidth(bitmap), platform::BitmapHeight(bitmap), bitmap, 0, 0);
    platform::ReleaseSurfaceDC(surface, dc);
}

platform::Surface* LoadBitmapSurface(platform::Display* directDraw, const char* name) {
    if (directDraw == nullptr || name == nullptr) return nullptr;
    // A built-in bitmap of that name would take precedence over the file.
    platform::Bitmap* bitmap = nullptr;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (platform::FindResource(name, "BITMAP", &data, &size)) bitmap = platform::LoadBitmapMemory(data, size);
    // Also reached when the resource exists but yields no bitmap.
    if (bitmap == nullptr) bitmap = platform::LoadBitmapFile(name);
    if (bitmap == nullptr) return nullptr;

    platform::Surface* surface = platform::CreateOffscreenSurface(directDraw, platform::BitmapWidth(bitmap),
                                                                  platform::BitmapHeight(bitmap));
    if (surface == nullptr) {
        platform::DeleteBitmap(bitmap);
        return nullptr;
    }
    CopyBitmapToSurface(surface, bitmap);
    platform::DeleteBitmap(bitmap);
    return surface;
}

void EmptySlot(int32_t slot) {
    if (slot < 0 || slot >= kSurfaceSlotCount || gDevices.surfaces[slot] == nullptr) return;
    platform::ReleaseSurface(gDevices.surfaces[slot]);
    gDevices.surfaces[slot] = nullptr;
}

void LoadSlot(int32_t slot, const char* name) {
    if (slot < 0 || slot >= kSurfaceSlotCount) return;
    EmptySlot(slot);
    // A failed load leaves null here, and BlitToBack draws nothing for an empty slot.
    gDevices.surfaces[slot] = LoadBitmapSurface(gDevices.display.directDraw, name);
}

}  // namespace zuvo
