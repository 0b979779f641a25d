// The game without its devices or its music: no display, no sound device,
// no joystick, one joystick (either one), the MIDI files missing. Each case
// plays the tour of every screen (except without a display, when the game
// must end at once) and checks what the game said and wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_switches.h"
#include "platform/headless_music.h"
#include "platform/headless_sound.h"
#include "tests/robustness/tour.h"

namespace zuvo::robust {
namespace {

using platform::faults::Failure;

std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& m : hl::ShownMessages()) texts.push_back(m.text);
    return texts;
}

int32_t Count(const std::vector<std::string>& texts, const std::string& text) {
    int32_t n = 0;
    for (const std::string& t : texts) n += t == text ? 1 : 0;
    return n;
}

class MissingDevices : public GameFolderTest {
protected:
    // Plays the tour; checks it went through every screen and wrote only
    // the button maps.
    TourDirector PlayTour(TourDirector::Options options = {}) {
        const FolderState before = ReadFolderState(folder());
        TourDirector tour(options);
        EXPECT_TRUE(tour.Play(kTourFrameBudget) && tour.finished()) << "the tour did not finish";
        for (const std::string& f : tour.faults()) ADD_FAILURE() << f;
        EXPECT_EQ(tour.scenesSeen().size(), 9u);
        std::vector<std::string> written;
        for (const std::string& change : FolderChanges(before, ReadFolderState(folder()))) {
            EXPECT_TRUE(change == "+player1.jba" || change == "+player2.jba" || change == "*player1.jba" ||
                        change == "*player2.jba")
                << change;
        }
        return tour;
    }

    static std::vector<uint8_t> DefaultMapFile() {
        std::vector<uint8_t> bytes;
        for (int32_t v : {10, 20, 40, 0, 0, 0, 20, 40})
            for (int32_t k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
        return bytes;
    }
};

TEST_F(MissingDevices, NoDisplayEndsTheGameAtOnceAndMakesNothing) {
    for (Failure step : {Failure::kCreateDisplay, Failure::kDisplayMode, Failure::kPrimarySurface, Failure::kClipper}) {
        ResetGame();
        platform::faults::SetFailure(step, true);
        const FolderState before = ReadFolderState(folder());
        TourDirector tour;
        EXPECT_TRUE(tour.Play(100));
        EXPECT_EQ(tour.frames(), 0) << "failure " << static_cast<int32_t>(step);
        EXPECT_EQ(hl::IdlePassCount(), 0);
        EXPECT_EQ(hl::PresentedFrameCount(), 0);
        // The shutdown released whatever the start had made.
        EXPECT_EQ(hl::LiveSurfaceCount(), 0);
        EXPECT_EQ(hl::LiveSoundBufferCount(), 0);
        EXPECT_EQ(hl::LiveSegmentCount(), 0);
        // No frame, so no title: not even the button maps are written.
        EXPECT_TRUE(FolderChanges(before, ReadFolderState(folder())).empty());
    }
}

TEST_F(MissingDevices, NoSoundDeviceRunsSilentWithTheMusicOnItsOwnDevice) {
    platform::faults::SetFailure(Failure::kSoundDevice, true);
    PlayTour();
    const std::vector<std::string> texts = MessageTexts();
    EXPECT_EQ(Count(texts, "DirectSoundオブジェクトの作成に失敗"), 1);
    EXPECT_TRUE(hl::SoundEvents().empty());
    bool musicPlayed = false;
    for (const auto& e : hl::MusicEvents()) musicPlayed |= e.kind == hl::MusicEventKind::kPlay;
    EXPECT_TRUE(musicPlayed);
}

TEST_F(MissingDevices, MissingMusicFilesPlayNothingAndTheGameGoesOn) {
    for (const char* name : kMusicFiles) fs::remove(folder() / name);
    PlayTour();
    // The first file of each pair fails; its partner is not tried.
    EXPECT_EQ(Count(MessageTexts(), "セグメントロード失敗"), 2);
    for (const auto& e : hl::MusicEvents()) EXPECT_NE(e.kind, hl::MusicEventKind::kPlay) << e.fileName;
}

TEST_F(MissingDevices, NoJoystickLeavesTheKeyConfigurationByEscWithoutSaving) {
    TourDirector tour = PlayTour();
    EXPECT_EQ(gMatch.context.joystickCount, 0);
    EXPECT_EQ(ReadBytes(folder() / "player1.jba"), DefaultMapFile());
    EXPECT_EQ(ReadBytes(folder() / "player2.jba"), DefaultMapFile());
    EXPECT_TRUE(hl::ShownMessages().empty()) << hl::ShownMessages().front().text;
}

TEST_F(MissingDevices, OneJoystickPlaysPlayerOneAndSavesOnlyItsMap) {
    platform::JoystickPosition centred;
    centred.x = centred.y = kStickCentre;
    hl::ConnectJoystick(0, centred);
    TourDirector::Options options;
    options.leftOnJoystick = true;
    PlayTour(options);
    EXPECT_EQ(gMatch.context.joystickCount, 1);
    // The configuration moved button 1 from guard on to its next value.
    EXPECT_NE(ReadBytes(folder() / "player1.jba"), DefaultMapFile());
    EXPECT_EQ(ReadBytes(folder() / "player2.jba"), DefaultMapFile());
}

TEST_F(MissingDevices, OnlyJoystickTwoCountsOneButNobodyCanConfirm) {
    platform::JoystickPosition centred;
    centred.x = centred.y = kStickCentre;
    hl::ConnectJoystick(1, centred);
    TourDirector::Options options;
    options.rightOnJoystick = true;
    PlayTour(options);
    EXPECT_EQ(gMatch.context.joystickCount, 1);
    EXPECT_EQ(ReadBytes(folder() / "player1.jba"), DefaultMapFile());
    EXPECT_EQ(ReadBytes(folder() / "player2.jba"), DefaultMapFile());
}

}  // namespace
}  // namespace zuvo::robust
