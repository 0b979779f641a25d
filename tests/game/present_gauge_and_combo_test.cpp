// Gauge geometry and the practice combination lists as data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/combo_list.h"
#include "game/game_context.h"

namespace zuvo {
namespace {

// Each axis is scaled on its own from the line's start at zero to its end at full. For gauge 0
// that is (29, 158) to (274, 117), so half life gives 245 / 2 = 122 and -41 / 2 = -20 after
// truncation, hence (151, 138).
TEST(GaugeGeometry, FillEndTruncatesTowardZeroOnBothAxes) {
    static GameContext g{};
    g.InitGauges();
    struct Case {
        int32_t index, maximum, current, x, y;
    };
    const Case cases[] = {
        {0, 1200, 600, 151, 138},   // flooring would give y 137, rounding x 152
        {1, 1200, 600, 651, 138},   // the right life gauge mirrors the left
        {0, 1200, 1, 29, 158},      // less than a pixel: a zero-length red line
        {0, 1200, 1200, 274, 117},  // full: the whole line
        {2, 1200, 1200, 127, 456}, {3, 1200, 1200, 675, 456}, {3, 1200, 0, 771, 396},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Rows reuse a gauge, so the result must depend on the newest value alone.
        g.gauges[c.index].SetValue(c.maximum, c.current);
        EXPECT_EQ(g.gauges[c.index].FillEnd().x, c.x);
        EXPECT_EQ(g.gauges[c.index].FillEnd().y, c.y);
    }
    // Screen positions of the frames as the layout places them.
    EXPECT_EQ(g.gauges[1].anchorX + g.gauges[1].frameLeft, 501);
    EXPECT_EQ(g.gauges[3].anchorY + g.gauges[3].frameBottom, 470);
}

TEST(GaugeGeometry, ZeroMaximumShowsAnEmptyGaugeInsteadOfDividing) {
    Gauge gauge{};
    gauge.SetFrame(150, 140, -149, -44, 150, 45);
    gauge.SetLine(28, 62, 273, 21);
    gauge.SetValue(0, 50);
    // Frame corner (1, 96) plus line start (28, 62): a zero maximum leaves the end on the start,
    // whatever the current value.
    EXPECT_EQ(gauge.FillEnd().x, 29);
    EXPECT_EQ(gauge.FillEnd().y, 158);
}

TEST(ComboLists, LineCountsPerCharacterAndStance) {
    const int32_t counts[11][2] = {{4, 5}, {5, 5}, {7, 5}, {6, 5}, {5, 4}, {7, 6},
                                   {5, 4}, {5, 3}, {5, 5}, {5, 5}, {5, 6}};
    for (int32_t id = 1; id <= 11; ++id) {
        for (int32_t stance = 0; stance < 2; ++stance) {
            const ComboList list = CombosFor(id, stance);
            // Fatal on purpose: a wrong count must stop the test before the loop below indexes
            // past the list.
            ASSERT_EQ(list.count, counts[id - 1][stance]) << id << " " << stance;
            const char label = stance == 0 ? 'A' : 'S';
            for (int32_t k = 0; k < list.count; ++k) {
                const std::string line = list.lines[k];
                // Searching backwards from position 0 can match only at the start, which makes
                // this a prefix check.
                EXPECT_EQ(line.rfind(std::string("Combo") + label, 0), 0u) << line;
                EXPECT_EQ(line.find('%'), std::string::npos) << line;
            }
        }
    }
    // Ids outside 1 to 11 give an empty list with a null pointer, so callers must go by the count.
    EXPECT_EQ(CombosFor(0, 0).count, 0);
    EXPECT_EQ(CombosFor(12, 1).count, 0);
    EXPECT_EQ(CombosFor(-3, 0).lines, nullptr);
}

TEST(ComboLists, LinesAreKeptExactlyAsWritten) {
    // The number in a label is text and need not follow the index: entries 5 and 6 here read A6
    // and A5.
    EXPECT_STREQ(CombosFor(3, 0).lines[5], "ComboA6:RA->RA");
    EXPECT_STREQ(CombosFor(3, 0).lines[6], "ComboA5:RA+LA");
    EXPECT_STREQ(CombosFor(7, 1).lines[3], "ComboS4:LA+RA->LR->RA->LA->RA");
    EXPECT_STREQ(CombosFor(8, 1).lines[0], "ComboS1:LA->RA->LA->RA->LA->RA");
    EXPECT_STREQ(CombosFor(1, 0).lines[0], "ComboA1:LA->RA->RA");
    EXPECT_STREQ(CombosFor(11, 1).lines[5], "ComboS6:LA+RA");
    // Any non-zero stance is stance S.
    EXPECT_STREQ(CombosFor(6, 2).lines[0], "ComboS1:LA->LA");
    EXPECT_STREQ(CombosFor(6, 0).lines[6], "ComboA7:RA+LA");
}

}  // namespace
}  // namespace zuvo
