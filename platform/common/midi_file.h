#pragma once
// A check of a standard MIDI file's structure, its length in ticks and the
// instruments it chooses.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// True when data is a standard MIDI file whose header and track chunks all
// lie inside it; *ticks is then the longest track's length in ticks.
bool ReadMidiLength(const uint8_t* data, size_t size, int32_t* ticks);

// A program change: the bank that controller 0 last chose on its channel
// earlier in the same track (0 before any), and the program.
struct MidiProgramChange {
    uint8_t bank = 0;
    uint8_t program = 0;
    bool operator==(const MidiProgramChange&) const = default;
};

// What the file does on one channel: its distinct program changes in the
// order the tracks give them, every bank controller 0 chooses on it, and the
// keys it starts notes on. oneTrack: its notes, program changes and bank
// choices all lie in one track; programFirst: the first of them is a program
// change.
struct MidiChannelUse {
    std::vector<MidiProgramChange> programs;
    std::vector<uint8_t> banks;
    std::bitset<128> keys;
    bool oneTrack = true;
    bool programFirst = false;
};

// Each channel's use; false, as ReadMidiLength, for a file that is not a
// whole standard MIDI file.
bool ReadMidiChannelUse(const uint8_t* data, size_t size, std::array<MidiChannelUse, 16>* channels);

}  // namespace platform
