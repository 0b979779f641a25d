#pragma once
// What holds the devices and the loaded media: the display, the surface table
// and its cell rectangles, the GDI objects, the sound device and buffers, the
// music system and the track that plays. One record for the whole run,
// gDevices, with one reset and one release. Every datum has one name, its
// path from gDevices (gDevices.display.backBuffer, gDevices.surfaces[slot]),
// which without the prefix is also the headless runner's name for it
// ("display.ready", "musicTrack").
//
// None of it is match state: the state checksum leaves it out, and replays do
// not depend on it. Its field list is in media/device_record_fields.h.
#include <cstdint>

#include "media/hud_pens.h"
#include "media/sound_table.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/music.h"
#include "platform/sound.h"

namespace zuvo {

constexpr int32_t kSurfaceSlotCount = 37;
constexpr int32_t kSpriteCellCount = 12;
constexpr int32_t kCutInCellCount = 4;
constexpr int32_t kMusicSlotCount = 4;  // slots A, B, C, D

// The display's objects.
struct DisplayState {
    platform::Display* directDraw = nullptr;
    platform::Surface* primary = nullptr;
    // The caller's own reference to the primary's back buffer: the target of
    // every blit and of all GDI drawing.
    platform::Surface* backBuffer = nullptr;
    // Cuts every blit onto the back buffer to (0, 0)-(800, 600).
    platform::Clipper* clipper = nullptr;
    // 1 once StartDD has completed; never reset by the game.
    int32_t ready = 0;
    // The surface value of white, the screens' fill colour (set by the form's
    // show handler after the GDI objects are made).
    uint32_t whitePixel = 0;
};

// The fixed pens and font of the screens, and the device context they draw on.
struct GdiObjects {
    // The back buffer's device context, held only between a screen's GetDC
    // and its ReleaseDC within one frame.
    platform::DeviceContext* dc = nullptr;
    // The box for the fight overlay's centred text.
    platform::Rect textRect = {};
    // One pen a row of kHudPens (media/hud_pens.h), a HudPen its place.
    platform::Pen* pens[kHudPenCount] = {};
    platform::Font* HudFont = nullptr;  // all text on the screens
};

// The sound device and its primary buffer.
struct SoundState {
    // 1 once InitDS holds the device and the primary buffer; never reset by
    // the game.
    int32_t ready = 0;
    platform::SoundDevice* device = nullptr;
    platform::SoundBuffer* primary = nullptr;
};

struct MusicSegmentSlot {
    platform::MusicSegment* segment = nullptr;
    // The segment's length in music time as it reports it after loading.
    int32_t length = 0;
};

// The music system's objects.
struct MusicState {
    platform::MusicPerformance* performance = nullptr;
    platform::MusicLoader* loader = nullptr;
    MusicSegmentSlot slots[kMusicSlotCount] = {};
};

struct DeviceRecord {
    DisplayState display;
    // The surface table: the numbered off-screen surfaces that hold every
    // picture; each slot is empty (null) or owns one (media/surface_table.h).
    platform::Surface* surfaces[kSurfaceSlotCount] = {};
    // Sprite cells of a sheet (Phase::cell indexes them) and knock-out
    // cut-in cells (InitCellRects).
    platform::Rect spriteCells[kSpriteCellCount] = {};
    platform::Rect cutInCells[kCutInCellCount] = {};
    GdiObjects gdi;
    SoundState sound;
    // The effect buffers, in the order of media/sound_table.h.
    platform::SoundBuffer* soundBuffers[kSoundBufferCount] = {};
    MusicState music;
    // The slot that plays, 1 (A) to 4 (D).
    int32_t musicTrack = 1;

    // Every field back to its program-start value. Releases nothing: what the
    // record still owns must be released first.
    void Reset();
    // The shutdown: the display with its surfaces and GDI objects first, then
    // the music, then every effect buffer is stopped and released, then the
    // sound device. Whatever was never made is skipped, so it may run at any
    // point and more than once. The ready flags and the track stay.
    void Release();
};

// The one record. The media layer's operations work on it, so Release is
// only meaningful here.
constinit inline DeviceRecord gDevices;

}  // namespace zuvo
