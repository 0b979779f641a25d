#pragma once
// The background music: four standard MIDI files played in a fixed loop,
// F1 to F4 jumping to a track, and the shutdown of the music system.
#include <cstdint>

#include "media/device_record.h"
#include "platform/music.h"

namespace platform {
struct Window;
}

namespace zuvo {

// The playlist: track n plays slot n - 1 from this file, and is followed by
// track n % 4 + 1 when it ends.
extern const char* const kMusicFiles[kMusicSlotCount];

// Starts the music system, the performance, the loader and the segment
// notifications. 1 on success, 0 at the first failing step (what was made
// stays for StopMusic and CloseDM).
int32_t StartDM(platform::Window* window);

// Loads the first file (if any) into the first slot, then the second file
// (if any) into the second. 1 on success, 0 at the first failure, which
// stops the pair there.
int32_t LoadMusicPair(MusicSegmentSlot& first, MusicSegmentSlot& second, const char* firstName, const char* secondName);

// Plays the track's segment from its beginning and makes it gDevices.musicTrack.
void PlayMusicTrack(int32_t track);
// Stops everything at once, then plays the track.
void SwitchMusicTrack(int32_t track);
// Handles every queued notification: a segment's natural end starts the
// next track of the loop. Never waits. Always 1.
int32_t PollMusic();

// Unloads the segment's instruments. 1 (also for null), 0 on failure.
int32_t UnloadSegment(platform::MusicSegment* segment);
// Stops the performance, unloads and releases the segments. Always 1.
int32_t StopMusic();
// Closes the performance down and releases it and the loader; ends the
// music system. Always 1.
int32_t CloseDM();

}  // namespace zuvo
