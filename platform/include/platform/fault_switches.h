#pragma once
// Fault switches: each makes a chosen platform call fail, so that every
// failure path of the game can be tested. They belong to the core, so every
// backend honours them; nothing fails until a switch is set.
#include <cstdint>

namespace platform::faults {

enum class Failure : int32_t {
    // display
    kCreateDisplay,
    kCooperativeLevel,
    kDisplayMode,
    kPrimarySurface,
    kBackBuffer,
    kOffscreenSurface,
    kClipper,
    kDeviceContext,
    kLock,
    // sound
    kSoundDevice,
    kSoundCooperativeLevel,
    kSpeakerConfig,
    kPrimarySoundBuffer,
    kPrimarySoundFormat,
    kSoundBuffer,
    kSoundBufferLost,  // a buffer's lock reports it lost (once per restore)
    kSoundLock,
    // music
    kMusicSystem,
    kMusicPerformance,
    kMusicInit,
    kMusicLoader,
    kCurrentDirectory,
    kMusicPort,
    kMusicNotifications,
    kMusicLoad,
    kMusicMidiMode,
    kMusicDownload,
    kMusicLength,
    kMusicUnload,
    kMusicStop,
    kMusicCloseDown,
    // files
    kFileCreate,  // no new file can be made, so none saved (existing files read as before)
    kCount
};

// The call fails from now on (or works again).
void SetFailure(Failure failure, bool fail);
// The call works successes more times, then fails from then on.
void SetFailureAfter(Failure failure, int32_t successes);
void ClearFailures();
// Counts one call: true when it is to fail. Used by the platform itself.
bool ShouldFail(Failure failure);

}  // namespace platform::faults
