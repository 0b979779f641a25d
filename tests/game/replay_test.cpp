// A scripted arcade bout between two computer players, recorded frame by
// frame and replayed by a fresh runner process: every frame's checksum of
// the whole game state must match.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace zuvo::testing {
namespace {

// Title, the arcade mode and the first opponent chosen, then the intro and
// a long stretch of fight with the left player handed to the computer too.
constexpr const char* kBoutScript =
    "62\n"
    "1 h          # arcade, computer level 2\n"
    "3\n"
    "1 h          # the select: into the intro\n"
    "cpu left 2\n"
    "1100\n";

struct Result {
    int32_t status;
    std::string out;
    std::string err;
};

Result RunSim(const std::string& arguments) {
    const std::string command = std::string(ZUVO_SIM_PATH) + " " + arguments + " 2>err.txt";
    Result r{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err("err.txt");
    std::ostringstream text;
    text << err.rdbuf();
    r.err = text.str();
    return r;
}

TEST(ReplayTest, RecordedBoutReplaysWithTheSameChecksums) {
    ScopedTempDir dir;
    std::ofstream("bout.txt") << kBoutScript;
    for (const char* name : {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) std::ofstream(name) << "MThd";

    const Result recorded = RunSim("--record rec.txt --every 10 --fields scene,left.cpuLevel bout.txt");
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    EXPECT_NE(recorded.out.find("\"scene\":6,\"left.cpuLevel\":2}"), std::string::npos) << recorded.out;

    std::ifstream rec("rec.txt");
    std::set<std::string> sums;
    int32_t frames = 0;
    for (std::string frame, sum; rec >> frame >> sum; ++frames) sums.insert(sum);
    EXPECT_EQ(frames, 1167);
    EXPECT_GT(sums.size(), 500u);  // the state moves frame by frame

    const Result replayed = RunSim("--verify rec.txt --every 0 bout.txt");
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, "");

    // A recording that differs in one frame is caught at that frame.
    std::ifstream in("rec.txt");
    std::ofstream tampered("tampered.txt");
    for (std::string frame, sum; in >> frame >> sum;) {
        tampered << frame << ' ' << (frame == "700" ? "0000000000000001" : sum) << '\n';
    }
    tampered.close();
    const Result caught = RunSim("--verify tampered.txt --every 0 bout.txt");
    EXPECT_EQ(caught.status, 1);
    EXPECT_NE(caught.err.find("frame 700"), std::string::npos) << caught.err;
}

TEST(ReplayTest, BadScriptLineIsReportedWithItsNumber) {
    ScopedTempDir dir;
    std::ofstream("bad.txt") << "10\n5 w\n3 x\n";
    const Result r = RunSim("bad.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bad.txt: line 3: unknown key 'x'"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zuvo::testing
