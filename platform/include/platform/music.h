#pragma once
// Background music: a performance that plays standard MIDI files loaded as
// segments, one at a time, and queues a notification when a segment plays to
// its natural end (a stop is not an end). The calls follow the steps of the
// game's music start-up so that each step can fail on its own.
#include <cstdint>

namespace platform {

struct Window;
struct SoundDevice;
struct MusicPerformance;
struct MusicLoader;
struct MusicSegment;

// The music system as a whole (started once, ended at shutdown).
bool MusicSystemStart();
void MusicSystemEnd();

MusicPerformance* CreateMusicPerformance();
// Readies the performance to play through the game's sound device, or, when
// device is null, through an output of its own.
bool InitMusicPerformance(MusicPerformance* performance, SoundDevice* device, Window* window);
// The default output port.
bool AddMusicPort(MusicPerformance* performance);
// Asks for the segment notifications that NextMusicNotification hands out.
bool EnableSegmentNotifications(MusicPerformance* performance);

MusicLoader* CreateMusicLoader();
// The folder that relative file names are found in.
bool SetMusicSearchDirectory(MusicLoader* loader, const char* directory);

// Reads a standard MIDI file into a segment; null when it is missing or not
// a MIDI file.
MusicSegment* LoadMusicSegment(MusicLoader* loader, const char* fileName);
// Marks the segment as a standard MIDI file for the performance.
bool SetSegmentMidiMode(MusicSegment* segment, MusicPerformance* performance);
// Loads the instruments the segment uses into the performance; unload them.
bool DownloadSegmentInstruments(MusicSegment* segment, MusicPerformance* performance);
bool UnloadSegmentInstruments(MusicSegment* segment, MusicPerformance* performance);
// The segment's length in music time (ticks).
bool GetSegmentLength(MusicSegment* segment, int32_t* length);

// Stops whatever plays and plays the segment from its beginning.
bool PlaySegment(MusicPerformance* performance, MusicSegment* segment);
// Stops every segment at once; no end notification follows.
bool StopAllMusic(MusicPerformance* performance);
// The segment that sounds now, or null.
MusicSegment* PlayingSegment(MusicPerformance* performance);

enum class MusicNotificationKind : int32_t {
    kSegmentEnd = 1,  // the segment played to its natural end
};

struct MusicNotification {
    MusicNotificationKind kind = MusicNotificationKind::kSegmentEnd;
    MusicSegment* segment = nullptr;
};

// Takes the oldest queued notification without waiting; false when the
// queue is empty.
bool NextMusicNotification(MusicPerformance* performance, MusicNotification* out);

// Ends the performance's playing (before it is released).
bool CloseDownMusicPerformance(MusicPerformance* performance);
void ReleaseMusicSegment(MusicSegment* segment);
void ReleaseMusicLoader(MusicLoader* loader);
void ReleaseMusicPerformance(MusicPerformance* performance);

}  // namespace platform
