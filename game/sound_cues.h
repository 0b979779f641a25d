#pragma once
// The effects the game flow plays: the menu sounds and each player's hit
// sounds, by their place in the effect buffers.
#include <cstdint>

#include "media/sound_effects.h"

namespace zuvo {

enum SoundCue : int32_t {
    kCueDecide = kSoundDecide,
    kCueSelect = kSoundSelect,
    kCueAhhh = kSoundAhhh,
};

inline void PlayCue(SoundCue cue) { PlayEffect(gDevices.soundBuffers[cue]); }

// side 0 the left player's own buffers, 1 the right's; codes without a sound
// (0, negative, above 10) play nothing.
inline void PlayHitCue(int32_t side, int32_t code) {
    const PlayerSoundSet& set = side == 0 ? kLeftPlayerSounds : kRightPlayerSounds;
    const int32_t entry = set.EntryForHit(code);
    if (entry >= 0 && entry < kSoundBufferCount) PlayEffect(gDevices.soundBuffers[entry]);
}

}  // namespace zuvo
