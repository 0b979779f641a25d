#pragma once
// The hit sounds a fight step asks for, in the order it raised them. The
// step plays nothing itself; the frame plays these right after it.
#include <cstdint>

#include "fighters/fighter.h"

namespace zuvo {

struct HitCue {
    int32_t side;  // 0 the left player's sounds, 1 the right player's
    int32_t code;  // HitCode
};

struct StepCues {
    // Each fighter's step, then the resolution's code for each player.
    static constexpr int32_t kMaxCues = 4;
    int32_t count;
    HitCue cues[kMaxCues];

    // A code of 0 is no event and raises nothing.
    void Raise(int32_t side, int32_t code) {
        if (code != kHitCodeNone && count < kMaxCues) cues[count++] = HitCue{side, code};
    }
};

}  // namespace zuvo
