#pragma once
// A checksum of the whole game state: both fighters, the game context and
// the random generator, so that a recorded run can be replayed and compared
// frame by frame. Fields are hashed one by one, never as raw bytes, so
// padding never counts; the frame timer's clock readings are left out
// because the wall clock only paces frames.
#include <cstdint>

#include "fighters/fighter.h"
#include "game/game_context.h"

namespace zuvo {

struct StateHash {
    uint64_t value = 14695981039346656037ull;
    void Add(int64_t v);
};

void HashFighter(StateHash& h, const Fighter& f);
void HashContext(StateHash& h, const GameContext& gc);

// The two static fighters, the context and the generator.
uint64_t GameStateChecksum(const GameContext& gc);

}  // namespace zuvo
