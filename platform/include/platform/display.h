#pragma once
// The 8-bit display: surfaces of palette indices, the primary surface with
// one back buffer, off-screen surfaces, a clipper, source colour keys and
// blits. Every function that can fail says so with a bool or a null pointer.
#include <cstdint>

namespace platform {

struct Window;  // the main form's window (app.h)

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr int32_t kScreenBitsPerPixel = 8;

// A rectangle: left and top inclusive, right and bottom exclusive.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// A colour as red, green and blue packed 0x00BBGGRR (red in the low byte).
using ColorRef = uint32_t;
constexpr ColorRef MakeRgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr uint8_t RedOf(ColorRef c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GreenOf(ColorRef c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(ColorRef c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
// What GetPixel answers outside a surface or without a context.
constexpr ColorRef kInvalidColor = 0xFFFFFFFFu;

// ---- The one fixed palette ------------------------------------------------

constexpr int32_t kPaletteSize = 256;

struct PaletteEntry {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// The 256 entries: a 6 x 6 x 6 colour cube, then a grey ramp, then the
// exact colours the game draws with that the cube lacks.
const PaletteEntry* FixedPalette();
// Nearest entry by squared RGB distance (lowest index on a tie).
uint8_t NearestPaletteIndex(ColorRef colour);
ColorRef PaletteColor(uint8_t index);

// ---- Objects ----------------------------------------------------------------

struct Display;  // the display object, made once per run
struct Surface;  // a rectangle of 8-bit palette indices
struct Clipper;  // one clip rectangle that a surface cuts its blits to

// Display start, in the order the game makes the calls. Implemented by the
// backend (SDL window or headless memory).
Display* CreateDisplay();
// Exclusive full-screen use of the window.
bool SetCooperativeLevel(Display* display, Window* window);
// Only 800 x 600 x 8 is offered.
bool SetDisplayMode(Display* display, int32_t width, int32_t height, int32_t bitsPerPixel);
// The flipping primary surface with backBufferCount (1) back buffers.
Surface* CreatePrimarySurface(Display* display, int32_t backBufferCount);
// The back buffer attached to a primary; the caller holds its own reference
// and releases it with ReleaseSurface.
Surface* GetBackBuffer(Surface* primary);
// Shows the back buffer: the back buffer and the front buffer exchange
// their pixels, so the surface returned by GetBackBuffer stays the one to
// draw into. False when the surface is not a primary or the display is gone.
bool Flip(Surface* primary);
void ReleaseDisplay(Display* display);

// An off-screen surface of any positive size, filled with index 0.
Surface* CreateOffscreenSurface(Display* display, int32_t width, int32_t height);
// Drops one reference; the surface is freed with its last one. Null is
// allowed.
void ReleaseSurface(Surface* surface);

int32_t SurfaceWidth(const Surface* surface);
int32_t SurfaceHeight(const Surface* surface);

Clipper* CreateClipper(Display* display);
// Sets the clipper's one rectangle.
bool SetClipRect(Clipper* clipper, const Rect& rect);
// Attaches the clipper to a surface (null detaches). The surface keeps its
// own reference to the clipper.
bool SetClipper(Surface* surface, Clipper* clipper);
void ReleaseClipper(Clipper* clipper);

// ---- Colour keys and blits --------------------------------------------------

// The source colour key: a keyed blit from this surface leaves out the source
// pixels equal to pixelValue.
bool SetColorKey(Surface* surface, uint32_t pixelValue);
bool ClearColorKey(Surface* surface);

enum BlitFlag : uint32_t {
    kBlitNone = 0,
    kBlitKeySource = 1u << 0,        // leave out pixels equal to the source key
    kBlitMirrorLeftRight = 1u << 1,  // the source is drawn mirrored left to right
};

// Copies srcRect of src into destRect of dest (null rectangles mean the whole
// surface). A destination of another size than the source scales with the
// nearest pixel. The destination is cut to the dest surface's clipper and
// surface, the source cut in proportion; without a clipper a destination
// that leaves the surface draws nothing and fails. A source rectangle that
// does not lie inside src draws nothing and fails. Fails while a device
// context is held on either surface. Source and destination may be the same
// surface, overlapping rectangles included.
bool Blit(Surface* dest, const Rect* destRect, Surface* src, const Rect* srcRect, uint32_t flags);

// Fills destRect (null: the whole surface) with one pixel value, cut to the
// clipper like a blit. Fails while a device context is held on the surface.
bool FillRect(Surface* dest, const Rect* destRect, uint32_t pixelValue);

// ---- Lock ---------------------------------------------------------------

struct SurfaceLock {
    uint8_t* pixels = nullptr;  // row 0, column 0
    int32_t pitch = 0;          // bytes from one row to the next: a multiple of 4, so a
                                // 32-bit read at the start of a row stays inside
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 8;
};

// Exposes the pixel memory until UnlockSurface. Fails while a device context
// or another lock is held.
bool LockSurface(Surface* surface, SurfaceLock* out);
bool UnlockSurface(Surface* surface);

}  // namespace platform
