// Music over FluidSynth, rendered in SDL2_mixer's music hook: one synth with
// the General MIDI soundfont, and one player at a time, made anew for each
// play of a segment. The end of a segment is seen in the hook when its player
// has sent its last event, so the end is exact and a stop is never taken for
// an end.
//
// The soundfont is loaded when the first segment plays, with the samples of
// the instruments and keys that the downloaded segments play read from it
// alone: a large soundfont costs the memory of what the tunes play, and no
// note ever waits for its samples.
#include "platform/music.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "common/midi_file.h"
#include "common/music_loader.h"
#include "platform/files.h"
#include "sdl/music_probe.h"
#include "sdl/sdl_state.h"
#include "sdl/soundfont_subset.h"

namespace platform {

struct MusicSegment {
    std::string fileName;
    std::vector<uint8_t> data;
    int32_t ticks = 0;
    bool midiMode = false;
    MusicPerformance* owner = nullptr;  // the performance it was downloaded to
    std::vector<sdl::PresetKeys> uses;  // what a play of it plays
};

struct MusicPerformance {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::string soundfontPath;
    int soundfont = FLUID_FAILED;  // its id in the synth
    bool whole = false;            // all its samples read (no plan)
    bool soundfontStale = true;    // a segment was downloaded since it was loaded
    bool mixer = false;            // holds a reference to the shared audio device
    bool hooked = false;
    bool notifications = false;
    sdl::MixerSpec spec;
    std::mutex lock;  // between the game's thread and the audio thread
    MusicSegment* playing = nullptr;
    // The playing segment's player. A stop deletes it at once: a player that
    // is only stopped mutes the channels it played on at its next step, and
    // when the synth steps a newer player before it in that block, the next
    // segment's opening notes go with them. A fresh player also starts each
    // play exactly as the first one.
    fluid_player_t* player = nullptr;
    std::deque<MusicNotification> queue;
    std::vector<MusicSegment*> segments;  // downloaded to this performance
    std::vector<int16_t> scratch;
    uint64_t framesRendered = 0;
    uint64_t playFrame = 0;  // framesRendered when the playing segment started
    uint64_t endFrame = 0;   // framesRendered when the last natural end was seen
};

namespace {

// The synthesizer's output level (FluidSynth's own default is 0.2). The
// mixer takes the music at kMixHeadroom below the heard level
// (sdl/master_bus.h): at 0.08 the tunes' typical half-second is heard near
// -32 dBFS, some 6 dB under a fight's loud moments, and their peaks leave the
// mixer room for every fight sound at once.
constexpr double kSynthGain = 0.08;

const char* SoundfontPath() {
    static const char* const kCandidates[] = {"/usr/share/sounds/sf2/default-GM.sf2",
                                              "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    const char* chosen = std::getenv("ZUVO_SOUNDFONT");
    if (chosen != nullptr && chosen[0] != '\0') return chosen;
    for (const char* c : kCandidates)
        if (FileExists(c)) return c;
    return kCandidates[0];
}

// FluidSynth reads a soundfont's samples over an OpenMP team as large as the
// machine, whose threads then stay idle for as long as the game runs; on one
// thread the load is also quicker. The runtime comes with FluidSynth when it
// was built with it, so it is looked up rather than linked. While one of these
// lives, parallel work started on this thread runs on it alone.
class OneLoadThread {
public:
    OneLoadThread()
        : set_(reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))),
          get_(reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "omp_get_max_threads"))) {
        if (set_ == nullptr || get_ == nullptr) return;
        saved_ = get_();
        set_(1);
    }
    ~OneLoadThread() {
        if (set_ != nullptr && get_ != nullptr) set_(saved_);
    }
    OneLoadThread(const OneLoadThread&) = delete;
    OneLoadThread& operator=(const OneLoadThread&) = delete;

private:
    void (*set_)(int);
    int (*get_)();
    int saved_ = 1;
};

// Set by the checks alone (LoadWholeSoundfont), which compare the two.
bool gWholeSoundfont = false;

constexpr int32_t kDrumBank = 128;
constexpr size_t kDrumChannel = 9;

// Adds keys to the use of bank and program in uses, the first for that preset.
void AddPresetKeys(std::vector<sdl::PresetKeys>* uses, int32_t bank, int32_t program, const std::bitset<128>& keys) {
    auto it = std::find_if(uses->begin(), uses->end(),
                           [&](const sdl::PresetKeys& u) { return u.bank == bank && u.program == program; });
    if (it == uses->end()) it = uses->insert(uses->end(), sdl::PresetKeys{bank, program, {}});
    it->keys |= keys;
}

// What a play of a segment plays on each channel with notes: the player resets
// the synth as it starts, which puts bank 0's first program on the melodic
// channels and the drum kit on channel 10; a program change then chooses
// from the drum bank on channel 10 and elsewhere from the bank its track
// selected. Every preset a channel chooses is taken to play all its keys.
// Only a channel that one track plays, choosing its program before its first
// note, never sounds the reset's preset; and where several tracks play a
// channel, a program change may meet any bank chosen on it.
std::vector<sdl::PresetKeys> UsesOfPlay(const std::array<MidiChannelUse, 16>& channels) {
    std::vector<sdl::PresetKeys> uses;
    for (size_t c = 0; c < channels.size(); ++c) {
        const MidiChannelUse& channel = channels[c];
        if (channel.keys.none()) continue;
        const bool drums = c == kDrumChannel;
        std::vector<std::pair<int32_t, int32_t>> presets;
        if (!channel.oneTrack || !channel.programFirst) presets.emplace_back(drums ? kDrumBank : 0, 0);
        for (const MidiProgramChange& change : channel.programs) {
            presets.emplace_back(drums ? kDrumBank : change.bank, change.program);
            if (channel.oneTrack) continue;
            presets.emplace_back(drums ? kDrumBank : 0, change.program);
            for (uint8_t bank : channel.banks) presets.emplace_back(drums ? kDrumBank : bank, change.program);
        }
        for (const auto& [bank, program] : presets) AddPresetKeys(&uses, bank, program, channel.keys);
    }
    return uses;
}

// Loads the soundfont anew for what the downloaded segments play, when a
// segment came since the last load (called with the lock held, on the
// game's thread, before a play: a tune's notes never wait for it).
bool LoadSoundfontForSegments(MusicPerformance* p) {
    if (p->whole || !p->soundfontStale) return p->soundfont != FLUID_FAILED;
    std::vector<sdl::PresetKeys> uses;
    for (const MusicSegment* s : p->segments) {
        for (const sdl::PresetKeys& u : s->uses) AddPresetKeys(&uses, u.bank, u.program, u.keys);
    }
    const OneLoadThread oneThread;
    const int id = sdl::LoadSoundfontSubset(p->synth, p->soundfontPath.c_str(), uses);
    // A file that does not load is not tried again at every key.
    p->soundfontStale = false;
    if (id == FLUID_FAILED) return p->soundfont != FLUID_FAILED;  // the last load plays on
    if (p->soundfont != FLUID_FAILED) fluid_synth_sfunload(p->synth, p->soundfont, 1);
    p->soundfont = id;
    return true;
}

void SilenceNow(MusicPerformance* p) { fluid_synth_all_sounds_off(p->synth, -1); }

// Deleting the player takes its step off the synth: nothing of it runs
// after this (called with the lock held, so the synth is not rendering).
// No segment is playing afterwards.
void DropPlayer(MusicPerformance* p) {
    p->playing = nullptr;
    if (p->player == nullptr) return;
    delete_fluid_player(p->player);
    p->player = nullptr;
}

// A new player for the segment, playing from its first tick.
bool StartPlayer(MusicPerformance* p, const MusicSegment& s) {
    fluid_player_t* player = new_fluid_player(p->synth);
    if (player == nullptr) return false;
    if (fluid_player_add_mem(player, s.data.data(), s.data.size()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return false;
    }
    p->player = player;
    return true;
}

// Runs on the audio thread.
void Render(void* udata, Uint8* stream, int len) {
    auto* p = static_cast<MusicPerformance*>(udata);
    std::lock_guard<std::mutex> guard(p->lock);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int channels = std::max(1, p->spec.channels);
    const int frames = len / (2 * channels);
    if (channels == 2) {
        fluid_synth_write_s16(p->synth, frames, out, 0, 2, out, 1, 2);
    } else {
        p->scratch.resize(static_cast<size_t>(frames) * 2);
        fluid_synth_write_s16(p->synth, frames, p->scratch.data(), 0, 2, p->scratch.data(), 1, 2);
        for (int f = 0; f < frames; ++f) {
            const int32_t l = p->scratch[static_cast<size_t>(2 * f)], r = p->scratch[static_cast<size_t>(2 * f + 1)];
            for (int c = 0; c < channels; ++c) {
                out[f * channels + c] = c == 0 && channels == 1 ? static_cast<int16_t>((l + r) / 2)
                                        : c == 0                ? static_cast<int16_t>(l)
                                        : c == 1                ? static_cast<int16_t>(r)
                                                                : 0;
            }
        }
    }
    p->framesRendered += static_cast<uint64_t>(frames);
    MusicSegment* s = p->playing;
    if (s == nullptr) return;  // a playing segment always has its player
    const int total = fluid_player_get_total_ticks(p->player);
    const bool done = fluid_player_get_status(p->player) == FLUID_PLAYER_DONE ||
                      (total > 0 && fluid_player_get_current_tick(p->player) >= total);
    if (!done) return;
    DropPlayer(p);
    p->endFrame = p->framesRendered;
    if (p->notifications) p->queue.push_back({MusicNotificationKind::kSegmentEnd, s});
}

}  // namespace

bool MusicSystemStart() { return true; }
void MusicSystemEnd() {}

MusicPerformance* CreateMusicPerformance() { return new MusicPerformance; }

bool InitMusicPerformance(MusicPerformance* p, SoundDevice*, Window*) {
    // With or without the effects' device, the music plays through the one
    // shared mixer device; without it, it is opened here.
    if (p == nullptr || p->synth != nullptr) return false;
    if (!sdl::AcquireMixer(&p->spec)) return false;
    p->mixer = true;
    if (p->spec.format != AUDIO_S16SYS) return false;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    p->settings = new_fluid_settings();
    if (p->settings == nullptr) return false;
    fluid_settings_setnum(p->settings, "synth.sample-rate", static_cast<double>(p->spec.frequency));
    fluid_settings_setstr(p->settings, "player.timing-source", "sample");
    fluid_settings_setint(p->settings, "synth.lock-memory", 0);
    fluid_settings_setnum(p->settings, "synth.gain", kSynthGain);
    p->synth = new_fluid_synth(p->settings);
    if (p->synth == nullptr) return false;
    p->soundfontPath = SoundfontPath();
    // A SoundFont 2 file is loaded at the first play; anything else the synth
    // may read (or a file that is missing, for no music) is tried now, whole.
    if (!gWholeSoundfont && sdl::LooksLikeSoundfont(p->soundfontPath.c_str()))
        return sdl::AddSoundfontSubsetLoader(p->synth, p->settings);
    const OneLoadThread oneThread;
    p->soundfont = fluid_synth_sfload(p->synth, p->soundfontPath.c_str(), 1);
    p->whole = true;
    return p->soundfont != FLUID_FAILED;
}

bool AddMusicPort(MusicPerformance* p) {
    if (p == nullptr || p->synth == nullptr) return false;
    if (!p->hooked) {
        Mix_HookMusic(Render, p);
        p->hooked = true;
    }
    return true;
}

bool EnableSegmentNotifications(MusicPerformance* p) {
    if (p == nullptr) return false;
    std::lock_guard<std::mutex> guard(p->lock);
    p->notifications = true;
    return true;
}

MusicLoader* CreateMusicLoader() { return new MusicLoader; }

MusicSegment* LoadMusicSegment(MusicLoader* loader, const char* fileName) {
    if (loader == nullptr || fileName == nullptr || fileName[0] == '\0') return nullptr;
    auto* s = new MusicSegment;
    s->fileName = fileName;
    std::array<MidiChannelUse, 16> channels;
    if (!ReadSegmentFile(*loader, fileName, &s->data) || !ReadMidiLength(s->data.data(), s->data.size(), &s->ticks) ||
        !ReadMidiChannelUse(s->data.data(), s->data.size(), &channels)) {
        delete s;
        return nullptr;
    }
    s->uses = UsesOfPlay(channels);
    return s;
}

bool SetSegmentMidiMode(MusicSegment* s, MusicPerformance* p) {
    if (s == nullptr || p == nullptr) return false;
    s->midiMode = true;
    return true;
}

bool DownloadSegmentInstruments(MusicSegment* s, MusicPerformance* p) {
    if (s == nullptr || p == nullptr || p->synth == nullptr || !s->midiMode) return false;
    if (s->owner != nullptr) return s->owner == p;
    std::lock_guard<std::mutex> guard(p->lock);
    s->owner = p;
    p->segments.push_back(s);
    p->soundfontStale = true;
    return true;
}

bool UnloadSegmentInstruments(MusicSegment* s, MusicPerformance* p) {
    if (s == nullptr || p == nullptr) return false;
    // The soundfont stays loaded for all segments.
    return true;
}

bool GetSegmentLength(MusicSegment* s, int32_t* length) {
    if (s == nullptr || length == nullptr) return false;
    *length = s->ticks;
    return true;
}

bool PlaySegment(MusicPerformance* p, MusicSegment* s) {
    if (p == nullptr || s == nullptr || s->owner != p) return false;
    std::lock_guard<std::mutex> guard(p->lock);
    DropPlayer(p);
    SilenceNow(p);
    if (!LoadSoundfontForSegments(p) || !StartPlayer(p, *s)) return false;
    p->playing = s;
    p->playFrame = p->framesRendered;
    return true;
}

bool StopAllMusic(MusicPerformance* p) {
    if (p == nullptr) return false;
    if (p->synth == nullptr) return true;
    std::lock_guard<std::mutex> guard(p->lock);
    DropPlayer(p);
    SilenceNow(p);
    return true;
}

MusicSegment* PlayingSegment(MusicPerformance* p) {
    if (p == nullptr) return nullptr;
    std::lock_guard<std::mutex> guard(p->lock);
    return p->playing;
}

bool NextMusicNotification(MusicPerformance* p, MusicNotification* out) {
    if (p == nullptr || out == nullptr) return false;
    std::lock_guard<std::mutex> guard(p->lock);
    if (p->queue.empty()) return false;
    *out = p->queue.front();
    p->queue.pop_front();
    return true;
}

bool CloseDownMusicPerformance(MusicPerformance* p) {
    if (p == nullptr) return false;
    if (p->hooked) {
        Mix_HookMusic(nullptr, nullptr);  // waits for the audio thread to leave the hook
        p->hooked = false;
    }
    std::lock_guard<std::mutex> guard(p->lock);
    DropPlayer(p);
    p->queue.clear();
    for (MusicSegment* s : p->segments) s->owner = nullptr;  // they play no more
    p->segments.clear();
    if (p->mixer) {
        sdl::ReleaseMixer();
        p->mixer = false;
    }
    return true;
}

void ReleaseMusicSegment(MusicSegment* s) {
    if (s == nullptr) return;
    if (MusicPerformance* p = s->owner; p != nullptr) {
        std::lock_guard<std::mutex> guard(p->lock);
        if (p->playing == s) {
            // Its notes would hang without the player that ends them.
            DropPlayer(p);
            SilenceNow(p);
        }
        for (auto& n : p->queue)
            if (n.segment == s) n.segment = nullptr;
        p->segments.erase(std::remove(p->segments.begin(), p->segments.end(), s), p->segments.end());
    }
    delete s;
}

void ReleaseMusicLoader(MusicLoader* loader) { delete loader; }

void ReleaseMusicPerformance(MusicPerformance* p) {
    if (p == nullptr) return;
    CloseDownMusicPerformance(p);
    // Segments not yet released were let go by the close-down.
    if (p->synth != nullptr) delete_fluid_synth(p->synth);
    if (p->settings != nullptr) delete_fluid_settings(p->settings);
    delete p;
}

namespace sdl {

void LoadWholeSoundfont(bool whole) { gWholeSoundfont = whole; }

uint64_t MusicFramesRendered(MusicPerformance* p) {
    if (p == nullptr) return 0;
    std::lock_guard<std::mutex> guard(p->lock);
    return p->framesRendered;
}

uint64_t MusicFramesFromPlayToEnd(MusicPerformance* p) {
    if (p == nullptr) return 0;
    std::lock_guard<std::mutex> guard(p->lock);
    return p->endFrame >= p->playFrame ? p->endFrame - p->playFrame : 0;
}

void DetachMusicFromDevice(MusicPerformance* p) {
    if (p == nullptr || !p->hooked) return;
    Mix_HookMusic(nullptr, nullptr);  // waits for the audio thread to leave the hook
    p->hooked = false;
}

bool RenderMusic(MusicPerformance* p, int16_t* out, int32_t frames) {
    if (p == nullptr || p->synth == nullptr || out == nullptr || frames < 0 || p->spec.channels != 2) return false;
    Render(p, reinterpret_cast<Uint8*>(out), frames * 4);
    return true;
}

}  // namespace sdl
}  // namespace platform
