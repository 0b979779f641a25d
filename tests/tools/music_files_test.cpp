// The four tunes: standard MIDI files the music layer can load, each with
// its own tempo and General MIDI instruments, drums on channel 10, lasting
// 30 to 90 seconds and ending with an end-of-track event so that the
// playlist moves on. They are rendered through the synthesiser the game
// plays them with, to the end.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/assets/generator.h"
#include "tools/assets/midi_writer.h"
#include "tools/assets/music_composer.h"

namespace {

// What a standard MIDI file says about itself, read strictly.
struct MidiSummary {
    // Set only at the very end of Parse, so after a failure the other fields may be half filled
    // and only error is meaningful.
    bool valid = false;
    std::string error;
    uint16_t format = 0;
    uint16_t tracks = 0;
    uint16_t division = 0;
    double seconds = 0;
    std::set<uint32_t> tempos;  // microseconds per quarter
    // Stored as channel * 128 + program: program 33 on channel 2 becomes 289, so the same
    // instrument on another channel is a different entry.
    std::set<int32_t> programs;
    std::set<int32_t> channels;  // channels that sound notes
    int32_t unmatchedNotes = 0;
    bool sysex = false;
};

// Big-endian read of n bytes, at most 4 so that the result can hold them. The caller must already
// have checked that at + n lies within the buffer.
uint32_t Be(const std::vector<uint8_t>& b, size_t at, int32_t n) {
    uint32_t v = 0;
    for (int32_t i = 0; i < n; ++i) v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

// One cursor, at, moves through the header and then track by track; the first broken rule ends the
// walk with a reason in error. Times can be worked out only after all tracks are read, because a
// tempo change in one track governs the others too.
MidiSummary Parse(const std::vector<uint8_t>& b) {
    MidiSummary s;
    auto fail = [&](const std::string& why) {
        s.error = why;
        return s;
    };
    if (b.size() < 14 || Be(b, 0, 4) != 0x4D546864 || Be(b, 4, 4) != 6) return fail("no MThd header");
    s.format = static_cast<uint16_t>(Be(b, 8, 2));
    s.tracks = static_cast<uint16_t>(Be(b, 10, 2));
    s.division = static_cast<uint16_t>(Be(b, 12, 2));
    // A set top bit means the division counts SMPTE frames, not ticks per quarter. Zero has to go
    // as well, since the seconds are divided by this value.
    if (s.division == 0 || (s.division & 0x8000) != 0) return fail("not a ticks-per-quarter division");
    std::vector<std::pair<uint32_t, uint32_t>> tempoMap;  // tick, tempo
    uint32_t lastTick = 0;
    size_t at = 14;
    for (uint16_t t = 0; t < s.tracks; ++t) {
        if (at + 8 > b.size() || Be(b, at, 4) != 0x4D54726B) return fail("track " + std::to_string(t) + " missing");
        const size_t end = at + 8 + Be(b, at + 4, 4);
        if (end > b.size()) return fail("track " + std::to_string(t) + " runs past the file");
        at += 8;
        uint32_t tick = 0;
        // Zero can stand for "no status yet" because a real status byte has its top bit set.
        uint8_t running = 0;
        bool ended = false;
        // Note-ons minus note-offs per channel and key. It starts afresh for each track, so a note
        // must be ended in the track that began it.
        std::map<int32_t, int32_t> open;
        while (at < end) {
            if (ended) return fail("events after end of track");
            uint32_t delta = 0;
            // A delta holds seven bits per byte, high bits first, with the top bit set on all but
            // the last. 0x81 0x00 gives 1 << 7 | 0 = 128. A fifth byte is refused, as the format
            // allows four.
            for (int32_t i = 0;; ++i) {
                if (at >= end || i == 4) return fail("bad delta time");
                const uint8_t v = b[at++];
                delta = delta << 7 | (v & 0x7F);
                if ((v & 0x80) == 0) break;
            }
            tick += delta;
            if (at >= end) return fail("event cut short");
            uint8_t status = b[at];
            if (status & 0x80) {
                ++at;
            } else {
                if (running == 0) return fail("running status without a status");
                status = running;
            }
            if (status == 0xFF) {
                if (at + 2 > end) return fail("meta cut short");
                const uint8_t type = b[at++];
                const uint32_t length = b[at++];
                if (at + length > end) return fail("meta runs past its track");
                if (type == 0x51 && length == 3) tempoMap.push_back({tick, Be(b, at, 3)});
                if (type == 0x2F) ended = true;
                at += length;
                // A meta event cancels running status, so the next channel event must bring its
                // own status byte.
                running = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                s.sysex = true;
                return fail("system-exclusive message");
            } else {
                running = status;
                const int32_t kind = status & 0xF0;
                const int32_t channel = status & 0x0F;
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                const size_t size = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                if (at + size > end) return fail("channel event cut short");
                if (kind == 0xC0) s.programs.insert(channel * 128 + b[at]);
                const int32_t key = channel * 128 + b[at];
                // A note-on with velocity 0 counts as a note-off, so it must neither open a note
                // nor mark the channel as sounding.
                if (kind == 0x90 && b[at + 1] > 0) {
                    ++open[key];
                    s.channels.insert(channel);
                } else if (kind == 0x80 || (kind == 0x90 && b[at + 1] == 0)) {
                    --open[key];
                }
                at += size;
            }
        }
        if (!ended) return fail("track " + std::to_string(t) + " has no end-of-track event");
        // Absolute values keep a surplus note-off on one key from cancelling a note left hanging
        // on another.
        for (const auto& [key, count] : open) s.unmatchedNotes += count < 0 ? -count : count;
        // Tracks play side by side from tick 0, so the piece lasts as long as its longest track.
        lastTick = std::max(lastTick, tick);
    }
    if (at != b.size()) return fail("bytes after the last track");
    // Tempo events may come from several tracks. In tick order, the unsigned tick - from below
    // cannot wrap.
    std::sort(tempoMap.begin(), tempoMap.end());
    // The standard's default of 120 beats per minute, in force until the first tempo event.
    uint32_t tempo = 500000;
    uint32_t from = 0;
    for (const auto& [tick, value] : tempoMap) {
        // Ticks times microseconds per quarter, divided by ticks per quarter: 960 ticks at tempo
        // 500000 and division 480 last 1 second.
        s.seconds += static_cast<double>(tick - from) * tempo / s.division / 1e6;
        from = tick;
        tempo = value;
        s.tempos.insert(value);
    }
    // The stretch after the last tempo change. lastTick is never before from, because every tempo
    // event lies within a track that lastTick covers.
    s.seconds += static_cast<double>(lastTick - from) * tempo / s.division / 1e6;
    s.valid = true;
    return s;
}

TEST(MidiWriterTest, EncodesDeltasAndOrdersNoteOffsBeforeNoteOnsAtOneTick) {
    assets::MidiTrack t("t");
    t.Note(0, 0, 60, 100, 128);     // ends at 128: a two-byte delta
    t.Note(128, 0, 60, 90, 16384);  // same key restruck as the first ends: three-byte delta
    // 128 and 16384 are the smallest deltas needing two and three bytes (81 00 and 81 80 00). The
    // off at 128 must precede the on at the same tick, or it would cut the restruck note. The
    // declared length of 28 counts the bytes after the eight-byte chunk header.
    const std::vector<uint8_t> bytes = t.Encode(0);
    // Header, name meta (FF 03 01 't'), then the notes.
    const std::vector<uint8_t> expected = {'M', 'T',  'r',  'k',  0,    0,    0,    28,   0x00, 0xFF, 0x03, 0x01,
                                           't', 0x00, 0x90, 60,   100,  0x81, 0x00, 0x80, 60,   0,    0x00, 0x90,
                                           60,  90,   0x81, 0x80, 0x00, 0x80, 60,   0,    0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(bytes, expected);
}

TEST(MusicFilesTest, FourDistinctStandardMidiFilesOfHalfAMinuteToNinetySeconds) {
    std::set<uint32_t> tempos;
    std::set<std::set<int32_t>> instrumentSets;
    ASSERT_EQ(assets::Pieces().size(), 4u);
    const char* names[4] = {"MUSIC3.mid", "MUSIC4.mid", "MUSIC1.mid", "MUSIC5.mid"};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(assets::Pieces()[static_cast<size_t>(i)].fileName, names[i]);
        const MidiSummary s = Parse(assets::ComposePiece(i));
        ASSERT_TRUE(s.valid) << names[i] << ": " << s.error;
        EXPECT_EQ(s.format, 1) << names[i];
        EXPECT_GE(s.tracks, 2) << names[i];
        EXPECT_FALSE(s.sysex) << names[i];
        EXPECT_EQ(s.unmatchedNotes, 0) << names[i];
        EXPECT_GE(s.seconds, 30.0) << names[i];
        EXPECT_LE(s.seconds, 90.0) << names[i];
        EXPECT_TRUE(s.channels.count(9)) << names[i] << " has no drums on channel 10";
        // Repeated events of the same value still count as one tempo. This must be an assertion
        // that stops the test, because the next line dereferences begin().
        ASSERT_EQ(s.tempos.size(), 1u) << names[i];
        tempos.insert(*s.tempos.begin());
        instrumentSets.insert(s.programs);
    }
    // Sets drop duplicates, so a size of 4 proves that no two pieces share a tempo, and likewise
    // for the instruments below.
    EXPECT_EQ(tempos.size(), 4u);
    EXPECT_EQ(instrumentSets.size(), 4u);
}

// Renders a file offline, as fast as the machine allows, until the player
// reports its end. Returns the seconds of sound made and the peak sample.
bool RenderToEnd(const std::string& soundFont, const std::string& file, double* seconds, int32_t* peak) {
    constexpr double kRate = 22050;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    // The player's clock follows the samples rendered rather than the system timer, which lets the
    // loop run faster than real time and still keep the right tempo.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    bool ok = fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED;
    fluid_player_t* player = new_fluid_player(synth);
    ok = ok && fluid_player_add(player, file.c_str()) == FLUID_OK && fluid_player_play(player) == FLUID_OK;
    std::vector<int16_t> block(2 * 1024);
    int64_t frames = 0;
    *peak = 0;
    // The frame limit stops a file that never ends after 200 seconds of sound. The frames == 0
    // case makes sure one block is rendered before the tick counts are compared.
    while (ok && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 200 * 22050 &&
           (frames == 0 || fluid_player_get_current_tick(player) < fluid_player_get_total_ticks(player))) {
        // Left and right go into the same buffer at offsets 0 and 1 with a step of 2, giving
        // interleaved stereo.
        fluid_synth_write_s16(synth, 1024, block.data(), 0, 2, block.data(), 1, 2);
        for (int16_t v : block) *peak = std::max<int32_t>(*peak, std::abs(static_cast<int32_t>(v)));
        frames += 1024;
    }
    // Tells a real end from the frame limit or an early stop, both of which leave ticks unplayed.
    ok = ok && fluid_player_get_current_tick(player) >= fluid_player_get_total_ticks(player);
    *seconds = static_cast<double>(frames) / kRate;
    // Reached on failure too, since errors only clear ok. The player uses the synth and the synth
    // uses the settings, so they go in reverse order of creation.
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}

TEST(MusicFilesTest, EachFilePlaysThroughTheSynthesiserToItsEnd) {
    const std::string soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!std::filesystem::exists(soundFont)) GTEST_SKIP() << "no General MIDI sound font installed";
    zuvo::testing::ScopedTempDir temp;
    ASSERT_TRUE(assets::GenerateMusic(temp.path()));
    for (int32_t i = 0; i < 4; ++i) {
        const std::string name = assets::Pieces()[static_cast<size_t>(i)].fileName;
        const MidiSummary s = Parse(assets::ComposePiece(i));
        double seconds = 0;
        int32_t peak = 0;
        ASSERT_TRUE(RenderToEnd(soundFont, temp.path() + "/" + name, &seconds, &peak)) << name;
        // Sound is made in blocks of 1024 frames, about 0.05 seconds each, so the rendered length
        // can only come near the parsed one.
        EXPECT_NEAR(seconds, s.seconds, 0.5) << name;
        EXPECT_GT(peak, 2000) << name << " is silent";
    }
}

}  // namespace
