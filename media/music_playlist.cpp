/*
 * Runs the background music on the performance, the loader and the four segment slots in
 * gDevices.music. StartDM makes the objects, LoadMusicPair fills slots, and PlayMusicTrack starts
 * one and records it in gDevices.musicTrack. PollMusic has to be called regularly, because the
 * loop advances only when it finds a segment's end in the queue. At shutdown StopMusic must come
 * before CloseDM, since unloading instruments still uses the performance.
 */
#include "media/music_playlist.h"

#include "media/error_box.h"
#include "media/sound_effects.h"
#include "platform/paths.h"

namespace zuvo {

// The place in this table sets the order, not the number in the name: track 1 is MUSIC3.mid, then
// come MUSIC4.mid, MUSIC1.mid and MUSIC5.mid, and MUSIC3.mid again.
const char* const kMusicFiles[kMusicSlotCount] = {"MUSIC3.mid", "MUSIC4.mid", "MUSIC1.mid", "MUSIC5.mid"};

namespace {

// The loader is made after the performance, so a start that failed before it leaves loading,
// playing and polling switched off.
bool MusicReady() { return gDevices.music.performance != nullptr && gDevices.music.loader != nullptr; }

// Loads one file into a slot with its instruments; false (after its message)
// at the first step that fails. A segment obtained before a later step failed
// stays in the slot.
bool LoadMusicSlot(MusicSegmentSlot& slot, const char* name) {
    // The old segment is given up before the new load, so a file that fails to load leaves the
    // slot empty rather than with its former music.
    if (slot.segment != nullptr) platform::ReleaseMusicSegment(slot.segment);
    slot.segment = platform::LoadMusicSegment(gDevices.music.loader, name);
    if (slot.segment == nullptr) {
        ShowMediaError("セグメントロード失敗");
        return false;
    }
    // Comes before the download because the MIDI setting affects which instruments the segment
    // asks for.
    if (!platform::SetSegmentMidiMode(slot.segment, gDevices.music.performance)) {
        ShowMediaError("セグメント設定b失敗");
        return false;
    }
    if (!platform::DownloadSegmentInstruments(slot.segment, gDevices.music.performance)) {
        ShowMediaError("DLSロード失敗");
        return false;
    }
    if (!platform::GetSegmentLength(slot.segment, &slot.length)) {
        ShowMediaError("長さ取得失敗");
        return false;
    }
    return true;
}

}  // namespace

// Has to run after StartDS: that call clears the performance and loader pointers, and its ready
// flag decides here whether the sound device is shared.
int32_t StartDM(platform::Window* window) {
    if (!platform::MusicSystemStart()) {
        ShowMediaError("COM初期化失敗");
        return 0;
    }
    gDevices.music.performance = platform::CreateMusicPerformance();
    if (gDevices.music.performance == nullptr) {
        ShowMediaError("DirectMusicPerformance作成失敗");
        return 0;
    }
    // With the effects' device the music shares it; without one the
    // performance opens an output of its own.
    bool shared = gDevices.sound.ready == 1;
    if (!platform::InitMusicPerformance(gDevices.music.performance, shared ? gDevices.sound.device : nullptr,
                                        shared ? nullptr : window)) {
        return 0;
    }
    gDevices.music.loader = platform::CreateMusicLoader();
    if (gDevices.music.loader == nullptr) return 0;
    char directory[4096];
    // The music files are named without a path, so the loader is told to look in the current
    // directory.
    if (!platform::CurrentDirectory(directory, sizeof directory) || directory[0] == '\0') return 0;
    platform::SetMusicSearchDirectory(gDevices.music.loader, directory);
    if (!platform::AddMusicPort(gDevices.music.performance)) return 0;
    // Without these notifications PollMusic would never see a segment end, and the music would
    // stop after one track.
    if (!platform::EnableSegmentNotifications(gDevices.music.performance)) return 0;
    return 1;
}

int32_t LoadMusicPair(MusicSegmentSlot& first, MusicSegmentSlot& second, const char* firstName,
                      const char* secondName) {
    if (!MusicReady()) return 0;
    // A first file that fails stops the pair before its partner is tried.
    if (firstName != nullptr && !LoadMusicSlot(first, firstName)) return 0;
    if (secondName == nullptr) return 1;
    if (!LoadMusicSlot(second, secondName)) return 0;
    return 1;
}

// Does not stop what is already playing; SwitchMusicTrack does that first. A track outside 1 to 4
// is ignored and musicTrack keeps its value.
void PlayMusicTrack(int32_t track) {
    if (!MusicReady() || track < 1 || track > kMusicSlotCount) return;
    // An empty slot plays nothing, yet its track becomes current: the loop
    // then stands still until a key picks another track.
    platform::MusicSegment* segment = gDevices.music.slots[track - 1].segment;
    if (segment != nullptr) platform::PlaySegment(gDevices.music.performance, segment);
    gDevices.musicTrack = track;
}

void SwitchMusicTrack(int32_t track) {
    if (!MusicReady()) return;
    // The stop comes before the track is checked, so a number outside 1 to 4 leaves silence with
    // musicTrack unchanged.
    platform::StopAllMusic(gDevices.music.performance);
    PlayMusicTrack(track);
}

int32_t PollMusic() {
    if (!MusicReady()) return 1;
    platform::MusicNotification note;
    // Only a natural end moves the loop on; a stop queues nothing.
    while (platform::NextMusicNotification(gDevices.music.performance, &note)) {
        if (note.kind != platform::MusicNotificationKind::kSegmentEnd) continue;
        // Track 1 gives 1 % 4 + 1 = 2, and track 4 gives 4 % 4 + 1 = 1, which closes the loop.
        if (gDevices.musicTrack >= 1 && gDevices.musicTrack <= kMusicSlotCount)
            SwitchMusicTrack(gDevices.musicTrack % kMusicSlotCount + 1);
    }
    return 1;
}

int32_t UnloadSegment(platform::MusicSegment* segment) {
    if (segment == nullptr) return 1;
    if (!platform::UnloadSegmentInstruments(segment, gDevices.music.performance)) {
        ShowMediaError("アンロード失敗");
        return 0;
    }
    return 1;
}

// Failures are only reported and the shutdown goes on, so one bad segment does not keep the others
// from being released.
int32_t StopMusic() {
    if (gDevices.music.performance != nullptr && !platform::StopAllMusic(gDevices.music.performance)) {
        ShowMediaError("演奏停止失敗");
    }
    static const char* const kUnloadMessages[kMusicSlotCount] = {"アンロード失敗1", "アンロード失敗2",
                                                                 "アンロード失敗3", "アンロード失敗4"};
    for (int32_t k = 0; k < kMusicSlotCount; ++k) {
        // UnloadSegment has already shown its general message; this second one tells which slot
        // failed, with k = 2 giving the text that ends in 3.
        if (UnloadSegment(gDevices.music.slots[k].segment) == 0) ShowMediaError(kUnloadMessages[k]);
    }
    // Released only after all the unloading, which needs the segments alive. The lengths and
    // musicTrack are left as they were.
    for (MusicSegmentSlot& slot : gDevices.music.slots) {
        if (slot.segment != nullptr) {
            platform::ReleaseMusicSegment(slot.segment);
            slot.segment = nullptr;
        }
    }
    return 1;
}

int32_t CloseDM() {
    if (gDevices.music.performance != nullptr) {
        // The performance must be closed down before its last reference is released.
        if (!platform::CloseDownMusicPerformance(gDevices.music.performance)) {
            ShowMediaError("IDirectMusicPerformance::CloseDown失敗");
        }
        platform::ReleaseMusicPerformance(gDevices.music.performance);
        gDevices.music.performance = nullptr;
    }
    if (gDevices.music.loader != nullptr) {
        platform::ReleaseMusicLoader(gDevices.music.loader);
        gDevices.music.loader = nullptr;
    }
    // Comes last because the performance and loader are COM objects and must be gone before the
    // system under them ends.
    platform::MusicSystemEnd();
    return 1;
}

}  // namespace zuvo
