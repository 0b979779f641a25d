/*
 * Collects MIDI events in any order and encodes them as a Standard MIDI File. The track methods
 * append events with absolute ticks; encoding sorts a copy, turns ticks into delta times and wraps
 * the bytes in a chunk. The file encoder then puts a header before the chunks, giving every track
 * the same end tick.
 */
#include "tools/assets/midi_writer.h"

#include <algorithm>

namespace assets {

namespace {

// Seven bits a byte, collected lowest first and written in reverse, with the top bit set on all
// but the last: 200 becomes 81 48 hex. Five bytes hold any 32-bit value.
void PutVariable(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int32_t n = 0;
    bytes[n++] = static_cast<uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) bytes[n++] = static_cast<uint8_t>(0x80 | (value & 0x7F));
    while (n > 0) out.push_back(bytes[--n]);
}

void PutBe(std::vector<uint8_t>& out, uint32_t value, int32_t bytes) {
    for (int32_t s = (bytes - 1) * 8; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(value >> s));
}

}  // namespace

MidiTrack::MidiTrack(const std::string& name) {
    std::vector<uint8_t> meta = {0xFF, 0x03};
    PutVariable(meta, static_cast<uint32_t>(name.size()));
    meta.insert(meta.end(), name.begin(), name.end());
    Add(0, 0, meta);
}

void MidiTrack::Add(uint32_t tick, int32_t order, std::vector<uint8_t> bytes) {
    // The sequence number keeps call order among equal events, which std::sort alone does not
    // promise.
    events_.push_back({tick, order, static_cast<uint32_t>(events_.size()), std::move(bytes)});
}

void MidiTrack::Program(uint32_t tick, uint8_t channel, uint8_t program) {
    Add(tick, 0, {static_cast<uint8_t>(0xC0 | (channel & 0x0F)), static_cast<uint8_t>(program & 0x7F)});
}

void MidiTrack::Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value) {
    Add(tick, 0,
        {static_cast<uint8_t>(0xB0 | (channel & 0x0F)), static_cast<uint8_t>(controller & 0x7F),
         static_cast<uint8_t>(value & 0x7F)});
}

void MidiTrack::Note(uint32_t tick, uint8_t channel, uint8_t key, uint8_t velocity, uint32_t length) {
    if (length == 0 || velocity == 0) return;
    const uint8_t k = static_cast<uint8_t>(key & 0x7F);
    Add(tick, 2, {static_cast<uint8_t>(0x90 | (channel & 0x0F)), k, static_cast<uint8_t>(velocity & 0x7F)});
    // Order 1 puts a note-off before a note-on (2) at the same tick, so a key repeated without a
    // gap is not cut off at once.
    Add(tick + length, 1, {static_cast<uint8_t>(0x80 | (channel & 0x0F)), k, 0});
}

void MidiTrack::Tempo(uint32_t tick, uint32_t us) {
    // Three bytes, high first: 500000 microseconds a quarter note is 07 A1 20 hex, or 120 beats a
    // minute.
    Add(tick, 0,
        {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)});
}

void MidiTrack::TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower) {
    Add(tick, 0, {0xFF, 0x58, 0x04, numerator, denominatorPower, 24, 8});
}

std::vector<uint8_t> MidiTrack::Encode(uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event& e : sorted) {
        PutVariable(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // An end tick before the last event gives a delta of 0, so no event is cut.
    PutVariable(body, endTick > now ? endTick - now : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> out = {'M', 'T', 'r', 'k'};
    // The length counts the body only, so the body must be complete first.
    PutBe(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, uint16_t ticksPerQuarter, uint32_t endTick) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    PutBe(out, 6, 4);
    // Format 1: the tracks play together.
    PutBe(out, 1, 2);
    PutBe(out, static_cast<uint32_t>(tracks.size()), 2);
    PutBe(out, ticksPerQuarter, 2);
    for (const MidiTrack& t : tracks) {
        const std::vector<uint8_t> chunk = t.Encode(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace assets
