// The font: a face found through fontconfig, sized to the requested cell
// height and average width, drawn one bit per pixel.
#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/font_shared.h"
#include "core/gdi_internal.h"

namespace platform {

namespace {

// Turns text into palette-index pixels on a surface. A requested name and weight go through
// fontconfig to a face file, which FreeType opens and which is sized once. After that each code
// point is rendered on first use and kept in the font's own map. Measuring and drawing step
// through the text with the same decoder and the same cached advances, so a measured width is
// exactly how far the pen moves when the line is drawn. The library, the configuration and the
// default font are shared by the process and made when first asked for.
struct Glyph {
    int32_t left = 0;  // from the pen position to the bitmap's first column
    int32_t top = 0;   // from the baseline up to the bitmap's first row
    int32_t width = 0;
    int32_t rows = 0;
    int32_t advance = 0;
    std::vector<uint8_t> bits;  // one byte per pixel, 1 = ink
};

}  // namespace

struct Font {
    // Owned by this struct; DeleteFont hands it back to FreeType before freeing the rest.
    FT_Face face = nullptr;
    std::string family;
    int32_t cellHeight = 0;
    int32_t ascent = 0;
    // Filled by GlyphOf. The bitmaps fit one size only, so the face must not be resized once
    // anything is in here.
    std::unordered_map<uint32_t, Glyph> glyphs;
};

namespace {

// "Impact" is a heavy condensed display face; fontconfig's own rules would
// answer it with a symbol font, so it is bound to the nearest installed one.
constexpr const char* kAliases =
    "<?xml version=\"1.0\"?>"
    "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
    "<fontconfig>"
    "<match target=\"pattern\">"
    "<test qual=\"any\" name=\"family\"><string>Impact</string></test>"
    "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>Open Sans Condensed</string></edit>"
    "<edit name=\"weight\" mode=\"assign\" binding=\"strong\"><const>bold</const></edit>"
    "<edit name=\"style\" mode=\"assign\" binding=\"strong\"><string>Bold</string></edit>"
    "</match>"
    "</fontconfig>";

}  // namespace

FT_Library FontLibrary() {
    // The initialiser runs once, so a failed start is remembered as null and CreateFont then
    // returns null each time.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

FcConfig* FontConfig() {
    static FcConfig* config = [] {
        FcConfig* c = FcInitLoadConfigAndFonts();
        if (c != nullptr) {
            // The aliases join the installed rules in this configuration object only, which is why
            // MatchFace passes it to the substitution and the match explicitly.
            FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kAliases), FcTrue);
        }
        return c;
    }();
    return config;
}

// Needs *i < length. Every path moves *i forward by at least one byte, which is what ends the
// callers' loops.
uint32_t NextCodepoint(const char* text, int32_t length, int32_t* i) {
    const auto* s = reinterpret_cast<const uint8_t*>(text);
    const uint8_t c = s[*i];
    // Lead bytes C0 and C1 could only start overlong forms, and F5 upwards would pass the last
    // code point, so they count as single bytes.
    const int32_t extra = (c >= 0xC2 && c < 0xE0) ? 1 : (c >= 0xE0 && c < 0xF0) ? 2 : (c >= 0xF0 && c < 0xF5) ? 3 : 0;
    // A sequence cut off by the end of the text is not read past it: a final C3 comes back as
    // 0xC3.
    if (extra == 0 || *i + extra >= length) {
        ++*i;
        return c;
    }
    // Keeps the lead byte's payload: five, four or three bits for one, two or three further bytes.
    // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = c & (0x3F >> extra);
    for (int32_t k = 1; k <= extra; ++k) {
        const uint8_t cont = s[*i + k];
        // Only the lead byte is used up here, so the byte that broke the sequence is read afresh
        // next time: C3 41 gives 0xC3, then 'A'.
        if ((cont & 0xC0) != 0x80) {
            ++*i;
            return c;
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    *i += extra + 1;
    return cp;
}

bool MatchFace(FcPattern* pattern, std::string* file, int32_t* index, std::string* family) {
    FcConfig* config = FontConfig();
    if (config == nullptr) {
        FcPatternDestroy(pattern);
        return false;
    }
    // Both substitutions have to come before the match, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* path = nullptr;
    FcChar8* fam = nullptr;
    int idx = 0;
    // The strings belong to the match, so they are copied out before it is destroyed. Without a
    // file the outputs stay untouched.
    const bool ok = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
    if (ok) {
        *file = reinterpret_cast<const char*>(path);
        *index = FcPatternGetInteger(match, FC_INDEX, 0, &idx) == FcResultMatch ? idx : 0;
        *family = FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch ? reinterpret_cast<const char*>(fam)
                                                                                 : "";
    }
    FcPatternDestroy(match);
    return ok;
}

namespace {

bool FindFace(const char* name, int32_t weight, std::string* file, int32_t* index, std::string* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    // Fontconfig has its own weight scale, so 400 becomes 80 and 700 becomes 200. Zero or less
    // asks for regular.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight <= 0 ? 400 : std::clamp(weight, 1, 1000)));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return MatchFace(pattern, file, index, family);
}

bool IsSymbolFamily(const std::string& family) {
    static const char* const kSymbolFamilies[] = {"D050000L", "Dingbats",   "Standard Symbols PS",
                                                  "Symbol",   "OpenSymbol", "Wingdings"};
    for (const char* f : kSymbolFamilies)
        if (strcasecmp(family.c_str(), f) == 0) return true;
    return false;
}

// Sizes the face the way the game's metrics mean it: height is the cell
// (ascent plus descent), width the average character width.
void SizeFace(Font* font, int32_t height, int32_t width) {
    FT_Face face = font->face;
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double upem = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    // The descender is negative below the baseline, so subtracting it adds its depth.
    double cellUnits = face->ascender - face->descender;
    double ascentUnits = face->ascender;
    double averageUnits = upem / 2;
    // FreeType marks a missing OS/2 table with version 0xFFFF. When present, its Windows ascent
    // and descent, both counted as positive, replace the face's own.
    if (os2 != nullptr && os2->version != 0xFFFF) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            cellUnits = os2->usWinAscent + os2->usWinDescent;
            ascentUnits = os2->usWinAscent;
        }
        if (os2->xAvgCharWidth > 0) averageUnits = os2->xAvgCharWidth;
    }
    if (cellUnits <= 0) cellUnits = upem;
    const int32_t h = std::max(1, std::abs(height));
    // Scales the em so that the cell, not the em, is h pixels high. With 2048 units per em, a
    // 2400-unit cell and h = 24 this is 20.48; an ascent of 1900 units then lands on 19 pixels.
    const double ppemY = h * upem / cellUnits;
    // A given width stretches the face sideways on its own; zero or less keeps its natural
    // proportions.
    const double ppemX = width > 0 ? width * upem / averageUnits : ppemY;
    // Sizes are in 1/64 point, and at 72 dpi a point is a pixel, so pixels per em can be passed
    // directly.
    FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(ppemX * 64 + 0.5), static_cast<FT_F26Dot6>(ppemY * 64 + 0.5), 72,
                     72);
    font->cellHeight = h;
    font->ascent = static_cast<int32_t>(ascentUnits * ppemY / upem + 0.5);
}

const Glyph& GlyphOf(Font* font, uint32_t codepoint) {
    auto it = font->glyphs.find(codepoint);
    if (it != font->glyphs.end()) return it->second;
    Glyph g;
    // A failed load leaves an empty glyph with no advance, which is cached too and so not tried
    // again.
    if (FT_Load_Char(font->face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot slot = font->face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
            FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
        }
        const FT_Bitmap& b = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // The advance is in 1/64 pixel; adding 32 rounds to the nearest, so 672 (10.5 pixels)
        // becomes 11.
        g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
        if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
            g.width = static_cast<int32_t>(b.width);
            g.rows = static_cast<int32_t>(b.rows);
            g.bits.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
            for (int32_t y = 0; y < g.rows; ++y) {
                const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
                for (int32_t x = 0; x < g.width; ++x) {
                    // The leftmost pixel is the highest bit: column 10 is in byte 1, shifted down
                    // by 5.
                    g.bits[static_cast<size_t>(y * g.width + x)] = (row[x >> 3] >> (7 - (x & 7))) & 1;
                }
            }
        }
    }
    // References into an unordered_map survive its growth, so a returned glyph stays valid while
    // others are added.
    return font->glyphs.emplace(codepoint, std::move(g)).first->second;
}

// A negative length means the text runs to its terminating zero.
int32_t Length(const char* text, int32_t length) {
    if (text == nullptr) return 0;
    return length < 0 ? static_cast<int32_t>(std::strlen(text)) : length;
}

int32_t LineWidth(Font* font, const char* text, int32_t length) {
    int32_t width = 0;
    // NextCodepoint advances i itself. Widths are plain sums of advances, without kerning.
    for (int32_t i = 0; i < length;) width += GlyphOf(font, NextCodepoint(text, length, &i)).advance;
    return width;
}

// One line of text with its cell's top-left corner at (x, y), cut to clip.
// The place is 64-bit: a line centred in a rectangle near the ends of the
// 32-bit range may start outside it.
void DrawLine(DeviceContext* dc, Font* font, int64_t x, int64_t y, const char* text, int32_t length, const Rect& clip) {
    Surface* s = dc->surface;
    // Pixels go where the clip and the surface meet; each row is cut to that first.
    const int64_t left = std::max(clip.left, 0), top = std::max(clip.top, 0);
    const int64_t right = std::min(clip.right, s->width), bottom = std::min(clip.bottom, s->height);
    if (!dc->backgroundTransparent) {
        // The whole background goes down before any ink, so that a glyph reaching over its
        // neighbour's cell is not painted out.
        const int32_t w = LineWidth(font, text, length);
        const int64_t x0 = std::max(x, left), x1 = std::min(x + w, right);
        const int64_t y1 = std::min(y + font->cellHeight, bottom);
        // The x0 < x1 test keeps a line wholly outside the clip from turning a negative width into
        // a huge unsigned size.
        for (int64_t py = std::max<int64_t>(y, top); py < y1 && x0 < x1; ++py) {
            std::memset(Row(s, static_cast<int32_t>(py)) + x0, dc->backgroundIndex, static_cast<size_t>(x1 - x0));
        }
    }
    const uint8_t ink = dc->textIndex;
    const int64_t baseline = y + font->ascent;
    int64_t penX = x;
    for (int32_t i = 0; i < length;) {
        const Glyph& g = GlyphOf(font, NextCodepoint(text, length, &i));
        // top counts upwards from the baseline: with the baseline at 119 and top 15 the first row
        // is 104.
        const int64_t gx0 = penX + g.left, gy0 = baseline - g.top;
        // Columns are cut in glyph coordinates: a glyph 8 wide starting 3 pixels left of the clip
        // draws columns 3 to 7.
        const int64_t fromX = std::max<int64_t>(0, left - gx0), toX = std::min<int64_t>(g.width, right - gx0);
        const int64_t fromY = std::max<int64_t>(0, top - gy0), toY = std::min<int64_t>(g.rows, bottom - gy0);
        for (int64_t gy = fromY; gy < toY && fromX < toX; ++gy) {
            const uint8_t* bits = g.bits.data() + gy * g.width + fromX;
            uint8_t* out = Row(s, static_cast<int32_t>(gy0 + gy)) + (gx0 + fromX);
            for (int64_t k = 0; k < toX - fromX; ++k) {
                // Blank pixels are skipped, which lets a transparent background show what was
                // there.
                if (bits[k] != 0) out[k] = ink;
            }
        }
        penX += g.advance;
    }
}

// May be null when the default font could not be made, so callers check.
Font* FontOf(DeviceContext* dc) { return dc->font != nullptr ? dc->font : DefaultFont(); }

}  // namespace

Font* CreateFont(const FontRequest& request) {
    FT_Library library = FontLibrary();
    if (library == nullptr) return nullptr;
    std::string file, family;
    int32_t index = 0;
    const char* name = request.faceName != nullptr && request.faceName[0] != '\0' ? request.faceName : "sans-serif";
    if (!FindFace(name, request.weight, &file, &index, &family)) return nullptr;
    // A symbol font is accepted when it was asked for by name. Otherwise the search is repeated
    // for bold sans-serif, whatever weight was requested.
    if (IsSymbolFamily(family) && !IsSymbolFamily(name)) {
        // A substitute that draws pictures for letters is no substitute.
        if (!FindFace("sans-serif", 700, &file, &index, &family)) return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
    auto* font = new Font;
    font->face = face;
    font->family = family;
    // Must come before the first GlyphOf, which renders at whatever size the face has then.
    SizeFace(font, request.height, request.width);
    return font;
}

// The font must no longer be selected in a context still in use, and must not be the one from
// DefaultFont, whose static pointer would outlive it.
void DeleteFont(Font* font) {
    if (font == nullptr) return;
    FT_Done_Face(font->face);
    delete font;
}

// Gives the family that was matched, which may differ from the one requested. The pointer lasts as
// long as the font.
const char* FontFamilyName(const Font* font) { return font == nullptr ? "" : font->family.c_str(); }

const char* FontStyleName(const Font* font) {
    return font == nullptr || font->face->style_name == nullptr ? "" : font->face->style_name;
}

Font* DefaultFont() {
    static Font* font = CreateFont(FontRequest{});
    return font;
}

void SelectFont(DeviceContext* dc, Font* font) {
    // The context only borrows the font. Null is ignored, leaving the earlier choice in place.
    if (dc != nullptr && font != nullptr) dc->font = font;
}

bool TextOut(DeviceContext* dc, int32_t x, int32_t y, const char* text, int32_t length) {
    if (dc == nullptr || text == nullptr) return false;
    Font* font = FontOf(dc);
    if (font == nullptr) return false;
    if (dc->surface == nullptr) return false;
    const Rect clip{0, 0, dc->surface->width, dc->surface->height};
    DrawLine(dc, font, x, y, text, Length(text, length), clip);
    return true;
}

// Centres each line sideways only; the first starts at the top of rect. Returns the height of all
// lines, counting empty ones, so "a\n" is two cells high and an empty text one.
int32_t DrawTextCentered(DeviceContext* dc, const char* text, int32_t length, const Rect& rect) {
    if (dc == nullptr || text == nullptr || dc->surface == nullptr) return 0;
    Font* font = FontOf(dc);
    if (font == nullptr) return 0;
    const int32_t n = Length(text, length);
    // In 64 bits: the width and the lines' places of a rectangle near the
    // ends of the 32-bit range do not fit in 32.
    int64_t y = rect.top;
    int32_t start = 0;
    while (start <= n) {
        int32_t end = start;
        while (end < n && text[end] != '\n') ++end;
        int32_t lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        const int32_t w = LineWidth(font, text + start, lineEnd - start);
        // A line wider than rect sticks out on both sides and is cut by the clip: width 130 in 0
        // to 100 starts at -15.
        const int64_t x = int64_t{rect.left} + (int64_t{rect.right} - rect.left - w) / 2;
        DrawLine(dc, font, x, y, text + start, lineEnd - start, rect);
        y += font->cellHeight;
        if (end >= n) break;
        start = end + 1;
    }
    return static_cast<int32_t>(y - rect.top);
}

bool TextExtent(DeviceContext* dc, const char* text, int32_t length, int32_t* width, int32_t* height) {
    if (dc == nullptr || text == nullptr) return false;
    Font* font = FontOf(dc);
    if (font == nullptr) return false;
    // Measures the text as a single line; line breaks are not split here as DrawTextCentered does.
    if (width != nullptr) *width = LineWidth(font, text, Length(text, length));
    if (height != nullptr) *height = font->cellHeight;
    return true;
}

}  // namespace platform
