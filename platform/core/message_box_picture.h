#pragma once
// The picture of a message box: its texts laid out in a face that covers
// them, drawn anti-aliased into 32-bit pixels, with an OK button below.
// The backend puts the picture in a window of its own and handles the keys.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform::message_box {

// The game's messages are Japanese: the face is asked for in that language,
// so its kanji take their Japanese forms.
constexpr const char* kLanguage = "ja";
constexpr int32_t kTextPixels = 16;                                       // the em, in pixels
constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP;  // grey coverage
// Colours as 0xRRGGBB.
constexpr uint32_t kBackground = 0xF0F0F0;
constexpr uint32_t kInk = 0x000000;
constexpr uint32_t kFrame = 0x707070;
constexpr uint32_t kButtonFace = 0xE1E1E1;
constexpr uint32_t kButtonEdge = 0x0078D7;
constexpr const char* kButtonLabel = "OK";

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB, row after row
    Rect button;                   // the OK button, where a click closes the box
    std::string family;            // the face's family name
};

// Lays out and draws the box. The caption is drawn as a heading only when
// withCaption (where nobody draws a title bar); the text is broken at line
// feeds and wherever a line would grow wider than maxTextWidth. False when
// no face can be had.
bool DrawPicture(const char* text, const char* caption, bool withCaption, int32_t maxTextWidth, Picture* out);

}  // namespace platform::message_box
