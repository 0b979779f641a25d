// Device contexts on surfaces: pixels, bitmap copies, pens and lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/gdi_internal.h"
#include "platform/fault_switches.h"

namespace platform {
namespace {

Rect WholeOf(const Surface* s) { return {0, 0, s->width, s->height}; }

// A 1-pixel line from (x0, y0) towards (x1, y1); the end point is left out.
void ThinLine(Surface* s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t index) {
    const Rect clip = WholeOf(s);
    const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int32_t err = dx + dy;
    int32_t x = x0, y = y0;
    while (x != x1 || y != y1) {
        PutPixel(s, clip, x, y, index);
        const int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Floor and ceiling of n / d for d > 0.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// The largest s with s * s <= n, for 0 <= n < 2^62.
int64_t FloorSqrt(int64_t n) {
    int64_t s = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

// A run of pixel columns, cut down by one linear condition a * px >= b at a time.
struct Run {
    int64_t lo, hi;
    void AtLeast(int64_t a, int64_t b) {
        if (a > 0) {
            lo = std::max(lo, CeilDiv(b, a));
        } else if (a < 0) {
            hi = std::min(hi, FloorDiv(-b, -a));
        } else if (b > 0) {
            hi = lo - 1;
        }
    }
    bool Empty() const { return hi < lo; }
};

}  // namespace

// A line of width w with round ends: every pixel whose centre lies within
// w / 2 of the path. Worked in half-pixel units so that the test is exact;
// an even width puts its extra row and column to the top and left.
//
// The pixels so chosen form a convex shape, the union of a disc at each end
// and the band between them, so each row holds one run: the runs of the
// three parts are found with integer arithmetic and their union is filled.
void DrawWideLine(Surface* s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t w, uint8_t index) {
    const int64_t e = (w % 2 == 0) ? 1 : 0;
    const int64_t ax = 2 * int64_t{x0} - e, ay = 2 * int64_t{y0} - e;
    const int64_t bx = 2 * int64_t{x1} - e, by = 2 * int64_t{y1} - e;
    const int64_t r = w;  // radius w / 2 in half-pixel units
    const int64_t r2 = r * r;
    const int64_t vx = bx - ax, vy = by - ay;
    const int64_t len2 = vx * vx + vy * vy;
    // |cross| <= k is cross^2 <= r2 * len2 for an integer cross (r2 * len2 < 2^62).
    const int64_t k = FloorSqrt(r2 * len2);
    const int32_t radiusPx = w / 2 + 1;
    const int32_t left = std::max(0, std::min(x0, x1) - radiusPx);
    const int32_t right = std::min(s->width - 1, std::max(x0, x1) + radiusPx);
    const int32_t top = std::max(0, std::min(y0, y1) - radiusPx);
    const int32_t bottom = std::min(s->height - 1, std::max(y0, y1) + radiusPx);
    if (left > right) return;
    for (int32_t py = top; py <= bottom; ++py) {
        Run all{right + 1, left - 1};
        const auto add = [&all](const Run& part) {
            if (part.Empty()) return;
            all.lo = std::min(all.lo, part.lo);
            all.hi = std::max(all.hi, part.hi);
        };
        // A disc about centre (cx, cy): (2 px - cx)^2 <= r2 - (2 py - cy)^2.
        const auto disc = [&](int64_t cx, int64_t cy) {
            const int64_t qy = 2 * int64_t{py} - cy;
            const int64_t m = r2 - qy * qy;
            if (m < 0) return;
            const int64_t root = FloorSqrt(m);
            add(Run{CeilDiv(cx - root, 2), FloorDiv(cx + root, 2)});
        };
        disc(ax, ay);
        if (len2 != 0) {
            disc(bx, by);
            // The band: 0 < t < len2 and |cross| <= k, both linear in px.
            const int64_t qy = 2 * int64_t{py} - ay;
            const int64_t t0 = qy * vy - ax * vx;   // t = 2 vx px + t0
            const int64_t c0 = -ax * vy - qy * vx;  // cross = 2 vy px + c0
            Run band{left, right};
            band.AtLeast(2 * vx, 1 - t0);
            band.AtLeast(-2 * vx, t0 - len2 + 1);
            band.AtLeast(2 * vy, -k - c0);
            band.AtLeast(-2 * vy, c0 - k);
            add(band);
        }
        const int64_t from = std::max<int64_t>(all.lo, left), to = std::min<int64_t>(all.hi, right);
        if (from <= to) std::memset(Row(s, py) + from, index, static_cast<size_t>(to - from + 1));
    }
}

DeviceContext* GetSurfaceDC(Surface* surface) {
    if (surface == nullptr || surface->dc != nullptr || surface->locked ||
        faults::ShouldFail(faults::Failure::kDeviceContext)) {
        return nullptr;
    }
    auto* dc = new DeviceContext;
    dc->surface = surface;
    dc->textIndex = NearestPaletteIndex(dc->textColour);
    dc->backgroundIndex = NearestPaletteIndex(dc->backgroundColour);
    surface->dc = dc;
    return dc;
}

bool ReleaseSurfaceDC(Surface* surface, DeviceContext* dc) {
    if (dc == nullptr) return false;
    if (dc->surface == nullptr) {
        // Its surface went away first: the context is only freed.
        delete dc;
        return true;
    }
    if (dc->surface != surface) return false;
    surface->dc = nullptr;
    delete dc;
    return true;
}

void DetachDeviceContext(DeviceContext* dc) {
    if (dc != nullptr) dc->surface = nullptr;
}

ColorRef GetPixel(DeviceContext* dc, int32_t x, int32_t y) {
    if (dc == nullptr || dc->surface == nullptr) return kInvalidColor;
    const Surface* s = dc->surface;
    if (x < 0 || y < 0 || x >= s->width || y >= s->height) return kInvalidColor;
    return PaletteColor(Row(s, y)[x]);
}

ColorRef SetPixel(DeviceContext* dc, int32_t x, int32_t y, ColorRef colour) {
    if (dc == nullptr || dc->surface == nullptr) return kInvalidColor;
    Surface* s = dc->surface;
    if (x < 0 || y < 0 || x >= s->width || y >= s->height) return kInvalidColor;
    const uint8_t index = NearestPaletteIndex(colour & 0xFFFFFF);
    Row(s, y)[x] = index;
    return PaletteColor(index);
}

Pen* CreatePen(int32_t width, ColorRef colour) {
    auto* pen = new Pen;
    pen->width = std::clamp(width, 1, 256);
    pen->colour = colour & 0xFFFFFF;
    pen->index = NearestPaletteIndex(pen->colour);
    return pen;
}

void DeletePen(Pen* pen) { delete pen; }

void SelectPen(DeviceContext* dc, Pen* pen) {
    if (dc != nullptr && pen != nullptr) dc->pen = pen;
}

void MoveTo(DeviceContext* dc, int32_t x, int32_t y) {
    if (dc == nullptr) return;
    dc->x = x;
    dc->y = y;
}

void LineTo(DeviceContext* dc, int32_t x, int32_t y) {
    if (dc == nullptr) return;
    if (dc->surface != nullptr) {
        const int32_t width = dc->pen != nullptr ? dc->pen->width : 1;
        const uint8_t index = dc->pen != nullptr ? dc->pen->index : NearestPaletteIndex(0);
        // Far-off coordinates would only cost time: such lines are not drawn.
        // Taken in 64 bits, as the most negative coordinate has no 32-bit size.
        constexpr int64_t kFar = 1 << 20;
        const auto near = [](int32_t v) { return std::abs(int64_t{v}) < kFar; };
        const bool sane = near(dc->x) && near(dc->y) && near(x) && near(y);
        if (sane) {
            if (width <= 1) {
                ThinLine(dc->surface, dc->x, dc->y, x, y, index);
            } else {
                DrawWideLine(dc->surface, dc->x, dc->y, x, y, width, index);
            }
        }
    }
    dc->x = x;
    dc->y = y;
}

void CurrentPosition(DeviceContext* dc, int32_t* x, int32_t* y) {
    if (dc == nullptr) return;
    if (x != nullptr) *x = dc->x;
    if (y != nullptr) *y = dc->y;
}

bool DrawBitmap(DeviceContext* dc, int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap* bitmap,
                int32_t srcX, int32_t srcY) {
    if (dc == nullptr || dc->surface == nullptr || bitmap == nullptr) return false;
    Surface* s = dc->surface;
    const int64_t bw = BitmapWidth(bitmap), bh = BitmapHeight(bitmap);
    // The rows and columns that lie inside both the bitmap and the surface,
    // counted from the rectangle's top left; each row is one copy.
    const int64_t firstRow = std::max<int64_t>({0, -int64_t{srcY}, -int64_t{y}});
    const int64_t endRow = std::min<int64_t>({height, bh - srcY, int64_t{s->height} - y});
    const int64_t firstCol = std::max<int64_t>({0, -int64_t{srcX}, -int64_t{x}});
    const int64_t endCol = std::min<int64_t>({width, bw - srcX, int64_t{s->width} - x});
    if (firstCol >= endCol) return true;
    for (int64_t row = firstRow; row < endRow; ++row) {
        std::memcpy(Row(s, static_cast<int32_t>(y + row)) + (x + firstCol),
                    BitmapRow(bitmap, static_cast<int32_t>(srcY + row)) + (srcX + firstCol),
                    static_cast<size_t>(endCol - firstCol));
    }
    return true;
}

void SetTextColor(DeviceContext* dc, ColorRef colour) {
    if (dc == nullptr) return;
    dc->textColour = colour & 0xFFFFFF;
    dc->textIndex = NearestPaletteIndex(dc->textColour);
}

void SetBackgroundTransparent(DeviceContext* dc, bool transparent) {
    if (dc != nullptr) dc->backgroundTransparent = transparent;
}

void SetBackgroundColor(DeviceContext* dc, ColorRef colour) {
    if (dc == nullptr) return;
    dc->backgroundColour = colour & 0xFFFFFF;
    dc->backgroundIndex = NearestPaletteIndex(dc->backgroundColour);
}

}  // namespace platform
