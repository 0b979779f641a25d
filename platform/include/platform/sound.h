#pragma once
// Sound effects: a device and static buffers, each filled once with PCM
// samples and played from its start. Every buffer sounds on its own voice.
#include <cstdint>

namespace platform {

struct Window;
struct SoundDevice;
struct SoundBuffer;

constexpr uint16_t kPcmFormatTag = 1;

// A PCM format as a WAVE file's "fmt " chunk gives it.
struct PcmFormat {
    uint16_t formatTag = kPcmFormatTag;
    uint16_t channels = 1;
    uint32_t samplesPerSecond = 22050;
    uint32_t averageBytesPerSecond = 22050;
    uint16_t blockAlign = 1;
    uint16_t bitsPerSample = 8;
};

// Opens the default output device; null when there is none.
SoundDevice* OpenSoundDevice();
// Why the last OpenSoundDevice found none, in the backend's words (which
// driver, what failed); "" when it gave no reason.
const char* SoundDeviceFailure();
// Priority use of the device by the window. Accepted without changing the
// host's settings.
bool SetSoundCooperativeLevel(SoundDevice* device, Window* window);
// Mono speakers. Accepted without changing the host's settings.
bool SetSpeakerConfigMono(SoundDevice* device);
// The primary buffer and its format: the device's own mix, accepted without
// changing the host's settings. A format that is not PCM is refused.
SoundBuffer* CreatePrimarySoundBuffer(SoundDevice* device);
bool SetPrimaryFormat(SoundBuffer* primary, const PcmFormat& format);
void ReleaseSoundDevice(SoundDevice* device);

// A static buffer of bytes bytes of samples in format. Null when the device
// cannot play the format (not PCM, not 8 or 16 bits, no channels, a block
// size that does not match) or bytes is 0.
SoundBuffer* CreateStaticSoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t bytes);

// One region of a locked buffer.
struct SoundRegion {
    uint8_t* data = nullptr;
    uint32_t bytes = 0;
};

enum class SoundLockResult { kLocked, kLost, kFailed };

// Exposes bytes bytes from offset in the buffer's own format, as one region
// (the second region is always empty: the buffers do not wrap).
SoundLockResult LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, SoundRegion* first,
                                SoundRegion* second);
// Ends the lock; the samples written are converted for the device here.
bool UnlockSoundBuffer(SoundBuffer* buffer, const SoundRegion& first, const SoundRegion& second);
// Gives a lost buffer its memory back.
bool RestoreSoundBuffer(SoundBuffer* buffer);

// The byte position the next Play starts from.
bool SetSoundPosition(SoundBuffer* buffer, uint32_t position);
// Plays once from the set position (a sounding buffer starts again); the
// position then returns to 0.
bool PlaySound(SoundBuffer* buffer);
bool StopSound(SoundBuffer* buffer);
bool SoundIsPlaying(const SoundBuffer* buffer);
// Works for primary and static buffers; null is allowed.
void ReleaseSoundBuffer(SoundBuffer* buffer);

}  // namespace platform
