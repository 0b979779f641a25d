#include "core/frame_convert.h"

#include <array>
#include <cstddef>

#include "platform/display.h"

namespace platform {

const uint32_t* PaletteArgb() {
    static const std::array<uint32_t, kPaletteSize> table = [] {
        std::array<uint32_t, kPaletteSize> t{};
        const PaletteEntry* p = FixedPalette();
        for (int32_t i = 0; i < kPaletteSize; ++i) {
            t[static_cast<size_t>(i)] = 0xFF000000u | (uint32_t{p[i].r} << 16) | (uint32_t{p[i].g} << 8) |
                                        uint32_t{p[i].b};
        }
        return t;
    }();
    return table.data();
}

namespace {

// One row through the table. Nothing here overlaps, which lets the compiler
// vectorise the lookups: it gathers four words into a register and stores
// them at once.
void ConvertRow(const uint8_t* __restrict in, uint32_t* __restrict out, int32_t count,
                const uint32_t* __restrict argb) {
    for (int32_t x = 0; x < count; ++x) out[x] = argb[in[x]];
}

}  // namespace

void ConvertFrameToArgb(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, uint32_t* out,
                        int32_t outPitchBytes) {
    const uint32_t* argb = PaletteArgb();
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        auto* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                                static_cast<size_t>(y) * static_cast<size_t>(outPitchBytes));
        ConvertRow(src, dst, width, argb);
    }
}

}  // namespace platform
