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
}  // namespace sdl
}  // namespace platform
