#pragma once
// The 37 numbered off-screen surfaces that hold every picture, the sprite
// and cut-in cell rectangles, and the loading of one bitmap into a surface.
#include <cstdint>

#include "media/device_record.h"
#include "platform/display.h"
#include "platform/gdi.h"

namespace zuvo {

// Slots by use.
constexpr int32_t kSlotDown = 0;          // shared sheet 0
constexpr int32_t kSlotDamageR = 1;       // shared sheet 1
constexpr int32_t kSlotDamageL = 2;       // shared sheet 2
constexpr int32_t kSlotLeftSheets = 3;    // left fighter's sheets 3..9 in slots 3..9
constexpr int32_t kSlotRightSheets = 10;  // right fighter's sheets 3..9 in slots 10..16
constexpr int32_t kSlotSceneFirst = 17;   // the scene image set: slots 17..36, named in media/bitmap_sets.h

// Fills gDevices.spriteCells with the sprite cells of a sheet, a 4 x 3 grid
// of 200 pixels, each rectangle 199 x 199 (right and bottom exclusive), and
// gDevices.cutInCells with the knock-out cut-in cells, a 2 x 2 grid of 300
// pixels, each 299 x 299.
void InitCellRects();

// A new surface holding the bitmap of that name (a built-in bitmap resource
// first, then the file), or null.
platform::Surface* LoadBitmapSurface(platform::Display* directDraw, const char* name);

// Copies the whole bitmap to (0, 0) of the surface through its device
// context; nothing is copied when the context cannot be had.
void CopyBitmapToSurface(platform::Surface* surface, const platform::Bitmap* bitmap);

// Releases the slot's surface, if any, and empties the slot.
void EmptySlot(int32_t slot);

// Empties the slot, then stores what LoadBitmapSurface gives for the file.
void LoadSlot(int32_t slot, const char* name);

}  // namespace zuvo
