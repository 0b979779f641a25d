/*
 * Steps through a standard MIDI file held in memory, checking each length against the bytes that
 * remain before moving on, so one pass both validates the file and gathers facts from it. WalkFile
 * checks the header and goes from track chunk to track chunk; WalkTrack decodes each body and
 * reports its channel messages through a callback. ReadMidiLength passes empty callbacks and keeps
 * only the longest track's ticks, while ReadMidiChannelUse passes ones that collect programs,
 * banks and keys for each channel. No state outlives a call.
 */
#include "common/midi_file.h"

#include <algorithm>

namespace platform {
namespace {

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// A variable-length quantity; false when it runs past end or over 4 bytes.
bool ReadVarLen(const uint8_t*& p, const uint8_t* end, uint32_t* value) {
    // Each byte adds seven bits, highest first, and a set top bit means another follows: 0x81 0x48
    // gives 1, then 1 * 128 + 72 = 200.
    uint32_t v = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (p >= end) return false;
        const uint8_t b = *p++;
        v = (v << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) {
            *value = v;
            return true;
        }
    }
    return false;
}

// Walks a track's events up to its end, calling onEvent(status, data) with
// each channel message's status byte and first data byte; the sum of the
// delta times goes to *ticks. False for a damaged track.
template <typename OnEvent>
bool WalkTrack(const uint8_t* p, const uint8_t* end, int64_t* ticks, OnEvent onEvent) {
    int64_t total = 0;
    uint8_t running = 0;
    while (p < end) {
        uint32_t delta = 0;
        if (!ReadVarLen(p, end, &delta)) return false;
        total += delta;
        if (p >= end) return false;
        uint8_t status = *p;
        // A byte below 0x80 is already the first data byte of a message that reuses the last
        // channel status, so p stays on it. Before any channel message there is no status to reuse
        // and the track is damaged.
        if (status >= 0x80) {
            ++p;
        } else {
            if (running == 0) return false;
            status = running;
        }
        if (status == 0xFF) {  // meta event
            if (p >= end) return false;
            const uint8_t type = *p++;
            uint32_t len = 0;
            if (!ReadVarLen(p, end, &len) || len > static_cast<size_t>(end - p)) return false;
            p += len;
            // Bytes after this event are ignored, as WalkFile moves on by the chunk's length. A
            // track without it also passes if its last event ends exactly at the chunk's end.
            if (type == 0x2F) break;                    // end of track
        } else if (status == 0xF0 || status == 0xF7) {  // system exclusive
            uint32_t len = 0;
            if (!ReadVarLen(p, end, &len) || len > static_cast<size_t>(end - p)) return false;
            p += len;
        } else if (status >= 0xF0) {
            return false;
        } else {
            running = status;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel messages two: 0xC5 takes one, 0x93 two.
            const int32_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            if (end - p < dataBytes) return false;
            onEvent(status, p);
            p += dataBytes;
        }
    }
    *ticks = total;
    return true;
}

// Walks every track of a standard MIDI file whose chunks all lie inside it;
// onTrack() before each track's events. The longest track's length goes
// to *ticks.
template <typename OnTrack, typename OnEvent>
bool WalkFile(const uint8_t* data, size_t size, int64_t* ticks, OnTrack onTrack, OnEvent onEvent) {
    if (data == nullptr || size < 14 || Be32(data) != 0x4D546864 /* MThd */) return false;
    const uint32_t headerLength = Be32(data + 4);
    // size is at least 14 here, so size - 8 cannot wrap. A header longer than 6 bytes is accepted
    // and its extra bytes skipped.
    if (headerLength < 6 || headerLength > size - 8) return false;
    const uint16_t tracks = Be16(data + 10);
    const uint16_t division = Be16(data + 12);
    if (tracks == 0 || division == 0) return false;
    size_t pos = 8 + headerLength;
    int64_t longest = 0;
    for (uint16_t t = 0; t < tracks; ++t) {
        // pos never passes size, so the subtraction cannot wrap; this test must come before the
        // one below, which takes 8 more away.
        if (size - pos < 8) return false;
        const uint32_t length = Be32(data + pos + 4);
        if (Be32(data + pos) != 0x4D54726B /* MTrk */ || length > size - pos - 8) return false;
        int64_t trackTicks = 0;
        onTrack();
        if (!WalkTrack(data + pos + 8, data + pos + 8 + length, &trackTicks, onEvent)) return false;
        // The maximum, not the sum: tracks of 480 and 960 ticks give 960.
        longest = std::max(longest, trackTicks);
        pos += 8 + length;
    }
    *ticks = longest;
    return true;
}

}  // namespace

bool ReadMidiLength(const uint8_t* data, size_t size, int32_t* ticks) {
    int64_t longest = 0;
    if (!WalkFile(
            data, size, &longest, [] {}, [](uint8_t, const uint8_t*) {}))
        return false;
    // The sum is kept in 64 bits and capped here, so a huge length becomes the largest int32_t
    // instead of turning negative.
    if (ticks != nullptr) *ticks = static_cast<int32_t>(std::min<int64_t>(longest, 0x7FFFFFFF));
    return true;
}

bool ReadMidiChannelUse(const uint8_t* data, size_t size, std::array<MidiChannelUse, 16>* channels) {
    if (channels == nullptr) return false;
    // Old contents are cleared before the walk; if it then fails, the array holds what was
    // gathered up to the damage.
    for (MidiChannelUse& c : *channels) c = MidiChannelUse{};
    uint8_t bank[16] = {};
    int32_t track = -1;
    int32_t firstTrack[16];
    std::fill(std::begin(firstTrack), std::end(firstTrack), -1);
    int64_t longest = 0;
    return WalkFile(
        data, size, &longest,
        [&] {
            ++track;
            // A bank chosen in one track does not carry over into the next.
            std::fill(std::begin(bank), std::end(bank), uint8_t{0});
        },
        [&](uint8_t status, const uint8_t* p) {
            const uint8_t channel = status & 0x0F;
            MidiChannelUse& use = (*channels)[channel];
            const uint8_t kind = status & 0xF0;
            // A note-on with velocity 0 is a note-off in MIDI, so it adds no key.
            const bool starts = kind == 0x90 && (p[1] & 0x7F) != 0;
            const bool selectsBank = kind == 0xB0 && p[0] == 0;
            if (!starts && !selectsBank && kind != 0xC0) return;
            // -1 means nothing counted has been met on this channel yet, so this message alone
            // settles programFirst.
            if (firstTrack[channel] < 0) {
                firstTrack[channel] = track;
                use.programFirst = kind == 0xC0;
            } else if (firstTrack[channel] != track) {
                use.oneTrack = false;
            }
            if (starts) {
                use.keys.set(p[0] & 0x7F);
            } else if (selectsBank) {
                bank[channel] = p[1] & 0x7F;
                if (std::find(use.banks.begin(), use.banks.end(), bank[channel]) == use.banks.end())
                    use.banks.push_back(bank[channel]);
            } else {
                const MidiProgramChange change{bank[channel], static_cast<uint8_t>(p[0] & 0x7F)};
                if (std::find(use.programs.begin(), use.programs.end(), change) == use.programs.end())
                    use.programs.push_back(change);
            }
        });
}

}  // namespace platform
