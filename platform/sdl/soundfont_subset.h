#pragma once
// A SoundFont 2 file loaded into the synth with only what some presets play
// for some keys: the synth is shown the file with its instrument tables cut
// to those presets (and the instruments and samples they name), and of the
// sample data only the samples those keys reach are read; the rest of the
// sample memory is never written, so it takes no room. For those presets
// and keys the synth finds the same zones and sample points, and so plays
// the same samples, as with the whole file.
#include <fluidsynth.h>

#include <vector>

#include "sdl/soundfont_plan.h"

namespace platform::sdl {

// Adds the loader that reads such files to the synth (once per synth).
bool AddSoundfontSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings);

// Loads path as a soundfont with the samples of uses read, through the
// loader added above; its id in the synth, or FLUID_FAILED. A file this
// cannot plan for (24-bit or compressed samples, an odd layout) is read whole.
int LoadSoundfontSubset(fluid_synth_t* synth, const char* path, const std::vector<PresetKeys>& uses);

// Whether path starts as a SoundFont 2 file.
bool LooksLikeSoundfont(const char* path);

}  // namespace platform::sdl
