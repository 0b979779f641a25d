// The music playlist on the headless performance, whose segments end after
// a set virtual time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media_test_support.h"
#include "platform/headless_clock.h"

namespace {

using platform::faults::Failure;
using platform::headless::MusicEventKind;
using namespace zuvo;

// The expected texts are compared whole and in the order shown, so a change of wording or order in
// the music layer's messages shows up here.
const std::string kLoadFailed = "セグメントロード失敗";
// Used bare and with a slot number appended, since the shutdown test expects both forms for each
// slot that holds a segment.
const std::string kUnload = "アンロード失敗";

// Each test starts with the four files on disk and a set length for each, so an end of music
// depends on the virtual clock and not on the MIDI content. The tests drive the real playlist
// functions and then read gDevices, the recorded events and the shown messages.
class Music : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The files are written afresh for each test, so a test may delete one before it loads
        // without upsetting the next.
        for (const char* f : {"MUSIC3.mid", "MUSIC4.mid", "MUSIC1.mid", "MUSIC5.mid"}) media_test::WriteMidi(f);
        // The lengths rise in playlist order and not by the number in the name: MUSIC1 is track 3
        // and MUSIC5 is track 4. They all differ, so a move made after the wrong length is
        // noticed.
        platform::headless::SetSegmentLengthMs("MUSIC3.mid", 1000);
        platform::headless::SetSegmentLengthMs("MUSIC4.mid", 2000);
        platform::headless::SetSegmentLengthMs("MUSIC1.mid", 3000);
        platform::headless::SetSegmentLengthMs("MUSIC5.mid", 4000);
    }

    // The music start of the form's show handler.
    static void StartLikeTheForm() {
        // The order matters: loading needs the performance and loader that StartDM makes, and a
        // track needs its slot filled before it can sound. The results are dropped on purpose,
        // because some tests run this with a load that fails.
        StartDM(nullptr);
        LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", "MUSIC4.mid");
        LoadMusicPair(gDevices.music.slots[2], gDevices.music.slots[3], "MUSIC1.mid", "MUSIC5.mid");
        PlayMusicTrack(1);
    }
    // Idle passes of 40 ms for ms milliseconds, each polling first.
    static void RunFor(uint32_t ms) {
        // The time is rounded up to whole passes, so 50 would run 80 ms; the callers pass
        // multiples of 40 to hit the ends exactly. The clock moves before the poll, so an end due
        // at the new time is handled in the same pass.
        for (uint32_t t = 0; t < ms; t += 40) {
            platform::headless::AdvanceClockMs(40);
            PollMusic();
        }
    }
    // The tests read an empty name as nothing playing.
    static std::string Playing() { return platform::headless::PlayingSegmentFile(); }
    static int32_t Count(MusicEventKind kind) {
        int32_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : platform::headless::MusicEvents()) n += e.kind == kind;
        return n;
    }
};

TEST_F(Music, PlaylistLoopsAndMovesOnOnlyAtANaturalEnd) {
    StartLikeTheForm();
    EXPECT_TRUE(media_test::MessageTexts().empty());
    EXPECT_EQ(gDevices.music.slots[0].length, 1536);  // as the segment reports it
    EXPECT_EQ(Playing(), "MUSIC3.mid");
    // 960 ms is 24 passes, one short of the 1000 ms of MUSIC3, so the first track must still be
    // playing.
    RunFor(960);
    EXPECT_EQ(Playing(), "MUSIC3.mid");
    const char* order[] = {"MUSIC4.mid", "MUSIC1.mid", "MUSIC5.mid", "MUSIC3.mid"};
    // The length at index k belongs to the track that is ending, while order[k] is the one that
    // follows it.
    const uint32_t lengths[] = {1000, 2000, 3000, 4000};
    for (int32_t k = 0; k < 4; ++k) {
        // The first round has 960 ms behind it and runs the missing 40. Later rounds run a full
        // length, because the next track starts in the very pass that sees the end.
        RunFor(lengths[k] - (k == 0 ? 960 : 0));
        EXPECT_EQ(Playing(), order[k]);
        // Tracks count from 1 and wrap after 4: k = 0 gives 2, and k = 3 gives 4 % 4 + 1 = 1,
        // which is MUSIC3 again.
        EXPECT_EQ(gDevices.musicTrack, (k + 1) % 4 + 1);
    }
}

TEST_F(Music, KeysJumpToATrackAndAStopIsNoEnd) {
    StartLikeTheForm();
    RunFor(400);
    // Drops the events of the first start, so the two counted below come from the key alone.
    platform::headless::ClearMusicEvents();
    SwitchMusicTrack(3);  // F3
    // Must hold before the two events are indexed. A switch is one stop of everything followed by
    // one start, in that order.
    ASSERT_EQ(platform::headless::MusicEvents().size(), 2u);
    EXPECT_EQ(platform::headless::MusicEvents()[0].kind, MusicEventKind::kStopAll);
    EXPECT_EQ(platform::headless::MusicEvents()[1].fileName, "MUSIC1.mid");
    EXPECT_EQ(gDevices.musicTrack, 3);
    // This is 40 ms short of the 3000 of MUSIC1. MUSIC3 had 600 ms left at the switch, so an end
    // still pending from it would fall inside this run and move the playlist on too early.
    RunFor(2960);
    EXPECT_EQ(Playing(), "MUSIC1.mid");
    EXPECT_EQ(Count(MusicEventKind::kEnd), 0);  // the stopped MUSIC3 never ended
    // The first pass reaches 3000 ms and starts MUSIC5; after the second, MUSIC5 has played for 40
    // ms.
    RunFor(80);
    EXPECT_EQ(Playing(), "MUSIC5.mid");

    SwitchMusicTrack(4);  // F4 on the track that plays: from its beginning
    // MUSIC5 was 40 ms in when the key was pressed. Had it simply gone on, its 4000 ms would be up
    // exactly at the end of these 3960, so hearing it still proves the restart.
    RunFor(3960);
    EXPECT_EQ(Playing(), "MUSIC5.mid");
    RunFor(80);
    EXPECT_EQ(Playing(), "MUSIC3.mid");
}

TEST_F(Music, MissingFirstFileEmptiesItsPairAndTheLoopStandsStill) {
    // Removed after the set-up wrote it and before the load, so only the first file of the first
    // pair is missing.
    std::filesystem::remove("MUSIC3.mid");
    StartLikeTheForm();
    // One message for the whole pair: the second file is skipped without a report, and the other
    // pair loads as usual.
    EXPECT_EQ(media_test::MessageTexts(), std::vector<std::string>{kLoadFailed});
    EXPECT_EQ(gDevices.music.slots[0].segment, nullptr);
    EXPECT_EQ(gDevices.music.slots[1].segment, nullptr);  // MUSIC4.mid not even tried
    EXPECT_NE(gDevices.music.slots[2].segment, nullptr);
    EXPECT_NE(gDevices.music.slots[3].segment, nullptr);
    EXPECT_EQ(Playing(), "");
    // The track number is taken over even though its slot is empty.
    EXPECT_EQ(gDevices.musicTrack, 1);
    // 10000 ms is the sum of the four lengths, a full lap. The playlist moves on only at an end,
    // and silence has none, so the loaded tracks 3 and 4 are not reached this way.
    RunFor(10000);
    EXPECT_EQ(Playing(), "");

    struct Key {
        int32_t track;
        const char* plays;
    };
    // The keys still work: those of the emptied pair give silence, and those of the loaded pair
    // play. Track 4 is chosen last, so it also has to replace a track that is sounding.
    for (Key k : {Key{2, ""}, Key{1, ""}, Key{3, "MUSIC1.mid"}, Key{4, "MUSIC5.mid"}}) {
        SwitchMusicTrack(k.track);
        EXPECT_EQ(Playing(), k.plays) << k.track;
        EXPECT_EQ(gDevices.musicTrack, k.track);
    }
}

// Loading a file takes four steps that can be refused: load, MIDI mode, download and length. A
// refusal ends the pair with one message and the result 0, but a segment that was already loaded
// stays in its slot.
TEST_F(Music, EachRefusedLoadStepStopsThePair) {
    struct Case {
        Failure failure;
        int32_t successes;  // calls that still work first
        std::string message;
        bool firstKept, secondKept;
    };
    // A success count of 0 hits the first file and 1 hits the second. With kMusicLoad after 1, the
    // first segment is there and the second is not; with kMusicLength after 1, both are there, as
    // the second file had passed its load step before its length was refused.
    const Case cases[] = {
        {Failure::kMusicLoad, 0, kLoadFailed, false, false},
        {Failure::kMusicLoad, 1, kLoadFailed, true, false},
        {Failure::kMusicMidiMode, 0, "セグメント設定b失敗", true, false},
        {Failure::kMusicDownload, 0, "DLSロード失敗", true, false},
        {Failure::kMusicLength, 0, "長さ取得失敗", true, false},
        {Failure::kMusicLength, 1, "長さ取得失敗", true, true},
    };
    for (const Case& c : cases) {
        // The count is part of the trace because two messages occur twice in the table.
        SCOPED_TRACE(c.message + std::to_string(c.successes));
        // Without the reset, a segment kept by the case before would spoil the checks on the
        // slots.
        media_test::ResetMediaAndBackend();
        ASSERT_EQ(StartDM(nullptr), 1);
        platform::faults::SetFailureAfter(c.failure, c.successes);
        EXPECT_EQ(LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", "MUSIC4.mid"), 0);
        EXPECT_EQ(media_test::MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(gDevices.music.slots[0].segment != nullptr, c.firstKept);
        EXPECT_EQ(gDevices.music.slots[1].segment != nullptr, c.secondKept);
    }
    media_test::ResetMediaAndBackend();
    // Segments kept by a load that stopped halfway are freed by the reset as well.
    EXPECT_EQ(platform::headless::LiveSegmentCount(), 0);
}

// A null name is no error: its slot stays empty, the other file of the pair is loaded, and the
// result is still 1.
TEST_F(Music, PairWithAbsentNamesLoadsWhatIsNamed) {
    ASSERT_EQ(StartDM(nullptr), 1);
    EXPECT_EQ(LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", nullptr), 1);
    EXPECT_EQ(LoadMusicPair(gDevices.music.slots[2], gDevices.music.slots[3], nullptr, "MUSIC5.mid"), 1);
    EXPECT_NE(gDevices.music.slots[0].segment, nullptr);
    EXPECT_EQ(gDevices.music.slots[1].segment, nullptr);
    EXPECT_EQ(gDevices.music.slots[2].segment, nullptr);
    EXPECT_NE(gDevices.music.slots[3].segment, nullptr);
}

TEST_F(Music, StartFailuresStopAtTheirStep) {
    struct Case {
        Failure failure;
        std::vector<std::string> messages;
    };
    // The cases with an empty list fail without a message, so the result 0 is the only sign of
    // them.
    const Case cases[] = {{Failure::kMusicSystem, {"COM初期化失敗"}},
                          {Failure::kMusicPerformance, {"DirectMusicPerformance作成失敗"}},
                          {Failure::kMusicInit, {}},
                          {Failure::kMusicLoader, {}},
                          {Failure::kCurrentDirectory, {}},
                          {Failure::kMusicPort, {}},
                          {Failure::kMusicNotifications, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure));
        media_test::ResetMediaAndBackend();
        // Only this one step is refused, so StartDM stops with whatever the earlier steps had
        // made.
        platform::faults::SetFailure(c.failure, true);
        EXPECT_EQ(StartDM(nullptr), 0);
        EXPECT_EQ(media_test::MessageTexts(), c.messages);
        // The failure is lifted so that the calls below meet a working backend but a half-started
        // music state, and must cope with that state alone.
        platform::faults::ClearFailures();
        // The show handler goes on regardless; the shutdown cleans up.
        LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", "MUSIC4.mid");
        PlayMusicTrack(1);
        PollMusic();
        // Stop and close report 1 however far the start came, and afterwards no performance,
        // loader or segment remains.
        EXPECT_EQ(StopMusic(), 1);
        EXPECT_EQ(CloseDM(), 1);
        EXPECT_EQ(gDevices.music.performance, nullptr);
        EXPECT_EQ(gDevices.music.loader, nullptr);
        EXPECT_EQ(platform::headless::LiveSegmentCount(), 0);
    }
}

TEST_F(Music, WithoutAPerformanceThePlaylistDoesNothing) {
    // Track 2 is neither of the tracks asked for below, so a call that stored its number without a
    // performance would be caught.
    gDevices.musicTrack = 2;
    PlayMusicTrack(3);
    SwitchMusicTrack(4);
    EXPECT_EQ(PollMusic(), 1);
    EXPECT_EQ(gDevices.musicTrack, 2);
    // A load without a performance returns 0 and shows nothing, unlike a load that is refused
    // partway.
    EXPECT_EQ(LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", "MUSIC4.mid"), 0);
    EXPECT_EQ(StopMusic(), 1);
    EXPECT_EQ(CloseDM(), 1);
    EXPECT_TRUE(media_test::MessageTexts().empty());
}

TEST_F(Music, MusicPlaysWithoutTheEffectsDevice) {
    // The music must not depend on the effects device. Its failure shows a message of its own,
    // which is cleared so that the check below sees only what the music start says.
    platform::faults::SetFailure(Failure::kSoundDevice, true);
    StartDS(nullptr);
    platform::headless::ClearShownMessages();
    StartLikeTheForm();
    EXPECT_TRUE(media_test::MessageTexts().empty());
    EXPECT_EQ(Playing(), "MUSIC3.mid");
}

TEST_F(Music, ShutdownReportsRefusedStepsAndGoesOn) {
    std::filesystem::remove("MUSIC3.mid");  // slots A and B stay empty
    StartLikeTheForm();
    platform::headless::ClearShownMessages();
    // The refusals are set after the load, so they touch only the shutdown.
    platform::faults::SetFailure(Failure::kMusicStop, true);
    platform::faults::SetFailure(Failure::kMusicUnload, true);
    platform::faults::SetFailure(Failure::kMusicCloseDown, true);
    EXPECT_EQ(StopMusic(), 1);
    EXPECT_EQ(CloseDM(), 1);
    // The stop and the close-down are reported once each. Between them, each loaded slot gives two
    // messages, the second ending in the slot's number counted from 1: index 2 gives 3. The two
    // empty slots give none.
    const std::vector<std::string> expected = {"演奏停止失敗", kUnload,       kUnload + "3",
                                               kUnload,        kUnload + "4", "IDirectMusicPerformance::CloseDown失敗"};
    EXPECT_EQ(media_test::MessageTexts(), expected);
    EXPECT_EQ(gDevices.music.performance, nullptr);
    // A refused unload does not keep the segment: the slot is emptied and the live count drops to
    // 0.
    EXPECT_EQ(gDevices.music.slots[2].segment, nullptr);
    EXPECT_EQ(platform::headless::LiveSegmentCount(), 0);
}

}  // namespace
