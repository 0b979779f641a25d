#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/frame_convert.h"
#include "platform/display.h"

namespace {

// The palette entry's own colour as an opaque ARGB word.
uint32_t PaletteArgbOf(uint8_t index) {
    const platform::ColorRef c = platform::PaletteColor(index);
    return 0xFF000000u | (uint32_t{platform::RedOf(c)} << 16) | (uint32_t{platform::GreenOf(c)} << 8) |
           platform::BlueOf(c);
}

// The conversion takes rows in blocks of 32 with the rest by a last block
// ending at the row's end, or one by one in rows under 32; widths around the
// block sizes, padded pitches and every index show that no pixel is lost,
// moved or given a wrong colour at either end of a row.
TEST(FrameConvert, EveryPixelIsItsPaletteColourWithAlphaOpaque) {
    for (int32_t width : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 800}) {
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
                ASSERT_EQ(got, PaletteArgbOf(frame[static_cast<size_t>(y * pitch + x)]))
                    << "width " << width << " at " << x << "," << y;
            }
        }
    }
}

// The computed way against the table for every index at every place in a
// block, from unaligned rows of every length class, writing nothing past
// the row.
TEST(FrameConvert, ComputedRowsMatchTheTableForEveryIndexAtEveryPlace) {
    constexpr uint32_t kUntouched = 0x12345678u;
    for (int32_t count : {1, 31, 32, 33, 63, 64, 65, 800}) {
        for (int32_t shift = 0; shift < 256; ++shift) {
            // 7 is odd, so each place x sees all 256 indices as shift runs.
            std::vector<uint8_t> in(static_cast<size_t>(count) + 3);
            for (int32_t x = 0; x < count; ++x) in[static_cast<size_t>(x + 3)] = static_cast<uint8_t>(x * 7 + shift);
            std::vector<uint32_t> byTable(static_cast<size_t>(count) + 2, kUntouched), computed(byTable);
            platform::ConvertRowByTable(in.data() + 3, byTable.data() + 1, count);
            if (!platform::ConvertRowByLayout(in.data() + 3, computed.data() + 1, count)) {
                GTEST_SKIP() << "this processor lacks the instructions the computed rows need";
            }
            ASSERT_EQ(computed, byTable) << count << " pixels from index " << shift;
            ASSERT_EQ(byTable.front(), kUntouched);
            ASSERT_EQ(byTable.back(), kUntouched);
            for (int32_t x = 0; x < count; ++x) {
                ASSERT_EQ(byTable[static_cast<size_t>(x + 1)], PaletteArgbOf(in[static_cast<size_t>(x + 3)]));
            }
        }
    }
}

}  // namespace
