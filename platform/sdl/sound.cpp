// Sound effects over SDL2_mixer: each static buffer is converted to the
// device format when it is filled and plays on a channel of its own.
#include "platform/sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "common/pcm_format.h"
#include "sdl/sdl_state.h"

namespace platform {

struct SoundDevice {
    sdl::MixerSpec spec;
};

struct SoundBuffer {
    bool primary = false;
    SoundDevice* device = nullptr;
    PcmFormat format;
    std::vector<uint8_t> samples;    // in the buffer's own format
    std::vector<uint8_t> converted;  // in the device format, once unlocked
    Mix_Chunk* chunk = nullptr;      // over converted (does not own it)
    Mix_Chunk partial{};             // the chunk from a set position on
    int channel = -1;
    bool locked = false;
    uint32_t position = 0;
};

namespace {

// The effects' level in the mixer, of MIX_MAX_VOLUME (128). The WAVE data
// reach full scale, and the mixer adds its channels in 16 bits at
// kMixHeadroom below the heard level (sdl/master_bus.h): all twelve fight
// sounds at their peaks take 12 x 9/128 of full scale, which leaves the
// music's peaks room below it, so the mixer never clips. As heard, a fight's
// loud half-seconds stand about 6 dB above the music's typical half-second,
// and a fight with its music lies near -23 LUFS.
constexpr int kEffectVolume = 9;

std::vector<SoundBuffer*> gChannels;  // channel number -> buffer (null: free)

int TakeChannel(SoundBuffer* b) {
    size_t i = 0;
    while (i < gChannels.size() && gChannels[i] != nullptr) ++i;
    if (i == gChannels.size()) gChannels.push_back(nullptr);
    gChannels[i] = b;
    // The mixer may have been reopened with its default count since.
    const int channel = static_cast<int>(i);
    if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 1);
    return channel;
}

bool Convert(SoundBuffer* b) {
    const sdl::MixerSpec& spec = b->device->spec;
    SDL_AudioCVT cvt;
    const SDL_AudioFormat from = b->format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(b->format.channels),
                          static_cast<int>(b->format.samplesPerSecond), spec.format, static_cast<Uint8>(spec.channels),
                          spec.frequency) < 0) {
        return false;
    }
    // Whole sample frames only.
    const size_t frames = b->samples.size() / b->format.blockAlign;
    const size_t bytes = frames * b->format.blockAlign;
    if (bytes == 0) return false;
    cvt.len = static_cast<int>(bytes);
    b->converted.assign(bytes * static_cast<size_t>(cvt.len_mult) + 16, 0);
    std::copy(b->samples.begin(), b->samples.begin() + static_cast<ptrdiff_t>(bytes), b->converted.begin());
    cvt.buf = b->converted.data();
    if (cvt.needed != 0) {
        if (SDL_ConvertAudio(&cvt) != 0) return false;
    } else {
        cvt.len_cvt = cvt.len;
    }
    b->converted.resize(static_cast<size_t>(cvt.len_cvt));
    if (b->chunk != nullptr) Mix_FreeChunk(b->chunk);
    b->chunk = Mix_QuickLoad_RAW(b->converted.data(), static_cast<Uint32>(b->converted.size()));
    if (b->chunk == nullptr) return false;
    Mix_VolumeChunk(b->chunk, kEffectVolume);
    return true;
}

}  // namespace

const char* SoundDeviceFailure() { return sdl::MixerFailure().c_str(); }

SoundDevice* OpenSoundDevice() {
    sdl::MixerSpec spec;
    if (!sdl::AcquireMixer(&spec)) return nullptr;
    auto* d = new SoundDevice;
    d->spec = spec;
    return d;
}

bool SetSoundCooperativeLevel(SoundDevice* device, Window*) { return device != nullptr; }
bool SetSpeakerConfigMono(SoundDevice* device) { return device != nullptr; }

SoundBuffer* CreatePrimarySoundBuffer(SoundDevice* device) {
    if (device == nullptr) return nullptr;
    auto* b = new SoundBuffer;
    b->primary = true;
    b->device = device;
    return b;
}

bool SetPrimaryFormat(SoundBuffer* primary, const PcmFormat& format) {
    return primary != nullptr && primary->primary && PlayablePcm(format);
}

void ReleaseSoundDevice(SoundDevice* device) {
    if (device == nullptr) return;
    sdl::ReleaseMixer();
    delete device;
}

SoundBuffer* CreateStaticSoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t bytes) {
    if (device == nullptr || !StaticBufferAcceptable(format, bytes)) return nullptr;
    SDL_AudioCVT probe;
    if (SDL_BuildAudioCVT(&probe, format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                          static_cast<Uint8>(format.channels), static_cast<int>(format.samplesPerSecond),
                          device->spec.format, static_cast<Uint8>(device->spec.channels), device->spec.frequency) < 0) {
        return nullptr;
    }
    auto* b = new SoundBuffer;
    b->device = device;
    b->format = format;
    b->samples.assign(bytes, SilenceByte(format));
    b->channel = TakeChannel(b);
    return b;
}

SoundLockResult LockSoundBuffer(SoundBuffer* b, uint32_t offset, uint32_t bytes, SoundRegion* first,
                                SoundRegion* second) {
    if (first != nullptr) *first = {};
    if (second != nullptr) *second = {};
    if (b == nullptr || b->primary || b->locked || first == nullptr) return SoundLockResult::kFailed;
    if (!LockedRegion(b->samples, offset, bytes, first)) return SoundLockResult::kFailed;
    if (b->channel >= 0) Mix_HaltChannel(b->channel);  // its converted samples are about to change
    b->locked = true;
    return SoundLockResult::kLocked;
}

bool UnlockSoundBuffer(SoundBuffer* b, const SoundRegion&, const SoundRegion&) {
    if (b == nullptr || !b->locked) return false;
    b->locked = false;
    return Convert(b);
}

bool RestoreSoundBuffer(SoundBuffer* b) { return b != nullptr; }

bool SetSoundPosition(SoundBuffer* b, uint32_t position) {
    if (b == nullptr || b->primary) return false;
    b->position = std::min<uint32_t>(position, static_cast<uint32_t>(b->samples.size()));
    return true;
}

bool PlaySound(SoundBuffer* b) {
    if (b == nullptr || b->primary || b->chunk == nullptr || b->locked) return false;
    Mix_Chunk* chunk = b->chunk;
    if (b->position != 0) {
        // The same place in the converted samples, on a whole device frame.
        const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(b->device->spec.format) / 8) *
                             static_cast<size_t>(b->device->spec.channels);
        size_t offset = static_cast<size_t>(static_cast<double>(b->position) / b->samples.size() * b->converted.size());
        offset -= offset % frame;
        if (offset >= b->converted.size()) return true;  // nothing left to sound
        b->partial = Mix_Chunk{0, b->converted.data() + offset, static_cast<Uint32>(b->converted.size() - offset),
                               b->chunk->volume};
        chunk = &b->partial;
    }
    b->position = 0;
    return Mix_PlayChannel(b->channel, chunk, 0) >= 0;
}

bool StopSound(SoundBuffer* b) {
    if (b == nullptr || b->primary || b->channel < 0) return false;
    Mix_HaltChannel(b->channel);
    return true;
}

bool SoundIsPlaying(const SoundBuffer* b) {
    return b != nullptr && !b->primary && b->channel >= 0 && Mix_Playing(b->channel) != 0;
}

void ReleaseSoundBuffer(SoundBuffer* b) {
    if (b == nullptr) return;
    if (!b->primary && b->channel >= 0) {
        Mix_HaltChannel(b->channel);
        gChannels[static_cast<size_t>(b->channel)] = nullptr;
    }
    if (b->chunk != nullptr) Mix_FreeChunk(b->chunk);
    delete b;
}

}  // namespace platform
