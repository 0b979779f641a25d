// The WAVE chunk walk on damaged and unusual images. Each image is copied into
// a heap block of exactly its size, so under the sanitizer build any read
// past the end is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "media/sound_effects.h"

namespace {

// Builds a RIFF image chunk by chunk. The RIFF size is the true one unless a
// test overrides it.
struct Riff {
    // Chunks are appended in the order of the calls, so a test decides their order; Bytes puts the
    // 12 header bytes in front.
    std::vector<uint8_t> body;  // everything after "WAVE"

    static void Put32(std::vector<uint8_t>& b, uint32_t v) {
        // Lowest byte first, as RIFF stores its numbers: 1000 becomes E8 03 00 00.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    // A chunk with its real body; pad adds the pad byte after an odd body.
    Riff& Chunk(const char* id, std::vector<uint8_t> content, bool pad = true) {
        // The size field gets the length of the body without its pad byte.
        return ChunkClaiming(id, static_cast<uint32_t>(content.size()), content, pad);
    }
    // A chunk whose size field says claimed, whatever its body holds.
    Riff& ChunkClaiming(const char* id, uint32_t claimed, const std::vector<uint8_t>& content, bool pad = true) {
        // Copies the four letters of the id without the terminating zero.
        body.insert(body.end(), id, id + 4);
        Put32(body, claimed);
        body.insert(body.end(), content.begin(), content.end());
        // The padding follows the real body and not the claimed size. The byte is not zero, so a
        // walk that forgets to skip it reads a wrong chunk id.
        if (pad && (content.size() & 1)) body.push_back(0xEE);
        return *this;
    }
    // Bytes as they are, outside any chunk.
    Riff& Raw(std::vector<uint8_t> bytes) {
        body.insert(body.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // A negative argument means the true size: the body plus 4 for WAVE, without the 8 bytes of
    // tag and size. An override changes the field only, and the image keeps its length.
    std::vector<uint8_t> Bytes(int64_t riffSizeOverride = -1) const {
        std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
        Put32(b,
              riffSizeOverride >= 0 ? static_cast<uint32_t>(riffSizeOverride) : static_cast<uint32_t>(4 + body.size()));
        b.insert(b.end(), {'W', 'A', 'V', 'E'});
        b.insert(b.end(), body.begin(), body.end());
        return b;
    }
};

// A PCM "fmt " body: mono, 8 bits, 11025 per second; cut to size bytes.
std::vector<uint8_t> Format(size_t size) {
    static constexpr uint8_t kFull[] = {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0, 0, 0};
    // Bytes beyond the 18 known ones stay zero, and a smaller size cuts the format off in the
    // middle.
    std::vector<uint8_t> f(size, 0);
    std::copy_n(kFull, std::min(size, sizeof kFull), f.begin());
    return f;
}

std::vector<uint8_t> Samples(size_t n, uint8_t first) {
    std::vector<uint8_t> s(n);
    // Rising values, which wrap after 255.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<uint8_t>(first + i);
    return s;
}

// The walk's outputs are kept on failure too, since the tests also check what it had found before
// it stopped.
struct Walked {
    bool ok;
    zuvo::WaveFormat format;
    int64_t sampleOffset;  // from the image start, -1 for none
    uint32_t sampleBytes;
};

Walked Walk(const std::vector<uint8_t>& image) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[image.size()]);
    // The block may have zero length; an empty image has no bytes to copy.
    if (!image.empty()) std::memcpy(exact.get(), image.data(), image.size());
    // Zeroed first, so outputs that the walk leaves alone compare as 0.
    Walked w{};
    const uint8_t* samples = nullptr;
    w.ok = zuvo::WalkWaveChunks(exact.get(), static_cast<uint32_t>(image.size()), &w.format, &samples, &w.sampleBytes);
    // The block is freed on return, so the pointer is turned into an offset while it is still
    // valid.
    w.sampleOffset = samples ? samples - exact.get() : -1;
    return w;
}

struct Case {
    const char* what;
    std::vector<uint8_t> image;
    bool ok;
    int64_t sampleOffset;
    uint32_t sampleBytes;
};

// Sample offsets follow from the chunk sizes. With a 16-byte fmt, 12 + 8 + 16 + 8 gives 44. An
// 18-byte fmt and a fact chunk give 58, and a 3-byte junk chunk with its pad gives 56. A failed
// walk keeps samples found earlier, as when a bad fmt follows good data.
TEST(WaveWalk, DamagedAndUnusualImages) {
    // Shared by the cases. In the one with the RIFF size of 28, the image is said to end at 28 + 8
    // = 36, exactly behind this chunk, so the data after it must not be seen. The huge junk size
    // would wrap a 32-bit position, 44 + 0xFFFFFFF0, back to 28, inside the image, so it has to
    // end the walk instead.
    const std::vector<uint8_t> fmt16 = Format(16);
    const Case cases[] = {
        {"fmt and data", Riff().Chunk("fmt ", fmt16).Chunk("data", Samples(4, 1)).Bytes(), true, 44, 4},
        {"fact between fmt and data is skipped",
         Riff().Chunk("fmt ", Format(18)).Chunk("fact", {4, 0, 0, 0}).Chunk("data", Samples(5, 1)).Bytes(), true, 58,
         5},
        {"odd chunk skipped with its pad byte",
         Riff().Chunk("fmt ", fmt16).Chunk("junk", {9, 9, 9}).Chunk("data", Samples(2, 1)).Bytes(), true, 56, 2},
        {"data before fmt", Riff().Chunk("data", Samples(3, 1)).Chunk("fmt ", fmt16).Bytes(), true, 20, 3},
        {"empty data gives way to a later one",
         Riff().Chunk("fmt ", fmt16).Chunk("data", {}).Chunk("data", Samples(2, 1)).Bytes(), true, 52, 2},
        {"the first non-empty data stays",
         Riff().Chunk("data", Samples(2, 1)).Chunk("data", Samples(6, 1)).Chunk("fmt ", fmt16).Bytes(), true, 20, 2},
        {"a later shorter fmt is ignored",
         Riff().Chunk("fmt ", fmt16).Chunk("fmt ", Format(4)).Chunk("data", Samples(2, 1)).Bytes(), true, 56, 2},
        {"fmt of 13 bytes fails even after data", Riff().Chunk("data", Samples(2, 1)).Chunk("fmt ", Format(13)).Bytes(),
         false, 20, 2},
        {"no data chunk", Riff().Chunk("fmt ", fmt16).Chunk("fact", {1, 0, 0, 0}).Bytes(), false, -1, 0},
        {"only empty data", Riff().Chunk("fmt ", fmt16).Chunk("data", {}).Bytes(), false, 44, 0},
        {"not RIFF", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, -1, 0},
        {"not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, false, -1, 0},
        {"shorter than the RIFF header", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}, false, -1, 0},
        {"empty image", {}, false, -1, 0},
        {"RIFF size past the resource", Riff().Chunk("fmt ", fmt16).Chunk("data", Samples(4, 1)).Bytes(1000), false, -1,
         0},
        {"RIFF size of 4 GiB", Riff().Chunk("fmt ", fmt16).Chunk("data", Samples(4, 1)).Bytes(0xFFFFFFFF), false, -1,
         0},
        {"RIFF size ending before data", Riff().Chunk("fmt ", fmt16).Chunk("data", Samples(4, 1)).Bytes(28), false, -1,
         0},
        {"data body past the end", Riff().Chunk("fmt ", fmt16).ChunkClaiming("data", 400, Samples(4, 1)).Bytes(), false,
         -1, 0},
        {"fmt body past the end after data",
         Riff().Chunk("data", Samples(2, 1)).ChunkClaiming("fmt ", 100, fmt16).Bytes(), false, 20, 2},
        {"skipped chunk of a huge size",
         Riff().Chunk("fmt ", fmt16).ChunkClaiming("junk", 0xFFFFFFF0u, {}).Chunk("data", Samples(2, 1)).Bytes(), false,
         -1, 0},
        {"chunk header cut off", Riff().Chunk("fmt ", fmt16).Raw({'d', 'a', 't', 'a', 2}).Bytes(), false, -1, 0},
        {"odd data at the very end without its pad byte",
         Riff().Chunk("fmt ", fmt16).Chunk("data", Samples(3, 1), false).Bytes(), true, 44, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Walked w = Walk(c.image);
        EXPECT_EQ(w.ok, c.ok);
        // On failure too: what the walk had found by the time it stopped.
        EXPECT_EQ(w.sampleOffset, c.sampleOffset);
        // An empty data chunk can leave an offset with 0 bytes, so the offset alone does not mean
        // that there are samples.
        EXPECT_EQ(w.sampleBytes, c.sampleBytes);
    }
}

TEST(WaveWalk, FormatIsCopiedFromTheFirstFmtChunk) {
    // The full 18 bytes are used, so each field of the format, extraSize included, comes from the
    // chunk itself.
    Walked w = Walk(Riff().Chunk("fmt ", Format(18)).Chunk("data", Samples(2, 1)).Bytes());
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.format.formatTag, 1);
    EXPECT_EQ(w.format.channels, 1);
    EXPECT_EQ(w.format.samplesPerSecond, 11025u);
    EXPECT_EQ(w.format.averageBytesPerSecond, 11025u);
    EXPECT_EQ(w.format.blockAlign, 1);
    EXPECT_EQ(w.format.bitsPerSample, 8);
    EXPECT_EQ(w.format.extraSize, 0);
}

// 14 bytes is the shortest fmt that passes, as 13 fails in the table above. It ends after
// blockAlign, so that field is still read and the two after it are zero.
TEST(WaveWalk, ShortFmtOf14Or15BytesReadsMissingFieldsAsZero) {
    for (size_t size : {size_t{14}, size_t{15}}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> fmt = Format(size);
        fmt.resize(size);
        // Only the low byte of bitsPerSample is present, and the result must be 0 and not 8. The
        // odd chunk is followed by the pad byte 0xEE, which must not be taken for the missing half
        // and must be skipped to find the data.
        if (size == 15) fmt[14] = 8;  // half a bits-per-sample field
        Walked w = Walk(Riff().Chunk("fmt ", fmt).Chunk("data", Samples(2, 1)).Bytes());
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.format.blockAlign, 1);
        EXPECT_EQ(w.format.bitsPerSample, 0);
        EXPECT_EQ(w.format.extraSize, 0);
    }
}

}  // namespace
