#pragma once
// Words on the pictures, drawn with the game's own one-bit font (the same
// face the game's text uses), so menus and labels match the screen text.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

// The ink of a text, cut to its bounding box.
struct TextMask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> ink;  // width * height, 1 = ink
    bool Ink(int32_t x, int32_t y) const { return ink[static_cast<size_t>(y) * width + x] != 0; }
};

// False when no font face can be had (then nothing can be labelled).
bool FontAvailable();

// Lets go of the fonts and the scratch display; the next text makes them anew.
void ReleaseText();

// The text at a cell height of height pixels; width 0 keeps the face's own
// proportions, a positive width asks for that average character width.
TextMask RenderText(const std::string& text, int32_t height, int32_t width = 0);

// Paints the mask with its top-left ink pixel at (x, y), with an outline of
// the given thickness (0: none) around every stroke.
void PaintText(Canvas& canvas, int32_t x, int32_t y, const TextMask& mask, Rgb fill, Rgb outline = 0,
               int32_t thickness = 0);

// The text centred on (cx, cy).
void PaintTextCentred(Canvas& canvas, int32_t cx, int32_t cy, const std::string& text, int32_t height, Rgb fill,
                      Rgb outline = 0, int32_t thickness = 0, int32_t width = 0);

// The letters stacked top to bottom, centred on column cx, the first at top.
void PaintTextVertical(Canvas& canvas, int32_t cx, int32_t top, const std::string& text, int32_t height, int32_t gap,
                       Rgb fill, Rgb outline = 0, int32_t thickness = 0);

}  // namespace assets
