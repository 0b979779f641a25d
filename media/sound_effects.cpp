/*
 * Starts the sound device, fills one static buffer per sound table entry from the built-in waves,
 * and plays, stops and releases them. StartDS drives the start: it clears the pointers, has InitDS
 * open the device, then calls CreateWaveBuffer for each entry. The objects are kept in gDevices,
 * where a null pointer means nothing is owned and is skipped. Effect buffers go through
 * ReleaseEffect before ReleaseDS lets the device go.
 */
#include "media/sound_effects.h"

#include <cstring>

#include "media/error_box.h"
#include "media/music_playlist.h"

namespace zuvo {

// The rows' code ranges do not overlap, so the first match is the only one. A guard code matches
// row 3, which gives entry 3 for the left player and 6 + 3 = 9 for the right.
int32_t PlayerSoundSet::EntryForHit(int32_t hitCode) const {
    for (int32_t k = 0; k < kPlayerSoundCount; ++k) {
        if (hitCode >= kPlayerSounds[k].firstCode && hitCode <= kPlayerSounds[k].lastCode) return first + k;
    }
    return -1;
}

// Overwrites without releasing, so it may run only while these pointers own nothing; a live music
// performance or loader would be lost as well.
int32_t ClearSoundPointers() {
    gDevices.sound.device = nullptr;
    gDevices.sound.primary = nullptr;
    gDevices.music.performance = nullptr;
    gDevices.music.loader = nullptr;
    for (MusicSegmentSlot& slot : gDevices.music.slots) slot = MusicSegmentSlot{};
    return 1;
}

// A failing step returns with ready unchanged and leaves what was already made in the record,
// where ReleaseDS finds it.
bool InitDS(platform::Window* window) {
    gDevices.sound.device = platform::OpenSoundDevice();
    if (gDevices.sound.device == nullptr) {
        ShowMediaError("DirectSoundオブジェクトの作成に失敗", platform::SoundDeviceFailure());
        return false;
    }
    if (!platform::SetSoundCooperativeLevel(gDevices.sound.device, window)) {
        ShowMediaError("協調レベルの設定に失敗");
        return false;
    }
    if (!platform::SetSpeakerConfigMono(gDevices.sound.device)) {
        ShowMediaError("スピーカー設定失敗");
        return false;
    }
    gDevices.sound.primary = platform::CreatePrimarySoundBuffer(gDevices.sound.device);
    if (gDevices.sound.primary == nullptr) {
        ShowMediaError("プライマリ・バッファの作成に失敗");
        return false;
    }
    platform::PcmFormat mix;
    mix.formatTag = platform::kPcmFormatTag;
    mix.channels = 2;
    mix.samplesPerSecond = 44100;
    // One stereo frame is 2 channels x 2 bytes = 4 bytes, and 44100 frames a second make 176400
    // bytes, so these fields change together.
    mix.blockAlign = 4;
    mix.averageBytesPerSecond = 176400;
    mix.bitsPerSample = 16;
    // A refused mix format is reported, but the device works all the same.
    if (!platform::SetPrimaryFormat(gDevices.sound.primary, mix)) {
        ShowMediaError("プライマリ・バッファのフォーマット設定に失敗");
    }
    gDevices.sound.ready = 1;
    return true;
}

bool CreateWaveBuffer(const char* name, platform::SoundBuffer*& buffer) {
    WaveFormat format;
    const uint8_t* samples = nullptr;
    uint32_t sampleBytes = 0;
    if (!FindWaveResource(name, &format, &samples, &sampleBytes)) {
        ShowMediaError("WaveFormatデータの読み込み失敗1");
        ShowMediaError("バッファの作成に失敗");
        return false;
    }
    platform::PcmFormat pcm;
    pcm.formatTag = format.formatTag;
    pcm.channels = format.channels;
    pcm.samplesPerSecond = format.samplesPerSecond;
    pcm.averageBytesPerSecond = format.averageBytesPerSecond;
    pcm.blockAlign = format.blockAlign;
    pcm.bitsPerSample = format.bitsPerSample;

    // The old buffer goes only once the wave has been found: a missing resource leaves the entry
    // as it was, a refused new buffer leaves it null.
    ReleaseEffect(buffer);
    buffer = platform::CreateStaticSoundBuffer(gDevices.sound.device, pcm, sampleBytes);
    if (buffer == nullptr) {
        ShowMediaError("バッファの作成に失敗");
        return false;
    }

    platform::SoundRegion first;
    platform::SoundRegion second;
    platform::SoundLockResult lock = platform::LockSoundBuffer(buffer, 0, sampleBytes, &first, &second);
    // A lost buffer has to be restored before it can be locked again; this is tried once.
    if (lock == platform::SoundLockResult::kLost) {
        platform::RestoreSoundBuffer(buffer);
        lock = platform::LockSoundBuffer(buffer, 0, sampleBytes, &first, &second);
    }
    // A buffer that cannot be locked exists but stays unfilled.
    if (lock != platform::SoundLockResult::kLocked) return true;

    // Never copy more than the samples hold, whatever the regions claim.
    uint32_t firstBytes = first.bytes < sampleBytes ? first.bytes : sampleBytes;
    if (firstBytes != 0) std::memcpy(first.data, samples, firstBytes);
    // The lock may hand out the range in two parts: with 1000 sample bytes and a first region of
    // 600, the second takes the 400 from offset 600.
    uint32_t rest = sampleBytes - firstBytes;
    uint32_t secondBytes = second.bytes < rest ? second.bytes : rest;
    if (secondBytes != 0) std::memcpy(second.data, samples + firstBytes, secondBytes);
    platform::UnlockSoundBuffer(buffer, first, second);
    return true;
}

bool StartDS(platform::Window* window) {
    ClearSoundPointers();
    InitDS(window);
    if (gDevices.sound.ready != 1) return true;  // the device failure showed its own message
    bool last = false;
    for (int32_t k = 0; k < kSoundBufferCount; ++k)
        last = CreateWaveBuffer(SoundResourceName(k), gDevices.soundBuffers[k]);
    // Each failure has shown its own messages; only the last one is decisive.
    if (!last) {
        ShowMediaError("セカンダリ・バッファの作成に失敗");
        return false;
    }
    return true;
}

void PlayEffect(platform::SoundBuffer* buffer) {
    if (gDevices.sound.device == nullptr || buffer == nullptr) return;
    // Rewinding first makes a sound that is still playing start over instead of running on.
    platform::SetSoundPosition(buffer, 0);
    platform::PlaySound(buffer);
}

void StopEffect(platform::SoundBuffer* buffer) {
    if (buffer == nullptr) return;
    platform::StopSound(buffer);
}

void ReleaseEffect(platform::SoundBuffer*& buffer) {
    if (buffer == nullptr) return;
    platform::ReleaseSoundBuffer(buffer);
    buffer = nullptr;
}

bool ReleaseDS() {
    if (gDevices.sound.primary != nullptr) {
        platform::ReleaseSoundBuffer(gDevices.sound.primary);
        gDevices.sound.primary = nullptr;
    }
    if (gDevices.sound.device != nullptr) {
        platform::ReleaseSoundDevice(gDevices.sound.device);
        gDevices.sound.device = nullptr;
    }
    return true;
}

}  // namespace zuvo
