// Spark and cursor boxes: their shapes, slots and lifetimes.
#include <gtest/gtest.h>

#include "game/box_effect.h"

namespace zuvo {
namespace {

// Corner A and then corner B of a box. The defaulted comparison lets a whole box be checked in one
// expectation.
struct Box {
    int32_t ax, ay, bx, by;
    bool operator==(const Box&) const = default;
};

// Corners are stored relative to their pair's anchor, so the anchor is added to get the box as
// placed. Box2 does the same with the second pair and its own anchor.
Box Box1(const BoxEffect& e, int32_t f) {
    return Box{e.pair1CornerA[f].x + e.anchor1.x, e.pair1CornerA[f].y + e.anchor1.y, e.pair1CornerB[f].x + e.anchor1.x,
               e.pair1CornerB[f].y + e.anchor1.y};
}
Box Box2(const BoxEffect& e, int32_t f) {
    return Box{e.pair2CornerA[f].x + e.anchor2.x, e.pair2CornerA[f].y + e.anchor2.y, e.pair2CornerB[f].x + e.anchor2.x,
               e.pair2CornerB[f].y + e.anchor2.y};
}

// Field by field: the records have padding that a byte compare would read.
bool SameSets(const BoxEffectSet& a, const BoxEffectSet& b) {
    for (int32_t k = 0; k < kBoxKinds; ++k) {
        // The slot counters are compared too, so a start that did no more than move the cycle on
        // would be noticed.
        if (a.nextSlot[k] != b.nextSlot[k]) return false;
    }
    for (int32_t e = 0; e < kBoxElements; ++e) {
        const BoxEffect& x = a.elements[e];
        const BoxEffect& y = b.elements[e];
        if (x.frame != y.frame || x.active != y.active) return false;
        if (x.anchor1.x != y.anchor1.x || x.anchor1.y != y.anchor1.y) return false;
        if (x.anchor2.x != y.anchor2.x || x.anchor2.y != y.anchor2.y) return false;
        for (int32_t f = 0; f < kBoxPathLength; ++f) {
            // The anchors were found equal above, so equal sums here mean equal stored corners.
            if (Box1(x, f) != Box1(y, f) || Box2(x, f) != Box2(y, f)) return false;
        }
    }
    return true;
}

TEST(BoxEffectShapes, SparkClosesInOnto120By80AndThenBlinksHidden) {
    static BoxEffectSet set{};
    set.Preset(kBoxPresetLeftSparks);
    const BoxEffect& e = set.elements[0];  // kind 0 slot 0
    // Each coordinate moves by a fixed step per frame: A by 28 and 32, B by -48 and -52. The box
    // is therefore off centre until frame 5, where it spans -60 to 60 and -40 to 40.
    const int32_t ax[] = {-172, -144, -116, -88, -60};
    const int32_t ay[] = {-168, -136, -104, -72, -40};
    const int32_t bx[] = {252, 204, 156, 108, 60};
    const int32_t by[] = {248, 196, 144, 92, 40};
    for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(e.pair1CornerA[i].x, ax[i - 1]) << i;
        EXPECT_EQ(e.pair1CornerA[i].y, ay[i - 1]) << i;
        EXPECT_EQ(e.pair1CornerB[i].x, bx[i - 1]) << i;
        EXPECT_EQ(e.pair1CornerB[i].y, by[i - 1]) << i;
    }
    // The zeros only fill corner B, so this compares the anchor alone.
    EXPECT_EQ((Box{e.anchor1.x, e.anchor1.y, 0, 0}), (Box{0, -30, 0, 0}));
    // Frame 0 and odd late frames: a one-pixel box far above; even late
    // frames: a zero-size box at the final corner.
    for (int32_t f : {0, 7, 19}) {
        EXPECT_EQ(e.pair2CornerA[f].x, 0);
        EXPECT_EQ(e.pair2CornerA[f].y, -400);
        EXPECT_EQ(e.pair2CornerB[f].x, 1);
        EXPECT_EQ(e.pair2CornerB[f].y, -401);
    }
    for (int32_t f : {6, 18}) {
        EXPECT_EQ(e.pair1CornerA[f].x, -60);
        EXPECT_EQ(e.pair1CornerB[f].x, -60);
        EXPECT_EQ(e.pair1CornerB[f].y, -40);
    }
}

TEST(BoxEffectShapes, RightPlayersSparksAreShiftedNotMirrored) {
    static BoxEffectSet left{};
    static BoxEffectSet right{};
    left.Preset(kBoxPresetLeftSparks);
    right.Preset(kBoxPresetRightSparks);
    const BoxEffect& l = left.elements[3];  // kind 1 slot 0
    const BoxEffect& r = right.elements[3];
    EXPECT_EQ(l.anchor1.x, 30);
    EXPECT_EQ(l.anchor1.y, 0);
    EXPECT_EQ(l.anchor2.x, 32);
    EXPECT_EQ(l.anchor2.y, 4);
    // Both anchors move left by 60: 30 becomes -30 and 32 becomes -28. Mirroring would have turned
    // 32 into -32.
    EXPECT_EQ(r.anchor1.x, -30);
    EXPECT_EQ(r.anchor1.y, 0);
    EXPECT_EQ(r.anchor2.x, -28);
    EXPECT_EQ(r.anchor2.y, 4);
    // Element 8 is kind 2 slot 2. Its anchor is 44 - 80 = -36 across and 22 down, so the final 120
    // by 80 box is (-96, -18) to (24, 62).
    EXPECT_EQ(Box1(right.elements[6 + 2], 5), (Box{44 - 80 - 60, 22 - 40, 44 - 80 + 60, 22 + 40}));
    // Apart from the anchors the shapes are the same.
    for (int32_t e = 0; e < kBoxElements; ++e) {
        for (int32_t f = 0; f < kBoxPathLength; ++f) {
            EXPECT_EQ(left.elements[e].pair2CornerA[f].y, right.elements[e].pair2CornerA[f].y);
            EXPECT_EQ(left.elements[e].pair1CornerB[f].x, right.elements[e].pair1CornerB[f].x);
        }
    }
}

TEST(BoxEffectShapes, CursorShrinksOntoTheRowAndHolds) {
    static BoxEffectSet set{};
    set.Preset(kBoxPresetCursorMenu);
    // The half width falls by 44 and the half height by 36 per frame, from 356 by 164 down to 180
    // by 20.
    const Box expected[] = {{-356, -164, 356, 164},
                            {-312, -128, 312, 128},
                            {-268, -92, 268, 92},
                            {-224, -56, 224, 56},
                            {-180, -20, 180, 20}};
    set.StartCursor();
    const BoxEffect& cursor = set.elements[kBoxCursorElement];
    EXPECT_EQ(Box2(cursor, 0), (Box{0, 0, 0, 0}));  // zero-size: shows from frame 1
    for (int32_t f = 1; f <= 30; ++f) {
        set.AdvanceCursor();
        // The frame number stops at 5 and the cursor stays active, unlike a spark, which ends.
        // Frame 30 still shows the last entry of the table.
        const int32_t shown = f < 5 ? f : 5;
        EXPECT_EQ(cursor.frame, shown);
        EXPECT_EQ(Box2(cursor, cursor.frame), expected[shown - 1]) << f;
        EXPECT_EQ(cursor.active, 1);
    }
}

TEST(BoxEffectLifecycle, StartsCycleThroughTheKindsSlots) {
    static BoxEffectSet set{};
    set.Preset(kBoxPresetLeftSparks);
    set.Start(1);
    // Two advances bring slot 0 to frame 2, so that the fourth start's return to frame 0 can be
    // seen.
    set.Advance();
    set.Advance();
    set.Start(1);
    set.Start(1);
    EXPECT_EQ(set.elements[3].frame, 2);
    set.Start(1);  // fourth start: slot 0 again, restarted
    EXPECT_EQ(set.elements[3].active, 1);
    EXPECT_EQ(set.elements[3].frame, 0);
    EXPECT_EQ(set.elements[4].active, 1);
    EXPECT_EQ(set.elements[5].active, 1);
    // Four starts over three slots leave the counter at 4 - 3 = 1.
    EXPECT_EQ(set.nextSlot[1], 1);
    // Elements 0 and 6 belong to kinds 0 and 2, the neighbours of kind 1's elements 3 to 5.
    EXPECT_EQ(set.elements[0].active, 0);
    EXPECT_EQ(set.elements[6].active, 0);
}

TEST(BoxEffectLifecycle, SparkRunsTwentyAdvances) {
    static BoxEffectSet set{};
    set.Preset(kBoxPresetRightSparks);
    set.Start(2);
    // The start shows frame 0, so 19 advances reach frame 19. The twentieth ends the spark and
    // puts its frame back to 0.
    for (int32_t i = 0; i < 19; ++i) set.Advance();
    EXPECT_EQ(set.elements[6].active, 1);
    EXPECT_EQ(set.elements[6].frame, 19);
    set.Advance();
    EXPECT_EQ(set.elements[6].active, 0);
    EXPECT_EQ(set.elements[6].frame, 0);
}

TEST(BoxEffectLifecycle, OutOfRangeKindsSlotsAndPresetsChangeNothing) {
    static BoxEffectSet set{};
    set.Preset(kBoxPresetLeftSparks);
    static BoxEffectSet before{};
    // The copy is taken after the preset, so it holds the finished shapes with nothing running.
    before = set;
    set.Start(3);
    set.Start(-1);
    set.StartKind0(3);
    set.StartKind2(-1);
    set.SetKind1Pair2(5, 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(SameSets(set, before));

    // Preset 0 only stops everything; the shapes stay.
    set.Start(0);
    set.Start(2);
    set.Preset(0);
    EXPECT_TRUE(SameSets(set, before));
}

}  // namespace
}  // namespace zuvo
