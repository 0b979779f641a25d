/*
 * Composes a fixed table of pieces by rule and writes each as a MIDI file. GenerateMusic walks
 * Pieces, which is copied from the same Styles table that ComposePiece indexes, so an index means
 * the same piece in both. ComposePiece turns one Style into a conductor track and four parts,
 * which share its progression, bar count and tick grid and so stay in step. Chance enters in
 * Melody, from a generator seeded by the style, so a piece comes out the same on every run.
 */
#include "tools/assets/music_composer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/assets/generator.h"
#include "tools/assets/midi_writer.h"

namespace assets {

namespace {

// 480 ticks make an eighth 240, a bar 1920 and half an eighth 120, so every division in the parts
// is exact.
constexpr uint16_t kTicksPerQuarter = 480;
constexpr uint32_t kEighth = kTicksPerQuarter / 2;
constexpr uint32_t kBar = kTicksPerQuarter * 4;
constexpr uint8_t kDrums = 9;

// A new value would get fast rhythms and held chords from the fallbacks in Rhythms and Harmony,
// but no bass line, and just crashes and fills from Drums.
enum class Groove { kAnthem, kDrive, kPulse, kGentle };

struct Style {
    PieceInfo info;
    int32_t tonic;  // MIDI key of the tonic, lead octave
    bool minor;
    // Must not be empty: the parts take the bar number modulo its size, so 8 chords go round three
    // times in 24 bars.
    std::vector<int32_t> progression;  // scale degree of each bar's chord
    uint8_t leadProgram;
    uint8_t harmonyProgram;
    uint8_t bassProgram;
    Groove groove;
    uint32_t seed;
};

const std::vector<Style>& Styles() {
    // General MIDI programs, counted from 0.
    static const std::vector<Style> styles = {
        {{"MUSIC3.mid", "title: broad and heroic", 112, 24},
         62,
         true,
         {0, 5, 2, 6, 0, 5, 3, 4},
         61,
         48,
         33,
         Groove::kAnthem,
         3},
        {{"MUSIC4.mid", "fight: fast and hard", 152, 32},
         64,
         true,
         {0, 0, 6, 5, 0, 3, 6, 4},
         30,
         29,
         34,
         Groove::kDrive,
         4},
        {{"MUSIC1.mid", "fight: tense synth chase", 138, 32},
         57,
         true,
         {0, 5, 3, 4, 0, 5, 6, 4},
         81,
         50,
         38,
         Groove::kPulse,
         1},
        {{"MUSIC5.mid", "ending: warm and calm", 80, 16},
         60,
         false,
         {0, 4, 5, 3, 0, 4, 3, 4},
         73,
         0,
         32,
         Groove::kGentle,
         5},
    };
    return styles;
}

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // Gives 0 to n - 1; n must not be 0. The upper 16 bits are taken because the low bits of such
    // a generator repeat in short cycles.
    uint32_t Next(uint32_t n) {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) % n;
    }

private:
    uint32_t state_;
};

// Degree 0 is the tonic and 7 the octave above. Negative degrees must round the octave down, where
// plain division rounds towards zero: in minor with tonic 62, degree -1 gives octave -1, step 6
// and key 62 - 12 + 10 = 60.
int32_t ScaleKey(const Style& s, int32_t degree) {
    static const int32_t kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    static const int32_t kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    const int32_t* scale = s.minor ? kMinor : kMajor;
    const int32_t octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int32_t step = degree - octave * 7;
    return s.tonic + 12 * octave + scale[step];
}

// Compares within one octave; adding 7 keeps a negative remainder in range. Degree 0 over chord 5
// gives -5, then 2, the chord's third.
bool IsChordTone(int32_t degree, int32_t chordRoot) {
    const int32_t d = ((degree - chordRoot) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// Rhythms of one bar in eighths.
const std::vector<std::vector<int32_t>>& Rhythms(Groove g) {
    // Each row must add up to 8, or the melody would leave a gap or run into the next bar.
    static const std::vector<std::vector<int32_t>> slow = {{4, 2, 2}, {2, 2, 4}, {3, 1, 4}, {8}, {2, 2, 2, 2}};
    static const std::vector<std::vector<int32_t>> fast = {
        {1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 2}, {3, 3, 2}, {1, 1, 1, 1, 4}, {2, 2, 1, 1, 2}};
    return g == Groove::kAnthem || g == Groove::kGentle ? slow : fast;
}

void Melody(MidiTrack& t, const Style& s, Random& rng) {
    const auto& rhythms = Rhythms(s.groove);
    // A two-bar motif, repeated with variation over the progression.
    const uint32_t motif[2] = {rng.Next(static_cast<uint32_t>(rhythms.size())),
                               rng.Next(static_cast<uint32_t>(rhythms.size()))};
    int32_t degree = 4;
    for (uint32_t bar = 0; bar < s.info.bars; ++bar) {
        const int32_t chord = s.progression[bar % s.progression.size()];
        const uint32_t tick0 = bar * kBar;
        if (bar + 1 == s.info.bars) {
            // The last bar settles on the tonic so the loop joins smoothly.
            t.Note(tick0, 0, static_cast<uint8_t>(ScaleKey(s, 7)), 96, kBar - kEighth);
            break;
        }
        // In bars 4 to 7 of each eight, the odd bars take the rhythm after motif[1], wrapping at
        // the end of the list; the even bars keep motif[0].
        const bool answer = (bar / 4) % 2 == 1;
        const std::vector<int32_t>& rhythm = answer && bar % 2 == 1 ? rhythms[(motif[1] + 1) % rhythms.size()]
                                                                    : rhythms[motif[bar % 2]];
        uint32_t at = 0;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            // at counts eighths, so beats one and three are strong. In the rhythm 3, 3, 2 the
            // notes start at 0, 3 and 6, and just the first is strong.
            const bool strong = at % 4 == 0;
            if (strong) {
                // Settle on the nearest chord tone.
                int32_t best = degree;
                // Up is tried before down: degree 1 over chord 0 goes to 2, not 0.
                for (int32_t d = 0; d <= 3; ++d) {
                    if (IsChordTone(degree + d, chord)) {
                        best = degree + d;
                        break;
                    }
                    if (IsChordTone(degree - d, chord)) {
                        best = degree - d;
                        break;
                    }
                }
                degree = best;
            } else {
                degree += rng.Next(3) == 0 ? -2 : (rng.Next(2) == 0 ? 1 : -1);
            }
            // Turns the line back at its edges, keeping it within 0 to 11: -2 becomes 0 and 12
            // becomes 9.
            if (degree < 0) degree += 2;
            if (degree > 11) degree -= 3;
            const uint32_t length = static_cast<uint32_t>(rhythm[i]) * kEighth;
            const bool rest = !strong && rng.Next(7) == 0;
            // A rest still moves degree and at, so the rhythm stays aligned.
            if (!rest) {
                const uint8_t velocity = static_cast<uint8_t>(strong ? 100 : 84);
                // Ending 20 ticks early lets a repeated key be released before it is struck again.
                t.Note(tick0 + at * kEighth, 0, static_cast<uint8_t>(ScaleKey(s, degree)), velocity, length - 20);
            }
            at += static_cast<uint32_t>(rhythm[i]);
        }
    }
}

void Harmony(MidiTrack& t, const Style& s) {
    for (uint32_t bar = 0; bar < s.info.bars; ++bar) {
        const int32_t chord = s.progression[bar % s.progression.size()];
        const uint32_t tick0 = bar * kBar;
        const int32_t root = chord - 7;  // an octave under the lead
        switch (s.groove) {
            case Groove::kDrive:
                // Power chords struck on the eighths.
                for (uint32_t e = 0; e < 8; ++e) {
                    const uint8_t v = static_cast<uint8_t>(e % 2 == 0 ? 92 : 70);
                    // The pair is always 7 semitones apart, a perfect fifth whatever the scale:
                    // with tonic 64 and chord 0, ScaleKey gives 52 and the keys are 40 and 47.
                    t.Note(tick0 + e * kEighth, 1, static_cast<uint8_t>(ScaleKey(s, root) - 12), v, kEighth - 30);
                    t.Note(tick0 + e * kEighth, 1, static_cast<uint8_t>(ScaleKey(s, root) - 5), v, kEighth - 30);
                }
                break;
            case Groove::kGentle:
                // A broken chord, rising.
                for (uint32_t e = 0; e < 8; ++e) {
                    const int32_t tones[4] = {root, root + 2, root + 4, root + 7};
                    // Each tone rings for two eighths, overlapping the next; its own key returns
                    // after four, so it is released in time.
                    t.Note(tick0 + e * kEighth, 1, static_cast<uint8_t>(ScaleKey(s, tones[e % 4])), 64, kEighth * 2);
                }
                break;
            default:
                for (int32_t k = 0; k < 3; ++k) {
                    t.Note(tick0, 1, static_cast<uint8_t>(ScaleKey(s, root + 2 * k)), 70, kBar - 40);
                }
                break;
        }
    }
}

void Bass(MidiTrack& t, const Style& s) {
    for (uint32_t bar = 0; bar < s.info.bars; ++bar) {
        const int32_t chord = s.progression[bar % s.progression.size()];
        const uint32_t tick0 = bar * kBar;
        // Two octaves under the lead's chord: with tonic 62 and chord 0 the root is 38 and the
        // fifth 45.
        const uint8_t root = static_cast<uint8_t>(ScaleKey(s, chord) - 24);
        const uint8_t fifth = static_cast<uint8_t>(ScaleKey(s, chord + 4) - 24);
        switch (s.groove) {
            case Groove::kAnthem:
                t.Note(tick0, 2, root, 100, kBar / 2 - 40);
                t.Note(tick0 + kBar / 2, 2, fifth, 90, kBar / 4 - 40);
                t.Note(tick0 + 3 * kBar / 4, 2, root, 90, kBar / 4 - 40);
                break;
            case Groove::kDrive:
                for (uint32_t e = 0; e < 8; ++e) {
                    t.Note(tick0 + e * kEighth, 2, static_cast<uint8_t>(e == 6 ? root + 12 : root), 100, kEighth - 30);
                }
                break;
            case Groove::kPulse:
                for (uint32_t e = 0; e < 8; ++e) {
                    t.Note(tick0 + e * kEighth, 2, e % 2 == 0 ? root : static_cast<uint8_t>(root + 12), 96,
                           kEighth - 40);
                }
                break;
            case Groove::kGentle:
                t.Note(tick0, 2, root, 84, kBar / 2 - 20);
                t.Note(tick0 + kBar / 2, 2, fifth, 76, kBar / 2 - 20);
                break;
        }
    }
}

void Drums(MidiTrack& t, const Style& s) {
    constexpr uint8_t kKick = 36, kSnare = 38, kSideStick = 37, kHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51,
                      kTom = 45;
    for (uint32_t bar = 0; bar < s.info.bars; ++bar) {
        const uint32_t tick0 = bar * kBar;
        // The bar counts in Styles are multiples of 8, so the last bar is a fill and leads back to
        // the crash at bar 0 when the piece loops.
        const bool fill = bar % 8 == 7;
        if (bar % 8 == 0) t.Note(tick0, kDrums, kCrash, 100, kEighth);
        for (uint32_t e = 0; e < 8; ++e) {
            const uint32_t at = tick0 + e * kEighth;
            if (fill && e >= 6) {
                t.Note(at, kDrums, kSnare, 110, kEighth / 2);
                t.Note(at + kEighth / 2, kDrums, kTom, 100, kEighth / 2);
                // The fill replaces the groove's last beat instead of sounding on top of it.
                continue;
            }
            switch (s.groove) {
                case Groove::kAnthem:
                    if (e == 0 || e == 5) t.Note(at, kDrums, kKick, 100, kEighth);
                    if (e == 2 || e == 6) t.Note(at, kDrums, kSnare, 96, kEighth);
                    t.Note(at, kDrums, kHat, e % 2 ? 60 : 80, kEighth / 2);
                    break;
                case Groove::kDrive:
                    if (e == 0 || e == 3 || e == 4) t.Note(at, kDrums, kKick, 112, kEighth);
                    if (e == 2 || e == 6) t.Note(at, kDrums, kSnare, 110, kEighth);
                    t.Note(at, kDrums, e == 7 ? kOpenHat : kHat, 80, kEighth / 2);
                    t.Note(at + kEighth / 2, kDrums, kHat, 56, kEighth / 2);
                    break;
                case Groove::kPulse:
                    if (e % 2 == 0) t.Note(at, kDrums, kKick, 104, kEighth);
                    if (e == 2 || e == 6) t.Note(at, kDrums, kSnare, 100, kEighth);
                    if (e % 2 == 1) t.Note(at, kDrums, kOpenHat, 70, kEighth / 2);
                    break;
                case Groove::kGentle:
                    if (e == 0) t.Note(at, kDrums, kKick, 70, kEighth);
                    if (e == 2 || e == 6) t.Note(at, kDrums, kSideStick, 60, kEighth);
                    if (e % 2 == 0) t.Note(at, kDrums, kRide, 56, kEighth);
                    break;
            }
        }
    }
}

}  // namespace

const std::vector<PieceInfo>& Pieces() {
    static const std::vector<PieceInfo> pieces = [] {
        std::vector<PieceInfo> out;
        for (const Style& s : Styles()) out.push_back(s.info);
        return out;
    }();
    return pieces;
}

std::vector<uint8_t> ComposePiece(int32_t index) {
    // at throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
    // throws too.
    const Style& s = Styles().at(static_cast<size_t>(index));
    Random rng(s.seed);
    const uint32_t end = s.info.bars * kBar;

    MidiTrack conductor(s.info.mood);
    // Microseconds per quarter, rounded down: 112 beats a minute give 535714.
    conductor.Tempo(0, 60000000u / s.info.beatsPerMinute);
    // The denominator is a power of two, so 2 means quarters: 4/4, as kBar assumes.
    conductor.TimeSignature(0, 4, 2);

    MidiTrack lead("lead");
    lead.Program(0, 0, s.leadProgram);
    // Controller 7 is channel volume and 10 is pan, with 64 in the centre; the harmony's 44 puts
    // it left of the lead.
    lead.Control(0, 0, 7, 100);
    lead.Control(0, 0, 10, 64);
    Melody(lead, s, rng);

    MidiTrack harmony("harmony");
    harmony.Program(0, 1, s.harmonyProgram);
    harmony.Control(0, 1, 7, s.groove == Groove::kDrive ? 84 : 72);
    harmony.Control(0, 1, 10, 44);
    Harmony(harmony, s);

    MidiTrack bass("bass");
    bass.Program(0, 2, s.bassProgram);
    bass.Control(0, 2, 7, 100);
    bass.Control(0, 2, 10, 64);
    Bass(bass, s);

    MidiTrack drums("drums");
    drums.Control(0, kDrums, 7, s.groove == Groove::kGentle ? 70 : 96);
    Drums(drums, s);

    return EncodeMidiFile({conductor, lead, harmony, bass, drums}, kTicksPerQuarter, end);
}

bool GenerateMusic(const std::string& runDir) {
    bool ok = true;
    std::error_code ec;
    // An error here is not looked at: without the directory the file does not open, its stream is
    // already failed, and the test after the write reports it.
    std::filesystem::create_directories(runDir, ec);
    for (size_t i = 0; i < Pieces().size(); ++i) {
        const std::vector<uint8_t> bytes = ComposePiece(static_cast<int32_t>(i));
        const std::string path = runDir + "/" + Pieces()[i].fileName;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "make-assets: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace assets
