#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/frame_convert.h"
#include "platform/display.h"

namespace {

// The conversion takes rows in blocks of eight with the rest one by one;
// widths around the block size, padded pitches and every index show that no
// pixel is lost, moved or looked up wrongly at either end of a row.
TEST(FrameConvert, EveryPixelIsItsPaletteColourWithAlphaOpaque) {
    for (int32_t width : {1, 7, 8, 9, 15, 16, 17, 800}) {
        const int32_t height = 3, pitch = width + 5, outPitch = (width + 3) * 4;
        std::vector<uint8_t> frame(static_cast<size_t>(pitch) * height);
        for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 37 + i / 3);
        std::vector<uint32_t> out(static_cast<size_t>(outPitch / 4) * height, 0x12345678u);
        platform::ConvertFrameToArgb(frame.data(), pitch, width, height, out.data(), outPitch);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < outPitch / 4; ++x) {
                const uint32_t got = out[static_cast<size_t>(y * (outPitch / 4) + x)];
                if (x >= width) {
                    ASSERT_EQ(got, 0x12345678u) << "width " << width << " wrote past its row at " << x;
                    continue;
                }
                const platform::ColorRef c = platform::PaletteColor(frame[static_cast<size_t>(y * pitch + x)]);
                const uint32_t argb = 0xFF000000u | (uint32_t{platform::RedOf(c)} << 16) |
                                      (uint32_t{platform::GreenOf(c)} << 8) | platform::BlueOf(c);
                ASSERT_EQ(got, argb) << "width " << width << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
