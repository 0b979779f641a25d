// The pieces the pictures are made of: the bitmap writer as the game's
// loader reads it back, and how a sheet cell used by several phases picks
// its pose.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "tests/support/temp_dir.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/sheet_plan.h"

namespace {

TEST(BmpWriterTest, PaddedBottomUpRowsReadBackThroughTheGamesLoader) {
    // Width 5 pads each row to 8 bytes; distinct rows show the row order.
    assets::Canvas c(5, 3, 0xFF00FF);
    c.Set(0, 0, 0xFF0000);
    c.Set(4, 0, 0x0000FF);
    c.Set(2, 2, 0xFFFFFF);
    const std::optional<std::vector<uint8_t>> bytes = assets::EncodeBmp8(c);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 14u + 40u + 1024u + 8u * 3u);
    platform::Bitmap* b = platform::LoadBitmapMemory(bytes->data(), bytes->size());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(platform::BitmapWidth(b), 5);
    ASSERT_EQ(platform::BitmapHeight(b), 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            const assets::Rgb p = c.At(x, y);
            const uint8_t expected = platform::NearestPaletteIndex(platform::MakeRgb(
                static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)));
            EXPECT_EQ(platform::BitmapPixel(b, x, y), expected) << x << ", " << y;
        }
    }
    platform::DeleteBitmap(b);
    EXPECT_EQ(assets::DecodeBmp(*bytes)->Pixels(), c.Pixels());
}

TEST(BmpWriterTest, RefusesAPictureOfMoreThan256Colours) {
    assets::Canvas c(257, 1, 0);
    for (int32_t x = 0; x < 257; ++x) c.Set(x, 0, static_cast<assets::Rgb>(x));
    EXPECT_FALSE(assets::EncodeBmp8(c).has_value());
    c.Set(256, 0, 0);
    EXPECT_TRUE(assets::EncodeBmp8(c).has_value());
}

zuvo::Fighter gFighter;

TEST(SheetPlanTest, ASharedCellShowsTheHitAndSpansEveryReachDrawnThere) {
    zuvo::testing::ScopedTempDir temp;
    zuvo::SetupCharacter(1, gFighter, 1, 0);
    zuvo::Fighter& f = gFighter;
    // Two attacks, one per stance, whose lead-ins and hits all draw sheet 9
    // cell 11 (a cell this character leaves free), each reached from its
    // stand; their recoveries draw cell 0.
    for (int32_t s = 0; s < 2; ++s) {
        f.SetKinds(s, 21, zuvo::kKindAttack, zuvo::kKindAttack, zuvo::kKindStand, 0, 0, 0);
        f.SetSprites(s, 21, 9, 11, 9, 11, 9, 0, 0, 0, 0, 0, 0, 0);
        f.SetArm(s, 21, zuvo::kArmClear, zuvo::kArmSet, zuvo::kArmClear, 0, 0, 0);
        f.SetReach(s, 21, 1, s == 0 ? 30 : 50, s == 0 ? 60 : 90);
        f.SetHitType(s, 21, 1, 1);
        f.LinkAllToStand(s, 21, 2, s);
        f.SetLink(s, 0, 0, s, 21, 0, zuvo::kLinkLA);
    }
    assets::SheetPlan plan;
    assets::PlanSheets(f, &plan);
    const assets::CellPlan& shared = plan.cells[9][11];
    ASSERT_TRUE(shared.used);
    EXPECT_TRUE(shared.pose.strike);
    EXPECT_EQ(shared.pose.reachNear, 30);
    EXPECT_EQ(shared.pose.reachFar, 90);
    // The recovery keeps its own cell, without a hit.
    ASSERT_TRUE(plan.cells[9][0].used);
    EXPECT_FALSE(plan.cells[9][0].pose.strike);
}

}  // namespace
