// The nine built-in WAVE resources have exactly the layout and formats the
// sound layer was tuned for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/sound_effects.h"
#include "platform/resources.h"
#include "resources/game_resources.h"

namespace {

// Little-endian, put together byte by byte, so it needs no alignment. The top byte is widened to
// unsigned first, as a value of 0x80 or more shifted by 24 would not fit an int.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// One row gives all that the layout test needs; the total size and the position of each chunk are
// worked out from it.
struct Expected {
    const char* name;
    uint32_t rate;
    uint32_t dataBytes;
    uint32_t fmtBytes;  // 18 comes with a "fact" chunk
};

// P_GUARD and P_ATTACK1 have an odd number of data bytes, so these two rows cover the pad byte.
const Expected kTable[] = {
    {"P_HIT", 22050, 6896, 18},     {"P_COUNTER", 22050, 13940, 18}, {"P_SWITCH", 11127, 6592, 16},
    {"P_GUARD", 11127, 5229, 16},   {"P_ATTACK1", 22050, 14761, 18}, {"P_CRUSH", 22050, 10360, 18},
    {"P_DECIDE", 11127, 10496, 16}, {"P_SELECT", 8000, 4840, 16},    {"P_AHHH", 22050, 39904, 18},
};

class WaveResources : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClearResources();
        zuvo::RegisterGameResources();
    }
    void TearDown() override { platform::ClearResources(); }
};

TEST_F(WaveResources, ChunkLayoutMatchesTheTable) {
    for (const Expected& e : kTable) {
        SCOPED_TRACE(e.name);
        const uint8_t* d = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(platform::FindResource(e.name, "WAVE", &d, &size));
        bool fact = e.fmtBytes == 18;
        uint32_t pad = e.dataBytes & 1;
        // RIFF header, fmt header and body, fact chunk if there is one, data header, samples and
        // pad. P_HIT gives 12 + 8 + 18 + 12 + 8 + 6896 = 6954, and P_GUARD gives 12 + 8 + 16 + 8 +
        // 5229 + 1 = 5274.
        uint32_t expectedSize = 12 + 8 + e.fmtBytes + (fact ? 12 : 0) + 8 + e.dataBytes + pad;
        // Stops the test on a mismatch, because the reads below go to fixed offsets within this
        // size.
        ASSERT_EQ(size, expectedSize);
        EXPECT_EQ(std::memcmp(d, "RIFF", 4), 0);
        // The RIFF size leaves out the 8 bytes of the tag and of the size itself.
        EXPECT_EQ(Read32(d + 4), size - 8);
        EXPECT_EQ(std::memcmp(d + 8, "WAVE", 4), 0);

        const uint8_t* c = d + 12;
        ASSERT_EQ(std::memcmp(c, "fmt ", 4), 0);
        ASSERT_EQ(Read32(c + 4), e.fmtBytes);
        const uint8_t* f = c + 8;
        EXPECT_EQ(Read16(f), 1);      // PCM
        EXPECT_EQ(Read16(f + 2), 1);  // mono
        EXPECT_EQ(Read32(f + 4), e.rate);
        EXPECT_EQ(Read32(f + 8), e.rate);  // one byte a sample
        EXPECT_EQ(Read16(f + 12), 1);
        EXPECT_EQ(Read16(f + 14), 8);
        if (fact) {
            // The two bytes that make the fmt body 18 long hold the extra size, and nothing
            // follows them.
            EXPECT_EQ(Read16(f + 16), 0);
        }
        c = f + e.fmtBytes;
        if (fact) {
            ASSERT_EQ(std::memcmp(c, "fact", 4), 0);
            ASSERT_EQ(Read32(c + 4), 4u);
            // The fact chunk counts samples, which equals the byte count here because a mono 8-bit
            // sample is one byte.
            EXPECT_EQ(Read32(c + 8), e.dataBytes);
            c += 12;
        }
        ASSERT_EQ(std::memcmp(c, "data", 4), 0);
        // The data size does not count the pad byte, although the RIFF size does.
        EXPECT_EQ(Read32(c + 4), e.dataBytes);
        if (pad) {
            EXPECT_EQ(c[8 + e.dataBytes], 0);
        }

        // The sound layer's own walk agrees.
        zuvo::WaveFormat format;
        const uint8_t* samples = nullptr;
        uint32_t bytes = 0;
        ASSERT_TRUE(zuvo::FindWaveResource(e.name, &format, &samples, &bytes));
        // The walk must point into the resource itself, right after the 8-byte data header.
        EXPECT_EQ(samples, c + 8);
        EXPECT_EQ(bytes, e.dataBytes);
        EXPECT_EQ(format.samplesPerSecond, e.rate);
    }
}

TEST_F(WaveResources, EverySoundIsAudibleAndEndsNearSilence) {
    for (const Expected& e : kTable) {
        SCOPED_TRACE(e.name);
        zuvo::WaveFormat format;
        const uint8_t* s = nullptr;
        uint32_t n = 0;
        ASSERT_TRUE(zuvo::FindWaveResource(e.name, &format, &s, &n));
        int32_t peak = 0;
        // Samples are unsigned with silence at 128, so the loudness is the distance from 128; 100
        // and 156 both count as 28.
        for (uint32_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int32_t>(s[i]) - 128));
        EXPECT_GT(peak, 40);
        // The tail fades out, so a sound never stops with a click.
        EXPECT_LE(std::abs(static_cast<int32_t>(s[n - 1]) - 128), 1);
    }
}

}  // namespace
