#pragma once
// The effects the game flow plays: the menu sounds and each player's hit
// sounds, by their place in the effect buffers.
#include <cstdint>

#include "game/step_cues.h"
#include "media/sound_effects.h"

namespace zuvo {

enum SoundCue : int32_t {
    kCueDecide = kSoundDecide,
    kCueSelect = kSoundSelect,
    kCueAhhh = kSoundAhhh,
};

inline void PlayCue(SoundCue cue) { PlayEffect(gDevices.soundBuffers[cue]); }

// A hit cue's sound, from its side's own buffers; codes without a sound (0,
// negative, above 10) play nothing.
inline void PlayHitCue(const HitCue& cue) {
    const PlayerSoundSet& set = cue.side == 0 ? kLeftPlayerSounds : kRightPlayerSounds;
    const int32_t entry = set.EntryForHit(cue.code);
    if (entry >= 0 && entry < kSoundBufferCount) PlayEffect(gDevices.soundBuffers[entry]);
}

}  // namespace zuvo
