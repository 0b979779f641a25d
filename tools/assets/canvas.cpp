/*
 * Draws filled shapes, lines and copied pictures into a row-by-row array of colours. The shapes
 * work out which pixels they cover and end in Span, Set or a direct write, and what falls outside
 * the clip rectangle is dropped without an error. Right and bottom edges are exclusive in spans,
 * rectangles and the clip. Later drawing simply replaces earlier pixels, so the order of calls
 * decides what stays on top.
 */
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace assets {

Canvas::Canvas(int32_t width, int32_t height, Rgb fill)
    : width_(width),
      height_(height),
      clipRight_(width),
      clipBottom_(height),
      pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Set(int32_t x, int32_t y, Rgb colour) {
    if (x < clipLeft_ || y < clipTop_ || x >= clipRight_ || y >= clipBottom_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

// Replaces the former clip rather than narrowing it. Clamping to the canvas is what lets the
// drawing code index pixels_ after testing the clip alone. On a canvas 100 wide, left -5 and right
// 120 become 0 and 100; a reversed rectangle lets nothing through.
void Canvas::SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    clipLeft_ = std::max(0, left);
    clipTop_ = std::max(0, top);
    clipRight_ = std::min(width_, right);
    clipBottom_ = std::min(height_, bottom);
}

void Canvas::ClearClip() { SetClip(0, 0, width_, height_); }

void Canvas::Span(int32_t y, int32_t x0, int32_t x1, Rgb colour) {
    if (y < clipTop_ || y >= clipBottom_) return;
    x0 = std::max(x0, clipLeft_);
    x1 = std::min(x1, clipRight_);
    for (int32_t x = x0; x < x1; ++x) pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Canvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Rgb colour) {
    for (int32_t y = top; y < bottom; ++y) Span(y, left, right, colour);
}

// The border of thickness t lies inside the rectangle. The corners are painted twice, harmlessly,
// as the colour is the same.
void Canvas::FrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t t, Rgb colour) {
    FillRect(left, top, right, top + t, colour);
    FillRect(left, bottom - t, right, bottom, colour);
    FillRect(left, top, left + t, bottom, colour);
    FillRect(right - t, top, right, bottom, colour);
}

void Canvas::FillCircle(int32_t cx, int32_t cy, int32_t radius, Rgb colour) {
    FillEllipse(cx, cy, radius, radius, colour);
}

void Canvas::FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, Rgb colour) {
    if (rx <= 0 || ry <= 0) return;
    for (int32_t dy = -ry; dy <= ry; ++dy) {
        // Integer half-width of the row, measured at the pixel centre.
        const int64_t num = static_cast<int64_t>(ry) * ry - static_cast<int64_t>(dy) * dy;
        // Solves the ellipse equation for the row: with both radii 5 and dy 3, the half-width is
        // sqrt(25 - 9) = 4, so 9 pixels are filled. At dy = ry it is 0, leaving one pixel.
        const double half = rx * std::sqrt(static_cast<double>(num)) / ry;
        const int32_t w = static_cast<int32_t>(half + 0.5);
        Span(cy + dy, cx - w, cx + w + 1, colour);
    }
}

// Fills the pixels near the segment from a to b, with the width changing evenly from w0 to w1 and
// round ends. Each pixel in the bounding box is compared with its nearest point on the segment.
void Canvas::Capsule(Point a, Point b, int32_t w0, int32_t w1, Rgb colour) {
    const double r0 = w0 / 2.0;
    const double r1 = w1 / 2.0;
    const double rmax = std::max(r0, r1);
    const int32_t left = static_cast<int32_t>(std::floor(std::min(a.x, b.x) - rmax)) - 1;
    const int32_t right = static_cast<int32_t>(std::ceil(std::max(a.x, b.x) + rmax)) + 1;
    const int32_t top = static_cast<int32_t>(std::floor(std::min(a.y, b.y) - rmax)) - 1;
    const int32_t bottom = static_cast<int32_t>(std::ceil(std::max(a.y, b.y) + rmax)) + 1;
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    for (int32_t y = std::max(top, clipTop_); y <= std::min(bottom, clipBottom_ - 1); ++y) {
        for (int32_t x = std::max(left, clipLeft_); x <= std::min(right, clipRight_ - 1); ++x) {
            double t = 0.0;
            // t is the nearest point's place along the segment, clamped so that the ends stay
            // round. If a and b coincide, t stays 0 and a disc of width w0 results.
            if (len2 > 0.0) t = std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.0, 1.0);
            const double px = a.x + t * vx - x;
            const double py = a.y + t * vy - y;
            const double r = r0 + (r1 - r0) * t;
            // The extra 0.25 keeps thin strokes unbroken: at width 1 a pixel counts up to
            // sqrt(0.5), about 0.71, from the line. The loop limits already respect the clip, so
            // the write needs no further test.
            if (px * px + py * py <= r * r + 0.25) pixels_[static_cast<size_t>(y) * width_ + x] = colour;
        }
    }
}

// Even-odd fill: each row is painted between pairs of edge crossings, so overlapping parts of a
// self-crossing outline can stay empty. The last point joins back to the first.
void Canvas::FillPolygon(const std::vector<Point>& points, Rgb colour) {
    if (points.size() < 3) return;
    int32_t top = points[0].y;
    int32_t bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int32_t y = top; y <= bottom; ++y) {
        // Sampling at the half row means no integer vertex lies on the scan line, so level edges
        // never match and the division below never has a zero divisor.
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            const Point& q = points[(i + 1) % points.size()];
            if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy)) {
                crossings.push_back(p.x + (sy - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies between the crossings: 2.0 and 6.0 fill x = 2
            // to 5. Shapes sharing an edge therefore neither overlap nor leave a gap.
            const int32_t x0 = static_cast<int32_t>(std::ceil(crossings[i] - 0.5));
            const int32_t x1 = static_cast<int32_t>(std::ceil(crossings[i + 1] - 0.5));
            Span(y, x0, x1, colour);
        }
    }
}

void Canvas::Blit(const Canvas& source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
                  bool mirror, Rgb key) {
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Mirroring reads the source row from its right end: with sx 10 and w 4, x = 0 reads
            // column 13.
            const int32_t fx = mirror ? sx + w - 1 - x : sx + x;
            // Parts of the block outside the source are skipped, leaving the destination as it
            // was, just like pixels in the key colour.
            if (fx < 0 || fx >= source.width_ || sy + y < 0 || sy + y >= source.height_) continue;
            const Rgb c = source.At(fx, sy + y);
            if (c != key) Set(dx + x, dy + y, c);
        }
    }
}

}  // namespace assets
