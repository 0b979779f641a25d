#pragma once
// Which PCM formats the sound buffers take: the ones both backends can play.
#include "platform/sound.h"

namespace platform {

inline bool PlayablePcm(const PcmFormat& f) {
    return f.formatTag == kPcmFormatTag && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.blockAlign == f.channels * f.bitsPerSample / 8 &&
           f.samplesPerSecond >= 1000 && f.samplesPerSecond <= 192000;
}

}  // namespace platform
