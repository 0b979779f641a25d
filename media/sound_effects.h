#pragma once
// The sound effects: the device, the static buffers of media/sound_table.h
// filled once from the built-in WAVE resources, and playing or stopping one
// of them.
#include <cstdint>

#include "media/device_record.h"
#include "media/sound_table.h"
#include "platform/sound.h"

namespace platform {
struct Window;
}

namespace zuvo {

// The buffers of one player, kPlayerSounds' rows from
// gDevices.soundBuffers[first].
struct PlayerSoundSet {
    int32_t first;

    // The gDevices.soundBuffers entry of the row whose hit codes hold this
    // one; -1 for a code no row holds.
    int32_t EntryForHit(int32_t hitCode) const;
};
constexpr PlayerSoundSet kLeftPlayerSounds{kSoundLeftSet};
constexpr PlayerSoundSet kRightPlayerSounds{kSoundRightSet};

// A wave format as read from a "fmt " chunk; fields the chunk lacks are 0.
struct WaveFormat {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize;
};

// Clears the device, primary buffer and music references without releasing
// anything. Always 1.
int32_t ClearSoundPointers();

// Opens the device and its primary buffer; sets gDevices.sound.ready.
bool InitDS(platform::Window* window);

// Walks the chunks of a RIFF WAVE image of size bytes. True when a "fmt "
// chunk (at least 14 bytes) and a non-empty "data" chunk were found; format
// is a copy of the first "fmt " body, samples and sampleBytes the "data"
// body. Nothing outside the image is ever read: a RIFF size or a chunk that
// reaches past its end fails the walk. The outs are first cleared and, on
// failure, hold what was found so far.
bool WalkWaveChunks(const uint8_t* data, uint32_t size, WaveFormat* format, const uint8_t** samples,
                    uint32_t* sampleBytes);

// WalkWaveChunks on the module resource of type "WAVE" and this name.
bool FindWaveResource(const char* name, WaveFormat* format, const uint8_t** samples, uint32_t* sampleBytes);

// Fills buffer with a new static buffer holding the named sound. False when
// the resource cannot be walked or the device refuses the buffer.
bool CreateWaveBuffer(const char* name, platform::SoundBuffer*& buffer);

// Starts the device and fills every buffer. True also without a device;
// false only when the last buffer was not made.
bool StartDS(platform::Window* window);

// Plays the buffer once from its beginning; nothing while the device or the
// buffer is missing.
void PlayEffect(platform::SoundBuffer* buffer);
// Stops the buffer; nothing while it is missing.
void StopEffect(platform::SoundBuffer* buffer);
// Releases one buffer and clears the entry.
void ReleaseEffect(platform::SoundBuffer*& buffer);

// Releases the primary buffer, then the device. Always true. The effect
// buffers are released by the caller before.
bool ReleaseDS();

}  // namespace zuvo
