// Bitmap files of each depth decoded and mapped to the palette; damaged files
// give null.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "surface_fixture.h"
#include "tests/support/bitmap_file.h"

namespace {

using platform::ColorRef;
using zuvo::testing::BitmapFile;
using zuvo::testing::Bytes;

// Near but not equal to the palette's magenta, white, red and green: the
// decoder must map each to the nearest entry.
const std::vector<ColorRef> kColours = {platform::MakeRgb(250, 4, 251), platform::MakeRgb(254, 254, 250),
                                        platform::MakeRgb(247, 2, 1), platform::MakeRgb(2, 252, 5)};
const std::vector<ColorRef> kExpected = {0xFF00FF, 0xFFFFFF, 0x0000FF, 0x00FF00};

// Every test picture is 4 x 2: top row colours 0 1 2 3, bottom row 3 2 1 0.
struct Case {
    const char* name;
    Bytes file;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // 8 bits: rows padded to 4 bytes, bottom row first.
    cases.push_back({"8bit", BitmapFile(4, 2, 8, 0, kColours, {3, 2, 1, 0, 0, 1, 2, 3})});
    // 4 bits: two pixels a byte, high nibble first.
    cases.push_back({"4bit", BitmapFile(4, 2, 4, 0, kColours, {0x32, 0x10, 0, 0, 0x01, 0x23, 0, 0})});
    // RLE8: runs (count, index), end of line 0 0, end of bitmap 0 1.
    cases.push_back(
        {"rle8", BitmapFile(4, 2, 8, 1, kColours, {1, 3, 1, 2, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 2, 1, 3, 0, 1})});
    // 24 bits: blue, green, red; 12 bytes a row, already a multiple of 4.
    Bytes px;
    for (int32_t row : {1, 0}) {
        for (int32_t x = 0; x < 4; ++x) {
            const ColorRef c = kColours[static_cast<size_t>(row == 0 ? x : 3 - x)];
            px.push_back(platform::BlueOf(c));
            px.push_back(platform::GreenOf(c));
            px.push_back(platform::RedOf(c));
        }
    }
    cases.push_back({"24bit", BitmapFile(4, 2, 24, 0, {}, px)});
    return cases;
}

TEST(Bitmap, EachDepthIsDecodedAndMappedToTheNearestPaletteColour) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        platform::Bitmap* bitmap = platform::LoadBitmapMemory(c.file.data(), c.file.size());
        ASSERT_NE(bitmap, nullptr);
        ASSERT_EQ(platform::BitmapWidth(bitmap), 4);
        ASSERT_EQ(platform::BitmapHeight(bitmap), 2);
        for (int32_t x = 0; x < 4; ++x) {
            EXPECT_EQ(platform::PaletteColor(platform::BitmapPixel(bitmap, x, 0)), kExpected[static_cast<size_t>(x)])
                << x;
            EXPECT_EQ(platform::PaletteColor(platform::BitmapPixel(bitmap, x, 1)),
                      kExpected[static_cast<size_t>(3 - x)])
                << x;
        }
        platform::DeleteBitmap(bitmap);
    }
}

TEST(Bitmap, OneBitFilesToo) {
    // 1 bit, most significant bit first, rows padded to 4 bytes: 1010 over 0101.
    const Bytes file = BitmapFile(4, 2, 1, 0, {0x000000, 0xFFFFFF}, {0x50, 0, 0, 0, 0xA0, 0, 0, 0});
    platform::Bitmap* bitmap = platform::LoadBitmapMemory(file.data(), file.size());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(platform::PaletteColor(platform::BitmapPixel(bitmap, 0, 0)), 0xFFFFFFu);
    EXPECT_EQ(platform::PaletteColor(platform::BitmapPixel(bitmap, 1, 0)), 0x000000u);
    EXPECT_EQ(platform::PaletteColor(platform::BitmapPixel(bitmap, 0, 1)), 0x000000u);
    platform::DeleteBitmap(bitmap);
}

TEST(Bitmap, TruncatedDamagedOrMissingFilesGiveNull) {
    const Bytes good = Cases()[0].file;
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes headerOnly(good.begin(), good.begin() + 20);
    Bytes badMagic = good;
    badMagic[0] = 'X';
    Bytes badDepth = good;
    badDepth[28] = 7;  // bits per pixel
    Bytes hugeWidth = good;
    hugeWidth[18] = 0xFF;
    hugeWidth[19] = 0xFF;
    hugeWidth[20] = 0xFF;
    hugeWidth[21] = 0x0F;
    for (const auto& [name, bytes] : std::vector<std::pair<const char*, Bytes>>{{"truncated", truncated},
                                                                                {"header only", headerOnly},
                                                                                {"bad magic", badMagic},
                                                                                {"bad depth", badDepth},
                                                                                {"huge width", hugeWidth}}) {
        EXPECT_EQ(platform::LoadBitmapMemory(bytes.data(), bytes.size()), nullptr) << name;
    }
    EXPECT_EQ(platform::LoadBitmapMemory(nullptr, 0), nullptr);
    EXPECT_EQ(platform::LoadBitmapFile("no/such/picture.bmp"), nullptr);
}

TEST(Bitmap, FileIsCopiedIntoASurfaceThroughADeviceContext) {
    char dir[] = "/tmp/zuvo_bitmap_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/pic.bmp";
    const Bytes file = Cases()[3].file;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    platform::Bitmap* bitmap = platform::LoadBitmapFile(path.c_str());
    ASSERT_NE(bitmap, nullptr);

    platform::Surface* s = platform_test::MakeSurface(platform_test::Blank(3, 3));
    platform::DeviceContext* dc = platform::GetSurfaceDC(s);
    EXPECT_TRUE(platform::DrawBitmap(dc, 1, 1, 4, 2, bitmap, 0, 0));  // cut at the surface's edge
    platform::ReleaseSurfaceDC(s, dc);
    const auto rows = platform_test::Pixels(s);
    EXPECT_EQ(rows[0], (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(platform::PaletteColor(rows[1][1]), 0xFF00FFu);
    EXPECT_EQ(platform::PaletteColor(rows[1][2]), 0xFFFFFFu);
    EXPECT_EQ(platform::PaletteColor(rows[2][1]), 0x00FF00u);
    platform::DeleteBitmap(bitmap);
    platform::ReleaseSurface(s);
    unlink(path.c_str());
    rmdir(dir);
}

// The file reader takes the largest picture the decoder accepts in its
// largest layout: 4,194,304 pixels of 32 bits.
TEST(Bitmap, LargestPictureLoadsFromAFile) {
    char dir[] = "/tmp/zuvo_bitmap_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/large.bmp";
    const Bytes file = BitmapFile(2048, 2048, 32, 0, {}, Bytes(size_t{2048} * 2048 * 4, 0x40));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    platform::Bitmap* bitmap = platform::LoadBitmapFile(path.c_str());
    EXPECT_EQ(platform::BitmapWidth(bitmap), 2048);
    EXPECT_EQ(platform::BitmapHeight(bitmap), 2048);
    platform::DeleteBitmap(bitmap);
    unlink(path.c_str());
    rmdir(dir);
}

}  // namespace
