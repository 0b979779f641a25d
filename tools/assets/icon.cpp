#include "tools/assets/icon.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/canvas.h"
#include "tools/assets/colours.h"
#include "tools/assets/fighter_look.h"
#include "tools/assets/fighter_pose.h"
#include "tools/assets/pose_library.h"

namespace assets {

namespace {

constexpr int32_t kMaster = 256;
constexpr int32_t kInset = 8;    // the clear margin round the plate
constexpr int32_t kCorner = 44;  // the plate's corner radius

bool InPlate(int32_t x, int32_t y, int32_t inset) {
    const int32_t lo = kInset + inset;
    const int32_t hi = kMaster - kInset - inset - 1;
    if (x < lo || x > hi || y < lo || y > hi) return false;
    const int32_t r = kCorner - inset;
    const int32_t cx = std::clamp(x, lo + r, hi - r);
    const int32_t cy = std::clamp(y, lo + r, hi - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The plate's picture before its corners are cut: sky bands, the sun low
// on the horizon and fighter 1 at twice the sheet size, punching.
Canvas Scene() {
    Canvas c(kMaster, kMaster, kNavy);
    const Rgb bands[] = {kNavy, kDeepBlue, kPurple, kDarkRed};
    for (int32_t i = 0; i < 4; ++i) c.FillRect(0, 40 + i * 40, kMaster, 80 + i * 40, bands[i]);
    c.FillCircle(150, 200, 96, kOrange);
    c.FillCircle(150, 200, 76, kAmber);
    c.FillCircle(150, 200, 56, kGold);
    c.FillRect(0, 200, kMaster, kMaster, kMaroon);

    Canvas figure(200, 200, kKey);
    DrawFighter(figure, {100, 100, 180, 0, 0, 200, 200}, LookOf(1), 0, ActivePose({Limb::kFrontArm, -106, 30, 70}, 0));
    // Twice the size, the head and punching fist in the upper half and the
    // legs running off the bottom.
    for (int32_t y = 0; y < 200; ++y) {
        for (int32_t x = 0; x < 200; ++x) {
            const Rgb p = figure.At(x, y);
            if (p != kKey) c.FillRect(2 * x - 150, 2 * y - 24, 2 * x - 148, 2 * y - 22, p);
        }
    }
    return c;
}

// The master picture as premultiplied RGBA: the plate with a gold rim, clear
// outside it.
std::vector<double> Master() {
    const Canvas scene = Scene();
    std::vector<double> rgba(static_cast<size_t>(kMaster) * kMaster * 4, 0.0);
    for (int32_t y = 0; y < kMaster; ++y) {
        for (int32_t x = 0; x < kMaster; ++x) {
            if (!InPlate(x, y, 0)) continue;
            Rgb p = kBlack;
            if (InPlate(x, y, 4)) p = kGold;
            if (InPlate(x, y, 10)) p = scene.At(x, y);
            double* out = &rgba[(static_cast<size_t>(y) * kMaster + x) * 4];
            out[0] = (p >> 16 & 0xFF) / 255.0;
            out[1] = (p >> 8 & 0xFF) / 255.0;
            out[2] = (p & 0xFF) / 255.0;
            out[3] = 1.0;
        }
    }
    return rgba;
}

// How much of source pixel s (one unit wide) falls in [lo, hi).
double Overlap(int32_t s, double lo, double hi) { return std::max(0.0, std::min(hi, s + 1.0) - std::max(lo, 1.0 * s)); }

}  // namespace

const std::vector<int32_t>& IconSizes() {
    static const std::vector<int32_t> sizes = {32, 48, 64, 128, 256};
    return sizes;
}

std::vector<uint8_t> DrawIcon(int32_t size) {
    const std::vector<double> master = Master();
    const double step = static_cast<double>(kMaster) / size;
    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4, 0);
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            // The average of the master pixels under this one, weighted by
            // how much of each it covers.
            double sum[4] = {0, 0, 0, 0};
            double area = 0;
            const double top = y * step;
            const double left = x * step;
            for (int32_t sy = static_cast<int32_t>(top); sy < std::min<double>(kMaster, top + step); ++sy) {
                const double wy = Overlap(sy, top, top + step);
                for (int32_t sx = static_cast<int32_t>(left); sx < std::min<double>(kMaster, left + step); ++sx) {
                    const double w = wy * Overlap(sx, left, left + step);
                    const double* p = &master[(static_cast<size_t>(sy) * kMaster + sx) * 4];
                    for (int32_t k = 0; k < 4; ++k) sum[k] += w * p[k];
                    area += w;
                }
            }
            uint8_t* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            const double alpha = sum[3] / area;
            o[3] = static_cast<uint8_t>(std::lround(alpha * 255));
            if (o[3] == 0) continue;
            for (int32_t k = 0; k < 3; ++k) {
                o[k] = static_cast<uint8_t>(std::lround(std::clamp(sum[k] / sum[3], 0.0, 1.0) * 255));
            }
        }
    }
    return out;
}

}  // namespace assets
