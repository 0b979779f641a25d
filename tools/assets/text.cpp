/*
 * Turns words into one-bit ink masks and stamps those masks on a canvas. RenderText draws white
 * text on a black offscreen surface and keeps the pixels that are not zero, cut to their bounds;
 * PaintText colours such a mask, and the centred and vertical forms place masks before handing
 * them on. The scratch display and the fonts are made on first use and shared by all calls until
 * ReleaseText drops them. A finished mask owns its pixels, so it outlives that release.
 */
#include "tools/assets/text.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/display.h"
#include "platform/gdi.h"

namespace assets {

namespace {

// The scratch display that text is drawn on, and the fonts made so far.
platform::Display* gDisplay = nullptr;
// Keyed by height, then requested width, so width 0 has its own entry beside explicit widths of
// the same height.
std::map<std::pair<int32_t, int32_t>, platform::Font*> gFonts;

platform::Display* Scratch() {
    if (gDisplay == nullptr) gDisplay = platform::CreateDisplay();
    return gDisplay;
}

platform::Font* FontOf(int32_t height, int32_t width) {
    std::map<std::pair<int32_t, int32_t>, platform::Font*>& fonts = gFonts;
    auto it = fonts.find({height, width});
    if (it != fonts.end()) return it->second;
    platform::FontRequest request;
    request.height = height;
    request.width = width;
    request.weight = 700;
    request.faceName = "Impact";
    // The result is stored even when it is null, so a size that failed is not tried again until
    // ReleaseText empties the map.
    platform::Font* font = platform::CreateFont(request);
    fonts[{height, width}] = font;
    return font;
}

}  // namespace

void ReleaseText() {
    for (auto& [size, font] : gFonts) {
        if (font != nullptr) platform::DeleteFont(font);
    }
    gFonts.clear();
    if (gDisplay != nullptr) platform::ReleaseDisplay(gDisplay);
    gDisplay = nullptr;
}

// The check leaves the display and the 16-pixel font in place for later calls.
bool FontAvailable() { return Scratch() != nullptr && FontOf(16, 0) != nullptr; }

TextMask RenderText(const std::string& text, int32_t height, int32_t width) {
    TextMask mask;
    platform::Display* display = Scratch();
    platform::Font* font = FontOf(height, width);
    // The empty mask returned here has width and height 0, so PaintText's loops do nothing with it
    // and callers need no check.
    if (display == nullptr || font == nullptr || text.empty()) return mask;

    // Measure on a one-pixel surface, then draw on one large enough.
    int32_t w = 0;
    int32_t h = 0;
    {
        platform::Surface* probe = platform::CreateOffscreenSurface(display, 1, 1);
        platform::DeviceContext* dc = platform::GetSurfaceDC(probe);
        platform::SelectFont(dc, font);
        platform::TextExtent(dc, text.c_str(), static_cast<int32_t>(text.size()), &w, &h);
        platform::ReleaseSurfaceDC(probe, dc);
        platform::ReleaseSurface(probe);
    }
    if (w <= 0 || h <= 0) return mask;
    // The padding goes on all four sides: at height 16 it is 4 + 4 = 8, so a measured width of 40
    // gives a surface 56 wide.
    const int32_t pad = 4 + height / 4;  // room for strokes outside the cell
    const int32_t sw = w + 2 * pad;
    const int32_t sh = h + 2 * pad;
    platform::Surface* surface = platform::CreateOffscreenSurface(display, sw, sh);
    if (surface == nullptr) return mask;
    platform::FillRect(surface, nullptr, 0);
    platform::DeviceContext* dc = platform::GetSurfaceDC(surface);
    platform::SelectFont(dc, font);
    platform::SetTextColor(dc, platform::MakeRgb(255, 255, 255));
    platform::SetBackgroundTransparent(dc, true);
    platform::TextOut(dc, pad, pad, text.c_str(), static_cast<int32_t>(text.size()));
    platform::ReleaseSurfaceDC(surface, dc);

    platform::SurfaceLock lock;
    if (platform::LockSurface(surface, &lock)) {
        // The bounds start inside out, so the first ink pixel sets all four; if none is found,
        // right stays below left and the mask stays empty.
        int32_t left = sw, top = sh, right = -1, bottom = -1;
        for (int32_t y = 0; y < sh; ++y) {
            for (int32_t x = 0; x < sw; ++x) {
                if (lock.pixels[static_cast<size_t>(y) * lock.pitch + x] == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right >= left) {
            // Both edges are inclusive, hence the + 1: ink from column 10 to 14 is 5 wide.
            mask.width = right - left + 1;
            mask.height = bottom - top + 1;
            mask.ink.assign(static_cast<size_t>(mask.width) * mask.height, 0);
            for (int32_t y = 0; y < mask.height; ++y) {
                for (int32_t x = 0; x < mask.width; ++x) {
                    const uint8_t v = lock.pixels[static_cast<size_t>(y + top) * lock.pitch + x + left];
                    mask.ink[static_cast<size_t>(y) * mask.width + x] = v != 0 ? 1 : 0;
                }
            }
        }
        platform::UnlockSurface(surface);
    }
    platform::ReleaseSurface(surface);
    return mask;
}

void PaintText(Canvas& canvas, int32_t x, int32_t y, const TextMask& mask, Rgb fill, Rgb outline, int32_t thickness) {
    // The whole outline goes down before any fill; in a single pass, the outline of one pixel
    // would cover the fill of its neighbour.
    if (thickness > 0) {
        for (int32_t my = 0; my < mask.height; ++my) {
            for (int32_t mx = 0; mx < mask.width; ++mx) {
                if (!mask.Ink(mx, my)) continue;
                for (int32_t dy = -thickness; dy <= thickness; ++dy) {
                    for (int32_t dx = -thickness; dx <= thickness; ++dx) {
                        // The + 1 rounds out the disc: thickness 1 allows up to 2, which takes in
                        // the diagonals, while thickness 2 allows up to 5, which keeps (2, 1) but
                        // drops the corner (2, 2) at 8.
                        if (dx * dx + dy * dy <= thickness * thickness + 1)
                            canvas.Set(x + mx + dx, y + my + dy, outline);
                    }
                }
            }
        }
    }
    for (int32_t my = 0; my < mask.height; ++my) {
        for (int32_t mx = 0; mx < mask.width; ++mx) {
            if (mask.Ink(mx, my)) canvas.Set(x + mx, y + my, fill);
        }
    }
}

void PaintTextCentred(Canvas& canvas, int32_t cx, int32_t cy, const std::string& text, int32_t height, Rgb fill,
                      Rgb outline, int32_t thickness, int32_t width) {
    const TextMask mask = RenderText(text, height, width);
    // Centring uses the ink size, not the font cell. A mask 7 wide at cx 100 covers 97 to 103; one
    // 8 wide covers 96 to 103.
    PaintText(canvas, cx - mask.width / 2, cy - mask.height / 2, mask, fill, outline, thickness);
}

void PaintTextVertical(Canvas& canvas, int32_t cx, int32_t top, const std::string& text, int32_t height, int32_t gap,
                       Rgb fill, Rgb outline, int32_t thickness) {
    int32_t y = top;
    for (char c : text) {
        if (c == ' ') {
            // A space has no ink to measure, so it moves down by half the height, with no gap
            // added.
            y += height / 2;
            continue;
        }
        const TextMask mask = RenderText(std::string(1, c), height);
        PaintText(canvas, cx - mask.width / 2, y, mask, fill, outline, thickness);
        // The step follows each letter's own ink height: 20 rows of ink and a gap of 4 put the
        // next letter 24 lower.
        y += mask.height + gap;
    }
}

}  // namespace assets
