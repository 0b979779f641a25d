#pragma once
// The game's one random generator: a linear congruential generator seeded
// with 1 and never reseeded, so every run draws the same sequence. Every
// caller shares the one instance, in call order: the match record's. The
// fighters only name it; the program links its definition
// (game/match_record.cpp, library match_record).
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

extern RandomGenerator& gRandom;

inline int32_t Rand() { return gRandom.Next(); }

}  // namespace zuvo
