#pragma once
// Standard MIDI files (format 1): tracks of timed channel and meta events,
// each track closed with an end-of-track event.
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

class MidiTrack {
public:
    explicit MidiTrack(const std::string& name);

    // channel 0-15 (9 is the General MIDI drum channel).
    void Program(uint32_t tick, uint8_t channel, uint8_t program);
    void Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value);
    void Note(uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t length);
    void Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
    void TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower);

    // The track chunk, its end-of-track event at endTick (or after the last
    // event, if that is later).
    std::vector<uint8_t> Encode(uint32_t endTick) const;

private:
    struct Event {
        uint32_t tick;
        int32_t order;  // at one tick: meta and set-up first, then note-offs, then note-ons
        uint32_t sequence;
        std::vector<uint8_t> bytes;
    };
    void Add(uint32_t tick, int32_t order, std::vector<uint8_t> bytes);

    std::vector<Event> events_;
};

// The whole file: header "MThd" (format 1, the tracks, ticks per quarter)
// and the track chunks.
std::vector<uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, uint16_t ticksPerQuarter, uint32_t endTick);

}  // namespace assets
