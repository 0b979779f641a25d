#pragma once
// How far the music has been rendered: sample frames since the performance
// was made (for tests that must not depend on the wall clock).
#include <cstdint>

namespace platform {
struct MusicPerformance;
namespace sdl {
uint64_t MusicFramesRendered(MusicPerformance* performance);
// Frames rendered from the last PlaySegment to the natural end seen last.
uint64_t MusicFramesFromPlayToEnd(MusicPerformance* performance);

// Takes the performance off the audio device: from then on only RenderMusic
// renders it, so the samples depend on nothing but the caller's calls.
void DetachMusicFromDevice(MusicPerformance* performance);
// Renders frames of stereo music into out through the function the mixer
// calls for each device buffer. False unless the device is stereo.
bool RenderMusic(MusicPerformance* performance, int16_t* out, int32_t frames);

// Performances initialised after LoadWholeSoundfont(true) load all of the
// soundfont's samples at once, as they are initialised, rather than those
// their segments play at the first play; false (the default) goes back to
// the game's way.
void LoadWholeSoundfont(bool whole);
}  // namespace sdl
}  // namespace platform
