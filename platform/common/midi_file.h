#pragma once
// A check of a standard MIDI file's structure, and its length in ticks.
#include <cstddef>
#include <cstdint>

namespace platform {

// True when data is a standard MIDI file whose header and track chunks all
// lie inside it; *ticks is then the longest track's length in ticks.
bool ReadMidiLength(const uint8_t* data, size_t size, int32_t* ticks);

}  // namespace platform
