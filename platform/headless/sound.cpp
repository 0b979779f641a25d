// Silent sound: buffers hold their samples and record what was played.
#include <vector>

#include "common/pcm_format.h"
#include "headless/clock_internal.h"
#include "platform/fault_switches.h"
#include "platform/headless_sound.h"

namespace platform {

using faults::Failure;
using faults::ShouldFail;

// Plays nothing, but keeps enough state to answer as a sound device would. Static buffers own
// their samples and get a running id, and position, play and stop calls on them are logged in
// gSound with the virtual time. Whether a buffer is still playing is worked out from that clock,
// not from any callback. Calls that can be made to fail ask ShouldFail last, after their own
// argument checks, so a call refused for its arguments does not use up a counted success.
struct SoundDevice {
    bool cooperative = false;
};

struct SoundBuffer {
    bool primary = false;
    // Stays -1 for the primary buffer; static buffers are numbered from 0.
    int32_t id = -1;
    PcmFormat format;
    std::vector<uint8_t> samples;
    bool locked = false;
    bool lost = false;
    // Where the next play starts, in bytes; it does not advance while the buffer plays.
    uint32_t position = 0;
    // Stays true after the samples have run out; SoundIsPlaying compares the elapsed time as well.
    bool playing = false;
    uint32_t playStart = 0;
    uint32_t playFrom = 0;
};

namespace {

struct HeadlessSound {
    bool open = false;
    int32_t nextId = 0;
    // Counts static buffers only; the primary is left out on both creation and release.
    int32_t live = 0;
    PcmFormat primaryFormat;
    std::vector<headless::SoundEvent> events;
};

HeadlessSound gSound;

// Peeks at the clock, so logging an event does not count as a clock read.
void Record(headless::SoundEventKind kind, const SoundBuffer* b, uint32_t position) {
    gSound.events.push_back({kind, b->id, headless::PeekClockMs(), position});
}

}  // namespace

// A switched-off device has no reason to tell.
const char* SoundDeviceFailure() { return ""; }

SoundDevice* OpenSoundDevice() {
    // One device at a time: a second open fails until ReleaseSoundDevice clears the flag.
    if (gSound.open || ShouldFail(Failure::kSoundDevice)) return nullptr;
    gSound.open = true;
    return new SoundDevice;
}

bool SetSoundCooperativeLevel(SoundDevice* device, Window*) {
    if (device == nullptr || ShouldFail(Failure::kSoundCooperativeLevel)) return false;
    device->cooperative = true;
    return true;
}

bool SetSpeakerConfigMono(SoundDevice* device) { return device != nullptr && !ShouldFail(Failure::kSpeakerConfig); }

SoundBuffer* CreatePrimarySoundBuffer(SoundDevice* device) {
    if (device == nullptr || ShouldFail(Failure::kPrimarySoundBuffer)) return nullptr;
    auto* b = new SoundBuffer;
    b->primary = true;
    return b;
}

bool SetPrimaryFormat(SoundBuffer* primary, const PcmFormat& format) {
    if (primary == nullptr || !primary->primary || !PlayablePcm(format) || ShouldFail(Failure::kPrimarySoundFormat)) {
        return false;
    }
    gSound.primaryFormat = format;
    return true;
}

void ReleaseSoundDevice(SoundDevice* device) {
    if (device == nullptr) return;
    gSound.open = false;
    delete device;
}

SoundBuffer* CreateStaticSoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t bytes) {
    if (device == nullptr || !StaticBufferAcceptable(format, bytes) || ShouldFail(Failure::kSoundBuffer)) {
        return nullptr;
    }
    auto* b = new SoundBuffer;
    b->id = gSound.nextId++;
    b->format = format;
    // Starts as silence in the buffer's own format, so unwritten parts hold no noise.
    b->samples.assign(bytes, SilenceByte(format));
    ++gSound.live;
    return b;
}

SoundLockResult LockSoundBuffer(SoundBuffer* b, uint32_t offset, uint32_t bytes, SoundRegion* first,
                                SoundRegion* second) {
    // Both regions are cleared before any check, so a failed lock leaves no stale pointers with
    // the caller.
    if (first != nullptr) *first = {};
    if (second != nullptr) *second = {};
    if (b == nullptr || b->primary || b->locked || first == nullptr) return SoundLockResult::kFailed;
    // Loss is sticky: once set, locks report it without asking the switch again, until
    // RestoreSoundBuffer clears it. The switch is therefore counted once per loss.
    if (b->lost || ShouldFail(Failure::kSoundBufferLost)) {
        b->lost = true;
        return SoundLockResult::kLost;
    }
    if (ShouldFail(Failure::kSoundLock) || !LockedRegion(b->samples, offset, bytes, first)) {
        return SoundLockResult::kFailed;
    }
    b->locked = true;
    return SoundLockResult::kLocked;
}

bool UnlockSoundBuffer(SoundBuffer* b, const SoundRegion&, const SoundRegion&) {
    if (b == nullptr || !b->locked) return false;
    b->locked = false;
    return true;
}

bool RestoreSoundBuffer(SoundBuffer* b) {
    if (b == nullptr) return false;
    b->lost = false;
    return true;
}

bool SetSoundPosition(SoundBuffer* b, uint32_t position) {
    if (b == nullptr || b->primary) return false;
    // Clamped to the end: position 1500 in a 1000-byte buffer becomes 1000. This keeps the
    // subtraction in SoundIsPlaying from going below zero.
    b->position = position < b->samples.size() ? position : static_cast<uint32_t>(b->samples.size());
    Record(headless::SoundEventKind::kSetPosition, b, b->position);
    return true;
}

bool PlaySound(SoundBuffer* b) {
    if (b == nullptr || b->primary || b->lost) return false;
    b->playing = true;
    b->playStart = headless::PeekClockMs();
    b->playFrom = b->position;
    Record(headless::SoundEventKind::kPlay, b, b->position);
    // Playing uses up the set position, so another play without SetSoundPosition starts from the
    // beginning.
    b->position = 0;
    return true;
}

bool StopSound(SoundBuffer* b) {
    if (b == nullptr || b->primary) return false;
    b->playing = false;
    Record(headless::SoundEventKind::kStop, b, 0);
    return true;
}

bool SoundIsPlaying(const SoundBuffer* b) {
    // A primary buffer stops here, since PlaySound refuses it; its unset format never reaches the
    // division below.
    if (b == nullptr || !b->playing) return false;
    const uint64_t bytesPerSecond = uint64_t{b->format.blockAlign} * b->format.samplesPerSecond;
    // Time left from the starting byte: 11025 bytes at 22050 bytes per second last 500 ms.
    const uint64_t lengthMs = (b->samples.size() - b->playFrom) * 1000 / bytesPerSecond;
    // Unsigned 32-bit subtraction stays right when the clock wraps: a start of 0xFFFFFFF0 and a
    // time of 0x10 give 32 ms.
    return uint32_t(headless::PeekClockMs() - b->playStart) < lengthMs;
}

void ReleaseSoundBuffer(SoundBuffer* b) {
    if (b == nullptr) return;
    if (!b->primary) --gSound.live;
    delete b;
}

namespace headless {

const std::vector<SoundEvent>& SoundEvents() { return gSound.events; }
void ClearSoundEvents() { gSound.events.clear(); }
int32_t SoundBufferId(const SoundBuffer* b) { return b == nullptr ? -1 : b->id; }
const std::vector<uint8_t>* SoundBufferSamples(const SoundBuffer* b) {
    return b == nullptr || b->primary ? nullptr : &b->samples;
}
bool SoundDeviceOpen() { return gSound.open; }
PcmFormat PrimaryFormat() { return gSound.primaryFormat; }
int32_t LiveSoundBufferCount() { return gSound.live; }

void ResetSound() {
    const bool open = gSound.open;
    const int32_t live = gSound.live;
    // Clears the event log and the primary format, and restarts the ids at 0.
    gSound = HeadlessSound{};
    gSound.open = open;  // a device still held stays held
    // Buffers still held will lower this count when released, so zeroing it would drive it
    // negative.
    gSound.live = live;
}

}  // namespace headless
}  // namespace platform
