// Headless music: a segment "plays" for a virtual length on the headless
// clock, then ends with a notification.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/music_loader.h"
#include "headless/clock_internal.h"
#include "platform/fault_switches.h"
#include "platform/headless_music.h"
#include "platform/music.h"

namespace platform {

using faults::Failure;
using faults::ShouldFail;

struct MusicSegment {
    std::string fileName;
    // Fixed when the segment is loaded; later changes to the scripted lengths do not reach it.
    uint32_t lengthMs = 0;
};

struct MusicPerformance {
    bool initialised = false;
    bool notifications = false;
    // Not owned: the segment belongs to whoever loaded it, and ReleaseMusicSegment clears this
    // pointer.
    MusicSegment* playing = nullptr;
    uint32_t playStart = 0;
    std::deque<MusicNotification> queue;
};

namespace {

struct HeadlessMusic {
    uint32_t defaultLengthMs = 60000;
    std::map<std::string, uint32_t> lengths;
    std::vector<headless::MusicEvent> events;
    int32_t liveSegments = 0;
    // The calls that take no performance work on this one, and ReleaseMusicSegment clears
    // references in this one alone.
    MusicPerformance* performance = nullptr;  // the one made last
};

HeadlessMusic gMusic;

// Ends the playing segment once the clock has passed its length.
void Update(MusicPerformance* p) {
    if (p == nullptr || p->playing == nullptr) return;
    // Unsigned subtraction stays right when the clock wraps: started at 4294967290 and read at 10,
    // 16 ms have passed.
    const uint32_t elapsed = headless::PeekClockMs() - p->playStart;
    if (elapsed < p->playing->lengthMs) return;
    // Stamped with the time the segment ran out, not the time this was noticed: started at 500
    // with length 1000 and noticed at 1800, it is logged at 1500.
    gMusic.events.push_back(
        {headless::MusicEventKind::kEnd, p->playing->fileName, p->playStart + p->playing->lengthMs});
    if (p->notifications) p->queue.push_back({MusicNotificationKind::kSegmentEnd, p->playing});
    p->playing = nullptr;
}

}  // namespace

bool MusicSystemStart() { return !ShouldFail(Failure::kMusicSystem); }
void MusicSystemEnd() {}

MusicPerformance* CreateMusicPerformance() {
    if (ShouldFail(Failure::kMusicPerformance)) return nullptr;
    // A newer performance takes the place of the older one here, but does not free it: each
    // remains its caller's to release.
    gMusic.performance = new MusicPerformance;
    return gMusic.performance;
}

bool InitMusicPerformance(MusicPerformance* p, SoundDevice*, Window*) {
    if (p == nullptr || ShouldFail(Failure::kMusicInit)) return false;
    p->initialised = true;
    return true;
}

// Fails until InitMusicPerformance has succeeded, and again after CloseDownMusicPerformance.
bool AddMusicPort(MusicPerformance* p) { return p != nullptr && p->initialised && !ShouldFail(Failure::kMusicPort); }

bool EnableSegmentNotifications(MusicPerformance* p) {
    if (p == nullptr || ShouldFail(Failure::kMusicNotifications)) return false;
    p->notifications = true;
    return true;
}

MusicLoader* CreateMusicLoader() {
    if (ShouldFail(Failure::kMusicLoader)) return nullptr;
    return new MusicLoader;
}

// The file is read only so that one that cannot be read fails the load; its bytes are dropped and
// the length comes from the scripted table. The name is looked up there exactly as given, case
// included.
MusicSegment* LoadMusicSegment(MusicLoader* loader, const char* fileName) {
    if (loader == nullptr || fileName == nullptr || ShouldFail(Failure::kMusicLoad)) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadSegmentFile(*loader, fileName, &bytes)) return nullptr;
    auto* s = new MusicSegment;
    s->fileName = fileName;
    const auto it = gMusic.lengths.find(fileName);
    s->lengthMs = it != gMusic.lengths.end() ? it->second : gMusic.defaultLengthMs;
    ++gMusic.liveSegments;
    return s;
}

bool SetSegmentMidiMode(MusicSegment* s, MusicPerformance* p) {
    return s != nullptr && p != nullptr && !ShouldFail(Failure::kMusicMidiMode);
}

bool DownloadSegmentInstruments(MusicSegment* s, MusicPerformance* p) {
    return s != nullptr && p != nullptr && !ShouldFail(Failure::kMusicDownload);
}

bool UnloadSegmentInstruments(MusicSegment* s, MusicPerformance* p) {
    return s != nullptr && p != nullptr && !ShouldFail(Failure::kMusicUnload);
}

// That rate makes 1536 ticks a second, so 2500 ms gives 3840. The product is taken in 64 bits, as
// 32 would overflow for segments longer than about 46 minutes.
bool GetSegmentLength(MusicSegment* s, int32_t* length) {
    if (s == nullptr || length == nullptr || ShouldFail(Failure::kMusicLength)) return false;
    // Music time at 768 ticks a quarter note and 120 beats a minute.
    *length = static_cast<int32_t>(uint64_t{s->lengthMs} * 1536 / 1000);
    return true;
}

bool PlaySegment(MusicPerformance* p, MusicSegment* s) {
    if (p == nullptr || s == nullptr || !p->initialised) return false;
    // Logs the end of a segment whose time has already run out before the new play event. One
    // still running is simply replaced, with no end event and no notification.
    Update(p);
    p->playing = s;
    p->playStart = headless::PeekClockMs();
    gMusic.events.push_back({headless::MusicEventKind::kPlay, s->fileName, p->playStart});
    return true;
}

bool StopAllMusic(MusicPerformance* p) {
    if (p == nullptr || ShouldFail(Failure::kMusicStop)) return false;
    // An end that was already due is logged ahead of the stop. A segment cut off here gets no end
    // event or notification of its own.
    Update(p);
    p->playing = nullptr;
    gMusic.events.push_back({headless::MusicEventKind::kStopAll, "", headless::PeekClockMs()});
    return true;
}

MusicSegment* PlayingSegment(MusicPerformance* p) {
    Update(p);
    return p == nullptr ? nullptr : p->playing;
}

bool NextMusicNotification(MusicPerformance* p, MusicNotification* out) {
    if (p == nullptr || out == nullptr) return false;
    // No timer runs, so an end is found only when some call looks for it; without this the queue
    // could stay empty after the segment was over.
    Update(p);
    if (p->queue.empty()) return false;
    *out = p->queue.front();
    p->queue.pop_front();
    return true;
}

bool CloseDownMusicPerformance(MusicPerformance* p) {
    if (p == nullptr || ShouldFail(Failure::kMusicCloseDown)) return false;
    // Drops the segment and waiting notifications without logging an end. The object itself lives
    // on until ReleaseMusicPerformance and must be initialised again before it can play.
    p->playing = nullptr;
    p->queue.clear();
    p->initialised = false;
    return true;
}

void ReleaseMusicSegment(MusicSegment* s) {
    if (s == nullptr) return;
    // Must precede the delete, or Update would read a freed segment. Queued notifications stay in
    // the queue with a null segment, so a reader can still see that something ended.
    if (gMusic.performance != nullptr) {
        if (gMusic.performance->playing == s) gMusic.performance->playing = nullptr;
        for (auto& n : gMusic.performance->queue)
            if (n.segment == s) n.segment = nullptr;
    }
    --gMusic.liveSegments;
    delete s;
}

void ReleaseMusicLoader(MusicLoader* loader) { delete loader; }

void ReleaseMusicPerformance(MusicPerformance* p) {
    // Keeps the calls without a performance argument from using a freed one. A segment it was
    // playing is not released with it.
    if (p == gMusic.performance) gMusic.performance = nullptr;
    delete p;
}

namespace headless {

void SetSegmentLengthMs(const char* fileName, uint32_t ms) {
    if (fileName != nullptr) gMusic.lengths[fileName] = ms;
}
void SetDefaultSegmentLengthMs(uint32_t ms) { gMusic.defaultLengthMs = ms; }
const std::vector<MusicEvent>& MusicEvents() {
    // Brings the log up to date first, so an end that is due shows up. The caller gets the live
    // list, which later calls change.
    Update(gMusic.performance);
    return gMusic.events;
}
void ClearMusicEvents() { gMusic.events.clear(); }
std::string PlayingSegmentFile() {
    Update(gMusic.performance);
    if (gMusic.performance == nullptr || gMusic.performance->playing == nullptr) return "";
    return gMusic.performance->playing->fileName;
}
int32_t LiveSegmentCount() { return gMusic.liveSegments; }
void ResetMusic() {
    // The live count and the performance outlast the reset because the objects do: segments
    // released later still lower the count, and must still be cleared from the performance.
    // Events, scripted lengths and the default length start afresh.
    const int32_t live = gMusic.liveSegments;
    MusicPerformance* p = gMusic.performance;
    gMusic = HeadlessMusic{};
    gMusic.liveSegments = live;
    gMusic.performance = p;
}

}  // namespace headless
}  // namespace platform
