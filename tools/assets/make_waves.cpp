// make_waves: synthesises the game's nine sound effects and writes them as
// RIFF WAVE files, either embedded in a C++ source file (the build uses
// this) or as loose .wav files for listening:
//
//   make_waves --cpp OUT.cpp
//   make_waves --wav DIR
//
// Every sound is made here from oscillators and a fixed-seed noise source, so
// the output is the same byte for byte on every build. All are PCM, 8 bits
// unsigned, mono, in the rates and lengths the sound layer was tuned for.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct WaveSpec {
    const char* name;
    uint32_t rate;
    uint32_t dataBytes;
    bool longFormat;  // 18-byte "fmt " chunk followed by a "fact" chunk
    void (*synth)(std::vector<double>& out, uint32_t rate);
};

// A small fixed-seed generator so the noise never changes between builds.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;  // -1 .. 1
    }
};

// One-pole low-pass filter; coefficient from a cut-off in hertz.
struct LowPass {
    double y = 0.0;
    double Step(double x, double cutoff, uint32_t rate) {
        double a = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
        y += a * (x - y);
        return y;
    }
};

double Envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A heavy body blow: a falling low sine with a short noisy attack.
void SynthHit(std::vector<double>& out, uint32_t rate) {
    Noise noise(11);
    LowPass lp;
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double freq = 55.0 + 110.0 * std::exp(-t / 0.05);
        phase += 2.0 * kPi * freq / rate;
        double body = std::sin(phase) * Envelope(t, 0.002, 0.08);
        double click = lp.Step(noise.Next(), 2500.0, rate) * Envelope(t, 0.001, 0.015) * 1.5;
        out[i] = 0.9 * body + click;
    }
}

// A counter hit: a sharp bright crack over a deeper thump that rings longer.
void SynthCounter(std::vector<double>& out, uint32_t rate) {
    Noise noise(23);
    LowPass lp;
    double phase = 0.0, ring = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double n = noise.Next();
        double crack = (n - lp.Step(n, 3000.0, rate)) * Envelope(t, 0.0005, 0.02) * 1.8;
        double freq = 45.0 + 140.0 * std::exp(-t / 0.07);
        phase += 2.0 * kPi * freq / rate;
        ring += 2.0 * kPi * 880.0 / rate;
        double thump = std::sin(phase) * Envelope(t, 0.002, 0.15);
        double tone = std::sin(ring) * Envelope(t, 0.001, 0.06) * 0.3;
        out[i] = crack + 0.8 * thump + tone;
    }
}

// A stance switch: a breathy whoosh whose colour rises and falls.
void SynthSwitch(std::vector<double>& out, uint32_t rate) {
    Noise noise(37);
    LowPass lp1, lp2;
    double length = static_cast<double>(out.size()) / rate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double u = t / length;
        double swell = std::sin(kPi * u);
        double cutoff = 400.0 + 2200.0 * swell;
        double n = noise.Next();
        double band = lp1.Step(n, cutoff, rate) - lp2.Step(n, cutoff * 0.3, rate);
        out[i] = band * swell * swell * 2.2;
    }
}

// A guard: a dull knock with a short metallic ring of inharmonic partials.
void SynthGuard(std::vector<double>& out, uint32_t rate) {
    Noise noise(41);
    LowPass lp;
    const double partials[3] = {420.0, 1130.0, 1710.0};
    double phases[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double ring = 0.0;
        for (int k = 0; k < 3; ++k) {
            phases[k] += 2.0 * kPi * partials[k] / rate;
            ring += std::sin(phases[k]) / (k + 1);
        }
        double knock = lp.Step(noise.Next(), 900.0, rate) * Envelope(t, 0.001, 0.03) * 2.0;
        out[i] = 0.5 * ring * Envelope(t, 0.001, 0.07) + knock;
    }
}

// An attack swing: a quick whoosh, loudest a little after the start.
void SynthAttack(std::vector<double>& out, uint32_t rate) {
    Noise noise(53);
    LowPass lp1, lp2;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double env = Envelope(t, 0.09, 0.09);
        double cutoff = 300.0 + 3500.0 * env;
        double n = noise.Next();
        double band = lp1.Step(n, cutoff, rate) - lp2.Step(n, 150.0, rate);
        out[i] = band * env * 2.0;
    }
}

// A guard crush: a loud crash of noise over a low rumble.
void SynthCrush(std::vector<double>& out, uint32_t rate) {
    Noise noise(67);
    LowPass lp;
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double n = noise.Next();
        double crash = (0.6 * n + 0.4 * lp.Step(n, 1200.0, rate)) * Envelope(t, 0.002, 0.12);
        phase += 2.0 * kPi * (70.0 - 30.0 * t) / rate;
        double rumble = std::sin(phase) * Envelope(t, 0.005, 0.18);
        out[i] = 0.9 * crash + 0.6 * rumble;
    }
}

// The menu decision: two rising square-ish notes that ring out.
void SynthDecide(std::vector<double>& out, uint32_t rate) {
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        bool second = t >= 0.08;
        double freq = second ? 1046.5 : 784.0;
        double local = second ? t - 0.08 : t;
        phase += 2.0 * kPi * freq / rate;
        // A soft square: the fundamental and two odd harmonics.
        double tone = std::sin(phase) + std::sin(3.0 * phase) / 3.0 + std::sin(5.0 * phase) / 5.0;
        out[i] = 0.45 * tone * Envelope(local, 0.003, second ? 0.2 : 0.05);
    }
}

// The cursor move: one short high tick.
void SynthSelect(std::vector<double>& out, uint32_t rate) {
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        phase += 2.0 * kPi * 1500.0 / rate;
        out[i] = 0.7 * std::sin(phase) * Envelope(t, 0.001, 0.025);
    }
}

// A cry: a buzzy voice with vibrato whose pitch falls away, shaped by a
// moving low-pass for a vowel-like colour.
void SynthAhhh(std::vector<double>& out, uint32_t rate) {
    LowPass lp1, lp2;
    double length = static_cast<double>(out.size()) / rate;
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double u = t / length;
        double pitch = 620.0 * std::pow(0.3, u) * (1.0 + 0.03 * std::sin(2.0 * kPi * 6.0 * t));
        phase += pitch / rate;
        phase -= std::floor(phase);
        double saw = 2.0 * phase - 1.0;
        double voiced = lp2.Step(lp1.Step(saw, 1800.0 - 900.0 * u, rate), 2400.0, rate);
        double env = (t < 0.05 ? t / 0.05 : 1.0) * (u > 0.7 ? (1.0 - u) / 0.3 : 1.0);
        out[i] = 1.6 * voiced * env;
    }
}

const WaveSpec kWaves[] = {
    {"P_HIT", 22050, 6896, true, SynthHit},         {"P_COUNTER", 22050, 13940, true, SynthCounter},
    {"P_SWITCH", 11127, 6592, false, SynthSwitch},  {"P_GUARD", 11127, 5229, false, SynthGuard},
    {"P_ATTACK1", 22050, 14761, true, SynthAttack}, {"P_CRUSH", 22050, 10360, true, SynthCrush},
    {"P_DECIDE", 11127, 10496, false, SynthDecide}, {"P_SELECT", 8000, 4840, false, SynthSelect},
    {"P_AHHH", 22050, 39904, true, SynthAhhh},
};

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutId(std::vector<uint8_t>& b, const char* id) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(id[k]));
}

std::vector<uint8_t> BuildWave(const WaveSpec& spec) {
    std::vector<double> samples(spec.dataBytes, 0.0);
    spec.synth(samples, spec.rate);
    // A few milliseconds of fade at the end so no sound stops with a click.
    size_t fade = spec.rate / 200;
    for (size_t k = 0; k < fade && k < samples.size(); ++k) {
        samples[samples.size() - 1 - k] *= static_cast<double>(k) / fade;
    }

    std::vector<uint8_t> b;
    uint32_t fmtSize = spec.longFormat ? 18 : 16;
    uint32_t pad = spec.dataBytes & 1;
    uint32_t riffSize = 4 + 8 + fmtSize + (spec.longFormat ? 12 : 0) + 8 + spec.dataBytes + pad;
    PutId(b, "RIFF");
    Put32(b, riffSize);
    PutId(b, "WAVE");
    PutId(b, "fmt ");
    Put32(b, fmtSize);
    Put16(b, 1);          // PCM
    Put16(b, 1);          // mono
    Put32(b, spec.rate);  // samples per second
    Put32(b, spec.rate);  // bytes per second: one byte a sample
    Put16(b, 1);          // block align
    Put16(b, 8);          // bits per sample
    if (spec.longFormat) {
        Put16(b, 0);  // extra-size word
        PutId(b, "fact");
        Put32(b, 4);
        Put32(b, spec.dataBytes);  // sample count
    }
    PutId(b, "data");
    Put32(b, spec.dataBytes);
    for (double s : samples) {
        double v = std::round(128.0 + 127.0 * std::tanh(s));
        if (v < 0.0) v = 0.0;
        if (v > 255.0) v = 255.0;
        b.push_back(static_cast<uint8_t>(v));
    }
    if (pad) b.push_back(0);
    return b;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

std::string CppSource() {
    std::string s =
        "// Generated by make_waves: the game's nine sound effects. Do not edit.\n"
        "#include <cstdint>\n\n"
        "#include \"platform/resources.h\"\n"
        "#include \"resources/game_resources.h\"\n\n"
        "namespace zuvo {\nnamespace {\n\n";
    char line[160];
    for (size_t w = 0; w < std::size(kWaves); ++w) {
        std::vector<uint8_t> bytes = BuildWave(kWaves[w]);
        std::snprintf(line, sizeof line, "const uint8_t kWave%zu[%zu] = {", w, bytes.size());
        s += line;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (i % 20 == 0) s += "\n   ";
            std::snprintf(line, sizeof line, " %u,", bytes[i]);
            s += line;
        }
        s += "\n};\n\n";
    }
    s += "const platform::ResourceEntry kGameResources[] = {\n";
    for (size_t w = 0; w < std::size(kWaves); ++w) {
        std::snprintf(line, sizeof line, "    {\"%s\", \"WAVE\", kWave%zu, sizeof kWave%zu},\n", kWaves[w].name, w, w);
        s += line;
    }
    s += "};\n\n}  // namespace\n\n"
         "void RegisterGameResources() {\n"
         "    platform::RegisterResources(kGameResources, static_cast<int32_t>(sizeof kGameResources / sizeof "
         "kGameResources[0]));\n"
         "}\n\n}  // namespace zuvo\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--cpp") == 0) {
        if (!WriteFile(argv[2], CppSource())) {
            std::fprintf(stderr, "make_waves: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--wav") == 0) {
        for (const WaveSpec& spec : kWaves) {
            std::vector<uint8_t> bytes = BuildWave(spec);
            std::string path = std::string(argv[2]) + "/" + spec.name + ".wav";
            if (!WriteFile(path, std::string(bytes.begin(), bytes.end()))) {
                std::fprintf(stderr, "make_waves: cannot write %s\n", path.c_str());
                return 1;
            }
        }
        return 0;
    }
    std::fprintf(stderr, "usage: make_waves --cpp OUT.cpp | --wav DIR\n");
    return 2;
}
