#pragma once
// The rules for sound buffers that both backends keep alike: which PCM
// formats they take, how large a static buffer may be, what it holds before
// it is filled, and the region a lock hands out.
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace platform {

inline bool PlayablePcm(const PcmFormat& f) {
    return f.formatTag == kPcmFormatTag && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.blockAlign == f.channels * f.bitsPerSample / 8 &&
           f.samplesPerSecond >= 1000 && f.samplesPerSecond <= 192000;
}

// A static buffer holds at least one byte and at most 256 MiB.
inline bool StaticBufferAcceptable(const PcmFormat& f, uint32_t bytes) {
    return bytes != 0 && bytes <= (1u << 28) && PlayablePcm(f);
}

// Silence: unsigned 8-bit samples rest at 0x80, signed 16-bit ones at 0.
inline uint8_t SilenceByte(const PcmFormat& f) { return f.bitsPerSample == 8 ? 0x80 : 0; }

// The first region of a lock from offset on, cut at the end of the samples.
// False, and the region left empty, for an offset at or past the end.
inline bool LockedRegion(std::vector<uint8_t>& samples, uint32_t offset, uint32_t bytes, SoundRegion* first) {
    const uint32_t size = static_cast<uint32_t>(samples.size());
    if (offset >= size) return false;
    *first = {samples.data() + offset, bytes < size - offset ? bytes : size - offset};
    return true;
}

}  // namespace platform
