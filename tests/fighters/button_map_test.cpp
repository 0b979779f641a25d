#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fighters/fighter.h"
#include "tests/support/temp_dir.h"

namespace zuvo {
namespace {

Fighter gF;

std::vector<uint8_t> ReadAll(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Encode(const std::vector<int32_t>& values) {
    std::vector<uint8_t> bytes;
    for (int32_t v : values) {
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    }
    return bytes;
}

void ExpectMap(const std::vector<int32_t>& expected) {
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gF.buttonMap[i], expected[i]) << "entry " << i;
}

const std::vector<int32_t> kDefault = {10, 20, 40, 0, 0, 0, 20, 40};

// The names in the current folder, sorted.
std::vector<std::string> FolderNames() {
    std::vector<std::string> names;
    DIR* dir = opendir(".");
    if (dir == nullptr) return names;
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ButtonMap, MissingFileIsCreatedWithTheDefaultMap) {
    testing::ScopedTempDir dir;
    gF = Fighter{};
    gF.LoadButtonMap(1);
    ExpectMap(kDefault);
    EXPECT_EQ(ReadAll("player1.jba"), Encode(kDefault));
}

TEST(ButtonMap, PlayerNumbersOtherThanOneUsePlayerTwosFile) {
    for (int32_t number : {2, 0, 3, -1}) {
        testing::ScopedTempDir dir;
        gF.LoadButtonMap(number);
        EXPECT_EQ(ReadAll("player2.jba").size(), 32u) << number;
        EXPECT_FALSE(std::ifstream("player1.jba").good()) << number;
    }
}

TEST(ButtonMap, ValuesLoadUncheckedAndSaveOverwritesOnlyTheFirst32Bytes) {
    testing::ScopedTempDir dir;
    std::vector<int32_t> stored = {30, 20, 40, 10, -5, 0, 7, 1000000};
    std::vector<uint8_t> bytes = Encode(stored);
    for (uint8_t extra : {1, 2, 3, 4, 5, 6, 7, 8}) bytes.push_back(extra);  // a 40-byte file
    WriteAll("player1.jba", bytes);

    gF.LoadButtonMap(1);
    ExpectMap(stored);

    for (int32_t i = 0; i < 8; ++i) gF.buttonMap[i] = i;
    gF.SaveButtonMap(1);
    std::vector<uint8_t> after = ReadAll("player1.jba");
    ASSERT_EQ(after.size(), 40u);
    EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 32), Encode({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 32, after.end()), std::vector<uint8_t>({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ButtonMap, ShortFilesGiveTheDefaultAndStayUntouched) {
    for (size_t length : {0u, 1u, 10u, 31u}) {
        testing::ScopedTempDir dir;
        std::vector<uint8_t> bytes(length, 0x55);
        WriteAll("player1.jba", bytes);
        for (int32_t& v : gF.buttonMap) v = 99;
        gF.LoadButtonMap(1);
        ExpectMap(kDefault);
        EXPECT_EQ(ReadAll("player1.jba"), bytes) << length;
    }
}

// Loads player 1's map as a user without special rights. Root may read any
// file, so as root the load runs in a child that first drops to nobody,
// with the current folder open to it and the map file its own, and the map
// it loaded comes back through a pipe.
void LoadPlayerOneUnprivileged() {
    if (geteuid() != 0) {
        gF.LoadButtonMap(1);
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user nobody to read as";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_EQ(chown("player1.jba", uid, gid), 0);
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0) _exit(2);
        gF.LoadButtonMap(1);
        const bool sent = write(channel[1], gF.buttonMap, sizeof gF.buttonMap) == sizeof gF.buttonMap;
        _exit(sent ? 0 : 3);
    }
    close(channel[1]);
    int32_t loaded[8];
    size_t got = 0;
    while (got < sizeof loaded) {
        const ssize_t n = read(channel[0], reinterpret_cast<char*>(loaded) + got, sizeof loaded - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child as nobody ended with status " << status;
    ASSERT_EQ(got, sizeof loaded);
    std::memcpy(gF.buttonMap, loaded, sizeof loaded);
}

TEST(ButtonMap, UnreadableFileGivesTheDefaultAndIsNotRewritten) {
    testing::ScopedTempDir dir;
    WriteAll("player1.jba", Encode({1, 2, 3, 4, 5, 6, 7, 8}));
    chmod("player1.jba", 0200);
    for (int32_t& v : gF.buttonMap) v = 99;
    LoadPlayerOneUnprivileged();
    ExpectMap(kDefault);
    chmod("player1.jba", 0600);
    EXPECT_EQ(ReadAll("player1.jba"), Encode({1, 2, 3, 4, 5, 6, 7, 8}));
}

// Saves player 1's map as a user without special rights, who may write in
// the current folder and owns the map file; as root, in a child that first
// drops to nobody.
void SavePlayerOneUnprivileged() {
    if (geteuid() != 0) {
        gF.SaveButtonMap(1);
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user nobody to save as";
    ASSERT_EQ(chmod(".", 0777), 0);
    ASSERT_EQ(chown("player1.jba", nobody->pw_uid, nobody->pw_gid), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(2);
        gF.SaveButtonMap(1);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child as nobody ended with status " << status;
}

TEST(ButtonMap, ReadOnlyFileIsNotReplacedBySave) {
    testing::ScopedTempDir dir;
    WriteAll("player1.jba", Encode({1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(chmod("player1.jba", 0444), 0);
    for (int32_t i = 0; i < 8; ++i) gF.buttonMap[i] = 40;
    SavePlayerOneUnprivileged();
    EXPECT_EQ(ReadAll("player1.jba"), Encode({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"player1.jba"});
}

TEST(ButtonMap, UnopenableFileGivesTheDefault) {
    // A folder of that name exists but cannot be opened as a file for reading.
    testing::ScopedTempDir dir;
    mkdir("player1.jba", 0755);
    for (int32_t& v : gF.buttonMap) v = 99;
    gF.LoadButtonMap(1);
    ExpectMap(kDefault);
}

TEST(ButtonMap, UncreatableFileLeavesTheMapAsItWasAndSaveIsSilent) {
    // The current folder removed from under the game: no file can be made
    // in it, even by root.
    testing::ScopedTempDir dir;
    ASSERT_EQ(rmdir(dir.path().c_str()), 0);
    const std::vector<int32_t> before = {1, 2, 3, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < 8; ++i) gF.buttonMap[i] = before[i];
    gF.LoadButtonMap(1);
    ExpectMap(before);
    gF.SaveButtonMap(2);
    ExpectMap(before);
}

// A link in place of a map file is a file that cannot be written: neither
// what it points to nor, for a dangling link, a new file there is written,
// by the load or by the save. A load reads through a link to a regular file,
// and reads a file that has a second name (a hard link) outside the folder.
TEST(ButtonMap, LinksAreNeverWrittenThrough) {
    const std::vector<int32_t> outsideMap = {30, 20, 40, 10, -5, 0, 7, 1000000};
    std::vector<uint8_t> outsideBytes = Encode(outsideMap);
    for (uint8_t extra : {1, 2, 3, 4, 5, 6, 7, 8}) outsideBytes.push_back(extra);
    enum class Link { kSymbolic, kDangling, kHard };
    const struct {
        const char* name;
        Link link;
        std::vector<int32_t> loaded;
    } kCases[] = {
        {"link to a file outside the folder", Link::kSymbolic, outsideMap},
        {"dangling link", Link::kDangling, kDefault},
        {"second name of a file outside the folder", Link::kHard, outsideMap},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        testing::ScopedTempDir outside;
        const std::string target = outside.path() + "/maps.bin";
        if (c.link != Link::kDangling) WriteAll(target.c_str(), outsideBytes);
        testing::ScopedTempDir dir;
        if (c.link == Link::kHard) {
            ASSERT_EQ(link(target.c_str(), "player1.jba"), 0);
        } else {
            ASSERT_EQ(symlink(target.c_str(), "player1.jba"), 0);
        }

        for (int32_t& v : gF.buttonMap) v = 99;
        gF.LoadButtonMap(1);
        ExpectMap(c.loaded);
        for (int32_t i = 0; i < 8; ++i) gF.buttonMap[i] = i;
        gF.SaveButtonMap(1);
        ExpectMap({0, 1, 2, 3, 4, 5, 6, 7});

        struct stat st;
        ASSERT_EQ(lstat("player1.jba", &st), 0);
        if (c.link == Link::kHard) EXPECT_EQ(st.st_nlink, 2u);
        else EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (c.link != Link::kDangling) EXPECT_EQ(ReadAll(target.c_str()), outsideBytes);
        else EXPECT_NE(access(target.c_str(), F_OK), 0) << "the link's target was created";
    }
}

// While the game saves, another program keeps renaming over the map's name,
// in turn, a fresh file and a second name of a file outside the folder.
// Whatever the save finds under the name, the outside file is never
// written, and no file of the save's own is left behind. Rename replaces
// a name while the file it drops is briefly seen with one name, so a save
// that checks and then writes in place loses this race now and then; it
// takes many saves to see. A memory folder keeps each save's flush cheap.
TEST(ButtonMap, SaveNeverWritesAFileRenamedOverTheMapsName) {
    constexpr int32_t kSaves = 100000;
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    testing::ScopedTempDir outside(base);
    const std::string target = outside.path() + "/maps.bin";
    std::vector<uint8_t> outsideBytes = Encode({30, 20, 40, 10, -5, 0, 7, 1000000});
    for (uint8_t extra : {1, 2, 3, 4, 5, 6, 7, 8}) outsideBytes.push_back(extra);
    WriteAll(target.c_str(), outsideBytes);
    testing::ScopedTempDir dir(base);
    WriteAll("player1.jba", Encode(kDefault));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (;;) {
            const int fd = open("fresh", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) close(fd);
            rename("fresh", "player1.jba");
            if (link(target.c_str(), "second") == 0) rename("second", "player1.jba");
        }
    }
    for (int32_t i = 0; i < kSaves; ++i) {
        for (int32_t k = 0; k < 8; ++k) gF.buttonMap[k] = i + k;
        gF.SaveButtonMap(1);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(ReadAll(target.c_str()), outsideBytes) << "a save wrote into the outside file";
    for (const std::string& name : FolderNames()) {
        EXPECT_TRUE(name == "player1.jba" || name == "fresh" || name == "second") << "left behind: " << name;
    }
}

// A save makes a new file in place of the old one: it keeps the old file's
// mode, whatever the creation mask, and when it cannot be written in full
// (here the disk is as good as full) the old file stays whole and nothing
// else is left in the folder.
TEST(ButtonMap, SaveReplacesTheFileWithItsModeAndAFailedSaveLeavesItWhole) {
    testing::ScopedTempDir dir;
    std::vector<uint8_t> bytes = Encode({1, 2, 3, 4, 5, 6, 7, 8});
    bytes.resize(100, 0x5A);
    WriteAll("player1.jba", bytes);
    ASSERT_EQ(chmod("player1.jba", 0664), 0);
    const mode_t mask = umask(022);
    for (int32_t i = 0; i < 8; ++i) gF.buttonMap[i] = 10 * i;
    gF.SaveButtonMap(1);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat("player1.jba", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    std::vector<uint8_t> saved = Encode({0, 10, 20, 30, 40, 50, 60, 70});
    saved.resize(100, 0x5A);
    ASSERT_EQ(ReadAll("player1.jba"), saved);

    // No file may grow past 64 bytes; the save needs 100.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full{64, limit.rlim_max};
    void (*const previous)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    for (int32_t& v : gF.buttonMap) v = 40;
    gF.SaveButtonMap(1);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(ReadAll("player1.jba"), saved);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"player1.jba"});
}

TEST(ButtonMap, SaveCreatesAMissingFile) {
    testing::ScopedTempDir dir;
    for (int32_t i = 0; i < 8; ++i) gF.buttonMap[i] = 40 - i;
    gF.SaveButtonMap(2);
    EXPECT_EQ(ReadAll("player2.jba"), Encode({40, 39, 38, 37, 36, 35, 34, 33}));
}

}  // namespace
}  // namespace zuvo
