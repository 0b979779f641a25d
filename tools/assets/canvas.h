#pragma once
// A plain RGB picture and the few raster shapes the generated art is made
// of. Every shape is filled with one solid colour and no smoothing, so a
// picture holds only the colours it was painted with and maps cleanly onto
// an 8-bit display.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

using Rgb = uint32_t;  // 0xRRGGBB

struct Point {
    int32_t x;
    int32_t y;
};

class Canvas {
public:
    Canvas(int32_t width, int32_t height, Rgb fill);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    Rgb At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int32_t x, int32_t y, Rgb colour);  // ignores points outside

    // Clip every shape to a rectangle (right and bottom exclusive), so a
    // figure drawn into one cell of a sheet never bleeds into its neighbour.
    void SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void ClearClip();

    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Rgb colour);
    void FrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t thickness, Rgb colour);
    void FillCircle(int32_t cx, int32_t cy, int32_t radius, Rgb colour);
    void FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, Rgb colour);
    // A thick segment with round ends, its width growing from w0 to w1.
    void Capsule(Point a, Point b, int32_t w0, int32_t w1, Rgb colour);
    void Line(Point a, Point b, int32_t width, Rgb colour) { Capsule(a, b, width, width, colour); }
    void FillPolygon(const std::vector<Point>& points, Rgb colour);
    // Copies a rectangle of another canvas, leaving out its key colour.
    void Blit(const Canvas& source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy, bool mirror,
              Rgb key);

    const std::vector<Rgb>& Pixels() const { return pixels_; }

private:
    void Span(int32_t y, int32_t x0, int32_t x1, Rgb colour);

    int32_t width_;
    int32_t height_;
    int32_t clipLeft_ = 0;
    int32_t clipTop_ = 0;
    int32_t clipRight_;
    int32_t clipBottom_;
    std::vector<Rgb> pixels_;
};

}  // namespace assets
