// The message box's picture: fontconfig picks a face that covers the texts
// in the game's language, FreeType renders its glyphs with grey coverage.
#include "core/message_box_picture.h"

#include <algorithm>
#include <unordered_map>

#include "core/font_shared.h"

namespace platform::message_box {
namespace {

// One channel of ink over ground at a coverage of 0..255.
constexpr uint32_t Blend(uint32_t ground, uint32_t ink, uint32_t coverage) {
    // Adding 127 rounds to nearest instead of down: ink 0 over ground 240 at coverage 128 gives
    // (30480 + 127) / 255 = 120, where plain division gives 119. Coverage 0 returns the ground
    // exactly and 255 the ink.
    return (ground * (255 - coverage) + ink * coverage + 127) / 255;
}

constexpr int32_t kPadding = 16;
constexpr int32_t kHeadingGap = 12;  // below the caption
constexpr int32_t kButtonGap = 18;   // between the text and the button
constexpr int32_t kButtonWidth = 88;
constexpr int32_t kButtonHeight = 28;
constexpr int32_t kMinimumWidth = 260;

// Copied out of FreeType's glyph slot, which the next load overwrites. A glyph that failed to load
// keeps its zeros, so it draws nothing and does not move the pen.
struct Glyph {
    int32_t left = 0;  // from the pen to the first column
    int32_t top = 0;   // from the baseline up to the first row
    int32_t width = 0;
    int32_t rows = 0;
    int32_t advance = 0;
    std::vector<uint8_t> coverage;  // 0..255 per pixel
};

// Owns its FT_Face and releases it on destruction, so it is handed around by pointer; a copy would
// release the same face twice.
struct Face {
    FT_Face face = nullptr;
    int32_t ascent = 0;
    int32_t lineHeight = 0;
    // Filled by GlyphOf; the references it returns survive later insertions, since a rehash does
    // not move the map's elements.
    std::unordered_map<uint32_t, Glyph> glyphs;

    ~Face() {
        if (face != nullptr) FT_Done_Face(face);
    }
};

const Glyph& GlyphOf(Face* face, uint32_t codepoint) {
    auto it = face->glyphs.find(codepoint);
    if (it != face->glyphs.end()) return it->second;
    Glyph g;
    // A failed load is cached as well, so a missing character is tried only once.
    if (FT_Load_Char(face->face, codepoint, kGlyphLoadFlags) == 0) {
        const FT_GlyphSlot slot = face->face->glyph;
        const FT_Bitmap& b = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // Advances come in 1/64 pixel; adding 32 rounds to the nearest whole one: 608 (9.5 pixels)
        // becomes 640 >> 6 = 10.
        g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
        // A bitmap in another pixel mode leaves width and rows at zero: nothing is drawn, but the
        // pen still advances.
        if (b.pixel_mode == FT_PIXEL_MODE_GRAY || b.pixel_mode == FT_PIXEL_MODE_MONO) {
            g.width = static_cast<int32_t>(b.width);
            g.rows = static_cast<int32_t>(b.rows);
            g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
            for (int32_t y = 0; y < g.rows; ++y) {
                // FreeType may pad its rows, so the source steps by pitch while the copy is packed
                // at exactly width bytes a row.
                const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
                for (int32_t x = 0; x < g.width; ++x) {
                    // Mono bitmaps hold eight pixels a byte, leftmost in the top bit: x = 10 reads
                    // byte 1, bit 5. Set bits become full coverage, so drawing needs one format
                    // only.
                    const uint8_t c = b.pixel_mode == FT_PIXEL_MODE_GRAY          ? row[x]
                                      : ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 ? 255
                                                                                  : 0;
                    g.coverage[static_cast<size_t>(y * g.width + x)] = c;
                }
            }
        }
    }
    return face->glyphs.emplace(codepoint, std::move(g)).first->second;
}

int32_t WidthOf(Face* face, const std::string& line) {
    const auto n = static_cast<int32_t>(line.size());
    int32_t width = 0;
    // NextCodepoint moves i on. The sum uses the same whole-pixel advances as DrawLine's pen,
    // without kerning, so measured and drawn widths agree.
    for (int32_t i = 0; i < n;) width += GlyphOf(face, NextCodepoint(line.data(), n, &i)).advance;
    return width;
}

// Line feeds end a line; a line that would grow too wide is broken at its
// last space, or before the character that does not fit where it has none.
std::vector<std::string> BreakLines(Face* face, const std::string& text, int32_t maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With <= rather than <, an empty text still gives one empty line, and so does whatever
    // follows a final line feed.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        const auto n = static_cast<int32_t>(paragraph.size());
        int32_t lineStart = 0, width = 0, lastSpace = -1;
        for (int32_t i = 0; i < n;) {
            const int32_t at = i;
            const uint32_t cp = NextCodepoint(paragraph.data(), n, &i);
            const int32_t advance = GlyphOf(face, cp).advance;
            // The second condition lets a character wider than the limit stand alone on its line,
            // so no empty line is cut off and the loop moves forward.
            if (width + advance > maxWidth && at > lineStart) {
                // With 10-pixel advances and a limit of 40, "ab cd" overflows at d: the cut falls
                // on the space at 2, "ab" is stored and the next line starts at 3.
                const int32_t cut = lastSpace > lineStart ? lastSpace : at;
                lines.push_back(paragraph.substr(static_cast<size_t>(lineStart), static_cast<size_t>(cut - lineStart)));
                // The space broken at belongs to neither line; a character that did not fit opens
                // the next one.
                lineStart = cut == lastSpace ? cut + 1 : cut;
                lastSpace = -1;
                // i is already past the current character, so this measures the carried-over part
                // including it (20 for "cd" above); the continue keeps its advance from being
                // added twice.
                width = WidthOf(face,
                                paragraph.substr(static_cast<size_t>(lineStart), static_cast<size_t>(i - lineStart)));
                continue;
            }
            if (cp == ' ') lastSpace = at;
            width += advance;
        }
        lines.push_back(paragraph.substr(static_cast<size_t>(lineStart)));
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

void Fill(Picture* p, const Rect& r, uint32_t colour) {
    // Right and bottom are exclusive, and the rectangle is clipped to the picture, so callers may
    // pass one that sticks out.
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, p->height); ++y)
        for (int32_t x = std::max(r.left, 0); x < std::min(r.right, p->width); ++x)
            p->pixels[static_cast<size_t>(y * p->width + x)] = 0xFF000000u | colour;
}

void Outline(Picture* p, const Rect& r, uint32_t colour) {
    // All four edges are one pixel thick and lie inside r.
    Fill(p, {r.left, r.top, r.right, r.top + 1}, colour);
    Fill(p, {r.left, r.bottom - 1, r.right, r.bottom}, colour);
    Fill(p, {r.left, r.top, r.left + 1, r.bottom}, colour);
    Fill(p, {r.right - 1, r.top, r.right, r.bottom}, colour);
}

// One line with its cell's top-left corner at (x, top), ink blended over ground.
void DrawLine(Face* face, Picture* p, int32_t x, int32_t top, const std::string& line, uint32_t ground) {
    const int32_t baseline = top + face->ascent;
    const auto n = static_cast<int32_t>(line.size());
    int32_t pen = x;
    for (int32_t i = 0; i < n;) {
        const Glyph& g = GlyphOf(face, NextCodepoint(line.data(), n, &i));
        for (int32_t gy = 0; gy < g.rows; ++gy) {
            // The glyph's top counts upwards from the baseline: baseline 20 and top 12 put the
            // first row at 8.
            const int32_t py = baseline - g.top + gy;
            if (py < 0 || py >= p->height) continue;
            for (int32_t gx = 0; gx < g.width; ++gx) {
                const int32_t px = pen + g.left + gx;
                const uint32_t c = g.coverage[static_cast<size_t>(gy * g.width + gx)];
                if (px < 0 || px >= p->width || c == 0) continue;
                // Blends with the ground passed in, not with the pixel already there, so the area
                // must have been filled with that colour first.
                const uint32_t r = Blend(Channel(ground, 16), Channel(kInk, 16), c);
                const uint32_t gr = Blend(Channel(ground, 8), Channel(kInk, 8), c);
                const uint32_t b = Blend(Channel(ground, 0), Channel(kInk, 0), c);
                p->pixels[static_cast<size_t>(py * p->width + px)] = 0xFF000000u | (r << 16) | (gr << 8) | b;
            }
        }
        pen += g.advance;
    }
}

// The face fontconfig gives for sans-serif text in kLanguage that covers
// every character of texts; false when there is none at all.
bool FindFace(const std::string& texts, std::string* file, int32_t* index, std::string* family) {
    FcCharSet* wanted = FcCharSetCreate();
    const auto n = static_cast<int32_t>(texts.size());
    for (int32_t i = 0; i < n;) {
        const uint32_t cp = NextCodepoint(texts.data(), n, &i);
        // Control characters such as line feeds are never drawn, so a face need not cover them.
        if (cp >= 0x20) FcCharSetAddChar(wanted, cp);
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(kLanguage));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
    // Coverage weighs more than the family: a face that lacks a character
    // loses to one that has them all.
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, as it does to the languages, so the local
    // ones can go.
    FcCharSetDestroy(wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return MatchFace(pattern, file, index, family);
}

}  // namespace

bool DrawPicture(const char* text, const char* caption, bool withCaption, int32_t maxTextWidth, Picture* out) {
    const std::string body = text != nullptr ? text : "";
    const std::string heading = caption != nullptr ? caption : "";
    FT_Library library = FontLibrary();
    if (library == nullptr) return false;
    std::string file, family;
    int32_t index = 0;
    // One face serves body, heading and button label, so all three count towards coverage. Every
    // failure returns before out is first written.
    if (!FindFace(body + heading + kButtonLabel, &file, &index, &family)) return false;
    Face face;
    if (FT_New_Face(library, file.c_str(), index, &face.face) != 0) {
        // Keeps the destructor from releasing a face that was never opened.
        face.face = nullptr;
        return false;
    }
    if (FT_Set_Pixel_Sizes(face.face, 0, kTextPixels) != 0) return false;
    const FT_Size_Metrics& m = face.face->size->metrics;
    // Metrics are in 1/64 pixel and descender is negative. Both extents round up, so a descender
    // of -250 becomes 4 rows, and the line height is never less than their sum.
    face.ascent = static_cast<int32_t>((m.ascender + 63) >> 6);
    const auto descent = static_cast<int32_t>((-m.descender + 63) >> 6);
    face.lineHeight = std::max(static_cast<int32_t>((m.height + 32) >> 6), face.ascent + descent);

    // A tiny or negative limit is raised to one em.
    const std::vector<std::string> lines = BreakLines(&face, body, std::max(maxTextWidth, kTextPixels));
    int32_t contentWidth = kButtonWidth;
    for (const std::string& line : lines) contentWidth = std::max(contentWidth, WidthOf(&face, line));
    if (withCaption) contentWidth = std::max(contentWidth, WidthOf(&face, heading));
    const int32_t labelWidth = WidthOf(&face, kButtonLabel);
    const int32_t buttonWidth = std::max(kButtonWidth, labelWidth + 2 * kPadding);

    // A widest line of 300 gives 332; one of 100 gives the minimum 260.
    out->width = std::max(kMinimumWidth, contentWidth + 2 * kPadding);
    // y runs down the layout. With a caption, two lines and a line height of 20, the text starts
    // at 48, the button at 106, and the height is 150.
    int32_t y = kPadding;
    const int32_t headingTop = y;
    if (withCaption) y += face.lineHeight + kHeadingGap;
    const int32_t textTop = y;
    y += face.lineHeight * static_cast<int32_t>(lines.size()) + kButtonGap;
    const int32_t buttonLeft = (out->width - buttonWidth) / 2;
    out->button = {buttonLeft, y, buttonLeft + buttonWidth, y + kButtonHeight};
    out->height = y + kButtonHeight + kPadding;
    out->family = family;
    // Must precede all drawing: it sets the size Fill and DrawLine clip to, and the ground the
    // text is blended over.
    out->pixels.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0xFF000000u | kBackground);

    // A frame of its own: without a window manager the box has no other.
    Outline(out, {0, 0, out->width, out->height}, kFrame);
    if (withCaption) {
        DrawLine(&face, out, kPadding, headingTop, heading, kBackground);
        // A one-pixel rule halfway down the gap between heading and text.
        Fill(out, {kPadding, textTop - kHeadingGap / 2, out->width - kPadding, textTop - kHeadingGap / 2 + 1}, kFrame);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        DrawLine(&face, out, kPadding, textTop + face.lineHeight * static_cast<int32_t>(i), lines[i], kBackground);
    // Face, then edge, then label: the fill would cover the other two, and the label blends over
    // the face colour.
    Fill(out, out->button, kButtonFace);
    Outline(out, out->button, kButtonEdge);
    DrawLine(&face, out, buttonLeft + (buttonWidth - labelWidth) / 2,
             out->button.top + (kButtonHeight - face.lineHeight) / 2, kButtonLabel, kButtonFace);
    return true;
}

}  // namespace platform::message_box
