#pragma once
// The headless sound device: silent, recording what was played and stopped
// and when (on the headless clock).
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace platform::headless {

enum class SoundEventKind : int32_t { kPlay, kStop, kSetPosition };

struct SoundEvent {
    SoundEventKind kind = SoundEventKind::kPlay;
    int32_t bufferId = 0;   // SoundBufferId of the buffer
    uint32_t timeMs = 0;    // headless clock
    uint32_t position = 0;  // kPlay: where it started; kSetPosition: the new position
};

const std::vector<SoundEvent>& SoundEvents();
void ClearSoundEvents();
// Static buffers are numbered 0, 1, 2 ... in the order they were created
// since the last reset; -1 for null or the primary buffer.
int32_t SoundBufferId(const SoundBuffer* buffer);
// The samples a static buffer holds after its unlock, in its own format.
const std::vector<uint8_t>* SoundBufferSamples(const SoundBuffer* buffer);
bool SoundDeviceOpen();
// The format last set on the primary buffer.
PcmFormat PrimaryFormat();
// Static buffers alive, for leak checks.
int32_t LiveSoundBufferCount();
void ResetSound();

}  // namespace platform::headless
