#pragma once
// Drawing through a device context on a surface: pixels, bitmaps, pens and
// lines, the font and text. Every colour is mapped to the nearest entry of the
// fixed palette, as on an 8-bit display.
#include <cstddef>
#include <cstdint>

#include "platform/display.h"

namespace platform {

struct DeviceContext;  // drawing state on one surface: pen, font, text colour, position
struct Bitmap;         // a decoded picture, already mapped to the palette
struct Pen;
struct Font;

// ---- Device contexts ----------------------------------------------------

// Null when the surface is null, locked, already has a context, or the
// context is refused. While it is held, blits and fills on the surface fail.
DeviceContext* GetSurfaceDC(Surface* surface);
// Gives the context back; false when dc is not this surface's context.
bool ReleaseSurfaceDC(Surface* surface, DeviceContext* dc);

// The colour of one pixel, or kInvalidColor outside the surface.
ColorRef GetPixel(DeviceContext* dc, int32_t x, int32_t y);
// Sets one pixel to the nearest palette colour; returns that colour, or
// kInvalidColor outside the surface.
ColorRef SetPixel(DeviceContext* dc, int32_t x, int32_t y, ColorRef colour);

// ---- Bitmaps ------------------------------------------------------------

// Bitmap files of 1, 4, 8 (RLE too) and 24 bits. Null for a missing,
// truncated or damaged file.
Bitmap* LoadBitmapFile(const char* path);
Bitmap* LoadBitmapMemory(const uint8_t* data, size_t size);
int32_t BitmapWidth(const Bitmap* bitmap);
int32_t BitmapHeight(const Bitmap* bitmap);
// The palette index of one pixel (row 0 is the top row); 0 outside.
uint8_t BitmapPixel(const Bitmap* bitmap, int32_t x, int32_t y);
void DeleteBitmap(Bitmap* bitmap);

// Copies width x height pixels of the bitmap from (srcX, srcY) to (x, y) of
// the context's surface; the part outside either is left out.
bool DrawBitmap(DeviceContext* dc, int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap* bitmap,
                int32_t srcX, int32_t srcY);

// ---- Pens and lines -----------------------------------------------------

// A solid pen; widths below 1 count as 1.
Pen* CreatePen(int32_t width, ColorRef colour);
void DeletePen(Pen* pen);
// Selects a pen into the context; null changes nothing. Without a selected
// pen the context draws with a 1-pixel black pen. The pen must outlive its use.
void SelectPen(DeviceContext* dc, Pen* pen);

// Sets the current position.
void MoveTo(DeviceContext* dc, int32_t x, int32_t y);
// Draws from the current position to (x, y) and moves there. A 1-pixel line
// leaves out its end point; wider lines are drawn with round ends centred on
// the path.
void LineTo(DeviceContext* dc, int32_t x, int32_t y);
// The current position.
void CurrentPosition(DeviceContext* dc, int32_t* x, int32_t* y);

// ---- Font and text --------------------------------------------------------

struct FontRequest {
    int32_t height = 16;   // cell height in pixels
    int32_t width = 0;     // average character width in pixels, 0 for the face's own
    int32_t weight = 400;  // 100..900; 0 for normal
    const char* faceName = "Impact";
};

// A one-bit-per-pixel font of the face fontconfig finds for the name; null
// when no face can be had.
Font* CreateFont(const FontRequest& request);
void DeleteFont(Font* font);
// The family name of the face the font was made from.
const char* FontFamilyName(const Font* font);
// Its style ("Bold", "Regular", ...).
const char* FontStyleName(const Font* font);
// Selects a font into the context; null changes nothing.
void SelectFont(DeviceContext* dc, Font* font);

void SetTextColor(DeviceContext* dc, ColorRef colour);
// The background behind text: transparent, or filled with the background
// colour (the default: opaque white).
void SetBackgroundTransparent(DeviceContext* dc, bool transparent);
void SetBackgroundColor(DeviceContext* dc, ColorRef colour);

// Draws length bytes of text (length < 0: up to the terminating NUL) with the
// cell's top-left corner at (x, y). False without a font.
bool TextOut(DeviceContext* dc, int32_t x, int32_t y, const char* text, int32_t length);
// Draws text centred horizontally in rect, from its top, cut to rect; line
// breaks start new lines. Returns the height drawn, 0 on failure.
int32_t DrawTextCentered(DeviceContext* dc, const char* text, int32_t length, const Rect& rect);
// The width and height text would take in the selected font.
bool TextExtent(DeviceContext* dc, const char* text, int32_t length, int32_t* width, int32_t* height);

// snprintf into buffer: always NUL-terminated, cut to size; returns the
// length written. Text coming from data must be passed as a "%s" argument.
int32_t FormatText(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace platform
