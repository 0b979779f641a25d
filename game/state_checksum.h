#pragma once
// A checksum of the whole match record: both fighters, the game context and
// the random generator, so that a recorded run can be replayed and compared
// frame by frame. Fields are hashed one by one in the order of the records'
// field lists, never as raw bytes, so padding never counts; clock readings
// are left out because the wall clock only paces frames.
#include <cstdint>

#include "game/match_record.h"

namespace zuvo {

struct StateHash {
    uint64_t value = 14695981039346656037ull;
    void Add(int64_t v);
};

uint64_t GameStateChecksum(const MatchRecord& match);

}  // namespace zuvo
