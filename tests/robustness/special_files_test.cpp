// Special files in place of the game's own: a named pipe, a folder, a link
// to /dev/zero, a 4 GB sparse file and a link that points at itself. No
// reader may wait on them or read them whole: each is a file that cannot be
// read, so a picture slot stays empty, the music load fails with its
// message, the settings keep their defaults and a button map its default.
// Only the button map, which reads the first 32 bytes of any regular file,
// loads the start of the sparse file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "media/surface_table.h"
#include "platform/gdi.h"
#include "platform/music.h"
#include "platform/settings.h"
#include "tests/robustness/game_session.h"

namespace zuvo::robust {
namespace {

enum class Special { kNamedPipe, kFolder, kLinkToDevZero, kSparse4GB, kLinkLoop };

struct SpecialCase {
    const char* name;
    Special special;
};

const SpecialCase kSpecialCases[] = {
    {"NamedPipe", Special::kNamedPipe}, {"Folder", Special::kFolder},     {"LinkToDevZero", Special::kLinkToDevZero},
    {"Sparse4GB", Special::kSparse4GB}, {"LinkLoop", Special::kLinkLoop},
};

// Replaces whatever is at path by the special file.
void MakeSpecial(const fs::path& path, Special special) {
    std::error_code ec;
    fs::remove(path, ec);
    switch (special) {
        case Special::kNamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; break;
        case Special::kFolder: ASSERT_TRUE(fs::create_directory(path)) << path; break;
        case Special::kLinkToDevZero: fs::create_symlink("/dev/zero", path); break;
        case Special::kSparse4GB: {
            // No disk is used: the file is one hole.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            ASSERT_GE(fd, 0) << path;
            ASSERT_EQ(::ftruncate(fd, off_t{4} << 30), 0);
            ::close(fd);
            break;
        }
        case Special::kLinkLoop: fs::create_symlink(path.filename(), path); break;
    }
}

constexpr int32_t kDefaultMap[8] = {10, 20, 40, 0, 0, 0, 20, 40};

// A hung open or read fails the test instead of stopping the whole run.
class ReadersOfSpecialFiles : public ::testing::TestWithParam<SpecialCase> {
protected:
    void SetUp() override { alarm(60); }
    void TearDown() override { alarm(0); }
    testing::ScopedTempDir dir_;
};

TEST_P(ReadersOfSpecialFiles, EachReaderTakesItForAFileThatCannotBeRead) {
    const Special special = GetParam().special;

    MakeSpecial("picture.bmp", special);
    EXPECT_EQ(platform::LoadBitmapFile("picture.bmp"), nullptr);

    MakeSpecial("key_sikii.ini", special);
    EXPECT_EQ(platform::ReadSettingInt("section1", "key_p1", 1800, "key_sikii.ini"), 1800);

    MakeSpecial("MUSIC3.mid", special);
    platform::MusicLoader* loader = platform::CreateMusicLoader();
    ASSERT_NE(loader, nullptr);
    platform::MusicSegment* segment = platform::LoadMusicSegment(loader, "MUSIC3.mid");
    EXPECT_EQ(segment, nullptr);
    platform::ReleaseMusicSegment(segment);
    platform::ReleaseMusicLoader(loader);

    MakeSpecial("player1.jba", special);
    const FolderState before = ReadFolderState(".");
    Fighter f{};
    for (int32_t& v : f.buttonMap) v = 99;
    f.LoadButtonMap(1);
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(f.buttonMap[i], special == Special::kSparse4GB ? 0 : kDefaultMap[i]) << "entry " << i;
    EXPECT_EQ(FolderChanges(before, ReadFolderState(".")), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, ReadersOfSpecialFiles, ::testing::ValuesIn(kSpecialCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) {
                             return std::string(info.param.name);
                         });

// Opening a device can act on it, so no reader opens anything but a regular
// file. A named pipe and a folder, and links to them, stand in for devices:
// each of the four names is watched for opens while every reader reads it.
// A regular file, and a link to one, is opened by each.
struct WatchedCase {
    const char* name;
    bool link;
    enum { kNamedPipe, kFolder, kRegular } kind;
};

class OpensOfSpecialFiles : public ::testing::TestWithParam<WatchedCase> {
protected:
    void SetUp() override { alarm(60); }
    void TearDown() override { alarm(0); }
    testing::ScopedTempDir dir_;
};

TEST_P(OpensOfSpecialFiles, OnlyRegularFilesAreOpened) {
    const WatchedCase& c = GetParam();
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    const char* const kNames[] = {"picture.bmp", "key_sikii.ini", "MUSIC3.mid", "player1.jba"};
    for (const std::string name : kNames) {
        const std::string made = c.link ? "target-" + name : name;
        switch (c.kind) {
            case WatchedCase::kNamedPipe: ASSERT_EQ(mkfifo(made.c_str(), 0644), 0); break;
            case WatchedCase::kFolder: ASSERT_TRUE(fs::create_directory(made)); break;
            case WatchedCase::kRegular: std::ofstream(made) << "not a picture, a tune or a map, but long enough"; break;
        }
        if (c.link) fs::create_symlink(made, name);
        ASSERT_GE(inotify_add_watch(watcher, made.c_str(), IN_OPEN), 0) << made;
    }

    EXPECT_EQ(platform::LoadBitmapFile("picture.bmp"), nullptr);
    EXPECT_EQ(platform::ReadSettingInt("section1", "key_p1", 1800, "key_sikii.ini"), 1800);
    platform::MusicLoader* loader = platform::CreateMusicLoader();
    ASSERT_NE(loader, nullptr);
    platform::ReleaseMusicSegment(platform::LoadMusicSegment(loader, "MUSIC3.mid"));
    platform::ReleaseMusicLoader(loader);
    Fighter f{};
    f.LoadButtonMap(1);

    std::set<int> opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = read(watcher, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if ((event->mask & IN_OPEN) != 0) opened.insert(event->wd);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watcher);
    EXPECT_EQ(opened.size(), c.kind == WatchedCase::kRegular ? 4u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, OpensOfSpecialFiles,
                         ::testing::Values(WatchedCase{"NamedPipe", false, WatchedCase::kNamedPipe},
                                           WatchedCase{"LinkToNamedPipe", true, WatchedCase::kNamedPipe},
                                           WatchedCase{"Folder", false, WatchedCase::kFolder},
                                           WatchedCase{"LinkToFolder", true, WatchedCase::kFolder},
                                           WatchedCase{"Regular", false, WatchedCase::kRegular},
                                           WatchedCase{"LinkToRegular", true, WatchedCase::kRegular}),
                         [](const ::testing::TestParamInfo<WatchedCase>& info) {
                             return std::string(info.param.name);
                         });

class SpecialFilesInTheGame : public GameFolderTest, public ::testing::WithParamInterface<SpecialCase> {
protected:
    void SetUp() override {
        GameFolderTest::SetUp();
        alarm(120);
    }
    void TearDown() override {
        alarm(0);
        GameFolderTest::TearDown();
    }
};

TEST_P(SpecialFilesInTheGame, GameStartsAndPlaysWithTheMissingFileRules) {
    const Special special = GetParam().special;
    MakeSpecial(folder() / "zuvo_gazou/fight/Stage.bmp", special);
    MakeSpecial(folder() / "MUSIC3.mid", special);
    MakeSpecial(folder() / "key_sikii.ini", special);
    const FolderState before = ReadFolderState(folder());

    PracticeDirector director;
    ASSERT_TRUE(director.Play(1000));
    EXPECT_EQ(director.scenes().back(), kScenePractice);
    EXPECT_EQ(director.stageSlotWidth, 0) << "the stage slot holds a picture";
    // MUSIC3.mid fails and takes MUSIC4.mid with it; the other pair loads.
    int32_t loadFailures = 0;
    for (const auto& m : hl::ShownMessages()) loadFailures += m.text == "セグメントロード失敗" ? 1 : 0;
    EXPECT_EQ(loadFailures, 1);
    EXPECT_EQ(gLeft.deadZone, 1800);
    EXPECT_EQ(gRight.deadZone, 1800);
    EXPECT_EQ(gMatch.context.gameSpeed, 3);
    EXPECT_EQ(director.period, 30);
    EXPECT_EQ(FolderChanges(before, ReadFolderState(folder())),
              (std::vector<std::string>{"+player1.jba", "+player2.jba"}));
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialFilesInTheGame, ::testing::ValuesIn(kSpecialCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zuvo::robust
