// The game started in a folder where the button-map files cannot be used.
// Permission bits do not stop root, so the names are made unusable in ways
// that hold for every user: links into a missing folder, folders, and named
// pipes in place of the files. Each exists but cannot be read or written, so
// every load gives the default map, and the game plays every screen and
// writes nothing (not even through the links).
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
        for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(f->buttonMap[i], expected[i]) << i;
    }
    EXPECT_TRUE(FolderChanges(before, ReadFolderState(folder())).empty());
    EXPECT_FALSE(fs::exists(folder() / "gone"));
}

const BlockedCase kBlockedCases[] = {
    {"LinksIntoAMissingFolder", Blocker::kDanglingLink},
    {"FoldersInPlaceOfTheFiles", Blocker::kFolder},
    {"NamedPipesInPlaceOfTheFiles", Blocker::kNamedPipe},
};

INSTANTIATE_TEST_SUITE_P(ButtonMapFiles, ReadOnlyFolder, ::testing::ValuesIn(kBlockedCases),
                         [](const ::testing::TestParamInfo<BlockedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zuvo::robust
