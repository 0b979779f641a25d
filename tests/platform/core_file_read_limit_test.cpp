// The whole-file reader's size limit: a file of exactly the limit is read,
// one byte more is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t k = 0; k < size; ++k) bytes[k] = static_cast<uint8_t>(k * 7 + 3);
    return bytes;
}

void WriteFile(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(FileReadLimit, FileOfExactlyTheLimitIsReadAndOneByteMoreIsRefused) {
    const zuvo::testing::ScopedTempDir dir;
    // 65536 is the reader's chunk: the limit falls on a chunk's end.
    for (const size_t limit : {size_t{0}, size_t{10}, size_t{65536}, size_t{3 * 65536 + 7}}) {
        SCOPED_TRACE(limit);
        const std::vector<uint8_t> atLimit = Pattern(limit);
        WriteFile("data.bin", atLimit);
        std::vector<uint8_t> read{1, 2, 3};
        EXPECT_TRUE(platform::ReadWholeFile("data.bin", limit, &read));
        EXPECT_EQ(read, atLimit);

        WriteFile("data.bin", Pattern(limit + 1));
        EXPECT_FALSE(platform::ReadWholeFile("data.bin", limit, &read));
        EXPECT_TRUE(read.empty());
    }
}

}  // namespace
