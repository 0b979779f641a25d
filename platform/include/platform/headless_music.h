#pragma once
// Headless music: segments are read from real files (a missing file fails)
// and sound for a virtual length on the headless clock, then end.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::headless {

// How long a segment loaded from fileName plays (default 60000 ms).
void SetSegmentLengthMs(const char* fileName, uint32_t ms);
void SetDefaultSegmentLengthMs(uint32_t ms);

enum class MusicEventKind : int32_t { kPlay, kStopAll, kEnd };

struct MusicEvent {
    MusicEventKind kind = MusicEventKind::kPlay;
    std::string fileName;  // the segment's file name; empty for kStopAll
    uint32_t timeMs = 0;
};

// What happened, in order (an end is logged when the clock passes it).
const std::vector<MusicEvent>& MusicEvents();
void ClearMusicEvents();
// The file name of the segment sounding now, or "" when none.
std::string PlayingSegmentFile();
// Segments alive, for leak checks.
int32_t LiveSegmentCount();
void ResetMusic();

}  // namespace platform::headless
