#pragma once
// The game's random generator: a linear congruential generator seeded with
// 1 and never reseeded, so every run draws the same sequence. The game's one
// instance is the match record's; whatever draws is handed it, so the draws
// keep their order within a frame and a fighter-only program needs no game
// to own one.
#include <cstdint>

namespace zuvo {

struct RandomGenerator {
    uint32_t seed = 1;
    // One draw, 0 to 32767.
    int32_t Next() {
        seed = seed * 22695477u + 1u;
        return static_cast<int32_t>((seed >> 16) & 0x7FFFu);
    }
};

}  // namespace zuvo
