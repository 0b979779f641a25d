// The match record and its field lists: each list names distinct fields,
// the checksum leaves the clock readings out, and one assignment resets a
// whole match.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/match_record_fields.h"
#include "game/state_checksum.h"
#include "tests/game/game_fixture.h"

namespace zuvo::testing {
namespace {

struct Span {
    const unsigned char* begin;
    size_t size;
    std::string path;
};

// Every integer the lists reach, with the path that reached it.
struct SpanCollector : FieldLeafVisitor {
    std::vector<Span> spans;
    std::vector<std::string> path;
    void Enter(const char* name) { path.emplace_back(name); }
    void Leave() { path.pop_back(); }
    void EnterElement(int32_t i) { path.push_back(std::string("[").append(std::to_string(i)).append("]")); }
    void LeaveElement() { path.pop_back(); }
    template <class T>
    void Value(const T& value, FieldNote) {
        std::string joined;
        for (const std::string& part : path) joined += part[0] == '[' || joined.empty() ? part : "." + part;
        spans.push_back({reinterpret_cast<const unsigned char*>(&value), sizeof value, joined});
    }
};

TEST(MatchRecordTest, ListsNameEachFieldOnceAndStayInsideTheRecord) {
    // The build checks that each list is complete; a copied line naming the
    // wrong field would show here as two paths on one field.
    SpanCollector collector;
    WalkFields(gMatch, collector);
    std::vector<Span>& spans = collector.spans;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    const auto* first = reinterpret_cast<const unsigned char*>(&gMatch);
    ASSERT_FALSE(spans.empty());
    EXPECT_GE(spans.front().begin, first);
    EXPECT_LE(spans.back().begin + spans.back().size, first + sizeof gMatch);
    for (size_t i = 1; i < spans.size(); ++i) {
        EXPECT_GE(spans[i].begin, spans[i - 1].begin + spans[i - 1].size)
            << spans[i - 1].path << " and " << spans[i].path << " share bytes";
    }
    std::set<std::string> paths;
    for (const Span& s : spans) EXPECT_TRUE(paths.insert(s.path).second) << s.path;
}

TEST(MatchRecordTest, ChecksumLeavesTheClockOutAndCountsThePeriod) {
    gMatch = MatchRecord{};
    const uint64_t start = GameStateChecksum(gMatch);
    gMatch.context.frameTimer.start = 123456;
    gMatch.context.frameTimer.elapsed = 77;
    EXPECT_EQ(GameStateChecksum(gMatch), start);
    gMatch.context.frameTimer.period = 30;
    EXPECT_NE(GameStateChecksum(gMatch), start);
    gMatch = MatchRecord{};
}

TEST(MatchRecordTest, OneAssignmentResetsFightersContextAndGenerator) {
    gLeft.life = 10;
    gRight.stunFrames = 3;
    gMatch.context.scene = kSceneFight;
    gMatch.context.banners[1][0].x = 40;
    gMatch.random.Next();
    gMatch = MatchRecord{};
    EXPECT_EQ(gLeft.life, 0);
    EXPECT_EQ(gRight.stunFrames, 0);
    EXPECT_EQ(gMatch.context.scene, kSceneTitle);
    EXPECT_EQ(gMatch.context.banners[1][0].x, 0);
    EXPECT_EQ(gMatch.random.seed, 1u);
}

}  // namespace
}  // namespace zuvo::testing
