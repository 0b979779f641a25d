// The game started in a folder where the button-map files cannot be made
// or used. Permission bits do not stop root, so the names are made
// unusable in ways that hold for every user: links into a missing folder,
// folders, and named pipes in place of the files. The game plays every
// screen with the maps the rules give and writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/robustness/tour.h"

namespace zuvo::robust {
namespace {

enum class Blocker { kDanglingLink, kFolder, kNamedPipe };

struct BlockedCase {
    const char* name;
    Blocker blocker;
    bool defaultMap;  // false: the map keeps what it had, all zero before any load
};

class ReadOnlyFolder : public GameFolderTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(ReadOnlyFolder, GameRunsOnWithTheMapsTheRulesGive) {
    const BlockedCase& c = GetParam();
    for (const char* name : {"player1.jba", "player2.jba"}) {
        const fs::path path = folder() / name;
        switch (c.blocker) {
            case Blocker::kDanglingLink: fs::create_symlink(folder() / "gone" / name, path); break;
            case Blocker::kFolder: fs::create_directory(path); break;
            case Blocker::kNamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
        }
    }
    const FolderState before = ReadFolderState(folder());

    // A read that waits for a writer would hang the game for good.
    alarm(300);
    TourDirector tour;
    EXPECT_TRUE(tour.Play(kTourFrameBudget) && tour.finished());
    alarm(0);
    for (const std::string& f : tour.faults()) ADD_FAILURE() << f;
    EXPECT_EQ(tour.scenesSeen().size(), 9u);

    const int32_t expected[8] = {10, 20, 40, 0, 0, 0, 20, 40};
    for (const Fighter* f : {&gLeft, &gRight}) {
        for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(f->buttonMap[i], c.defaultMap ? expected[i] : 0) << i;
    }
    EXPECT_TRUE(FolderChanges(before, ReadFolderState(folder())).empty());
    EXPECT_FALSE(fs::exists(folder() / "gone"));
}

const BlockedCase kBlockedCases[] = {
    // Cannot be created: the maps stay as they were.
    {"LinksIntoAMissingFolder", Blocker::kDanglingLink, false},
    // Exist but give no 32 bytes: the default map for each load.
    {"FoldersInPlaceOfTheFiles", Blocker::kFolder, true},
    {"NamedPipesInPlaceOfTheFiles", Blocker::kNamedPipe, true},
};

INSTANTIATE_TEST_SUITE_P(ButtonMapFiles, ReadOnlyFolder, ::testing::ValuesIn(kBlockedCases),
                         [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::robust
