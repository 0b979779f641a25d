// The walk over a RIFF WAVE image's chunks. Every read is checked against the
// image's real size first, so a damaged or hostile resource can only fail.
#include <cstring>

#include "media/sound_effects.h"
#include "platform/resources.h"

namespace zuvo {
namespace {

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Read16(const uint8_t* p, uint32_t available, uint32_t offset) {
    if (offset + 2 > available) return 0;
    return static_cast<uint16_t>(p[offset] | (p[offset + 1] << 8));
}

uint32_t Read32At(const uint8_t* p, uint32_t available, uint32_t offset) {
    if (offset + 4 > available) return 0;
    return Read32(p + offset);
}

// A chunk body of 14 bytes or more, read as the full format: the fields it is
// too short for are 0.
WaveFormat ReadFormat(const uint8_t* body, uint32_t size) {
    WaveFormat f{};
    f.formatTag = Read16(body, size, 0);
    f.channels = Read16(body, size, 2);
    f.samplesPerSecond = Read32At(body, size, 4);
    f.averageBytesPerSecond = Read32At(body, size, 8);
    f.blockAlign = Read16(body, size, 12);
    f.bitsPerSample = Read16(body, size, 14);
    f.extraSize = Read16(body, size, 16);
    return f;
}

constexpr uint32_t kMinimumFormatBytes = 14;

}  // namespace

bool WalkWaveChunks(const uint8_t* data, uint32_t size, WaveFormat* format, const uint8_t** samples,
                    uint32_t* sampleBytes) {
    *format = WaveFormat{};
    *samples = nullptr;
    *sampleBytes = 0;
    if (data == nullptr || size < 12) return false;
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    uint32_t riffSize = Read32(data + 4);
    if (riffSize > size - 8) return false;  // the RIFF claims more than the resource holds

    // Offsets in 64 bits: a chunk size near 4 GiB cannot wrap them.
    const uint64_t end = 8 + static_cast<uint64_t>(riffSize);
    uint64_t pos = 12;
    bool haveFormat = false;
    while (pos < end) {
        if (end - pos < 8) return false;  // a chunk header cut off by the end
        const uint8_t* id = data + pos;
        uint32_t chunkSize = Read32(data + pos + 4);
        pos += 8;
        if (chunkSize > end - pos) return false;  // a body running past the end
        const uint8_t* body = data + pos;
        if (std::memcmp(id, "fmt ", 4) == 0 && !haveFormat) {
            if (chunkSize < kMinimumFormatBytes) return false;
            *format = ReadFormat(body, chunkSize);
            haveFormat = true;
        }
        // An empty "data" chunk gives way to a later one; a non-empty one stays.
        if (std::memcmp(id, "data", 4) == 0 && (*samples == nullptr || *sampleBytes == 0)) {
            *samples = body;
            *sampleBytes = chunkSize;
        }
        if (haveFormat && *samples != nullptr && *sampleBytes != 0) return true;
        pos += chunkSize + (chunkSize & 1u);  // odd bodies carry a pad byte
    }
    return false;
}

bool FindWaveResource(const char* name, WaveFormat* format, const uint8_t** samples, uint32_t* sampleBytes) {
    *format = WaveFormat{};
    *samples = nullptr;
    *sampleBytes = 0;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!platform::FindResource(name, "WAVE", &data, &size)) return false;
    return WalkWaveChunks(data, size, format, samples, sampleBytes);
}

}  // namespace zuvo
