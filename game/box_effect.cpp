/*
 * Plays outline boxes along stored paths, for the hit sparks and for the key-configuration cursor.
 * Preset stops the whole set and fills the paths, Start or StartCursor puts an element at frame 0,
 * Advance or AdvanceCursor moves it on, and the draw methods use frame as the index of the corners
 * to show. The shape is worked out when it is set, so drawing only adds the anchor and the
 * caller's origin. Sparks run out by themselves, while the cursor stops on its last shrink point
 * and stays active.
 */
#include "game/box_effect.h"

#include "game/presentation_draw.h"

namespace zuvo {

namespace {

// Spark boxes close in onto 120 x 80, the cursor onto 360 x 40.
constexpr int32_t kSparkHalfWidth = 60;
constexpr int32_t kSparkHalfHeight = 40;
constexpr int32_t kCursorHalfWidth = 180;
constexpr int32_t kCursorHalfHeight = 20;
// This is also the index of the last shrinking point, so it has to equal kBoxCursorHoldFrame for
// the cursor to rest at its final size.
constexpr int32_t kShrinkFrames = 5;

// A one-pixel box far above the fighter: off the screen at any fighter height.
constexpr BoxPoint kHiddenA{0, -400};
constexpr BoxPoint kHiddenB{1, -401};

// Fills points 1 to 5 with corners that close in by equal steps on (-c, -d) and (c, d). With c =
// 60 a startAX of -200 gives a step of -28, so x runs -172, -144, -116, -88, -60. The start itself
// is never stored, and point 0 is left to the caller.
void FillShrink(BoxPoint* cornerA, BoxPoint* cornerB, int32_t c, int32_t d, int32_t startAX, int32_t startAY,
                int32_t startBX, int32_t startBY) {
    // A remainder lost in these divisions shifts only the earlier points: at i = 5 the factor is
    // 0, so the last corner is exact.
    const int32_t qAx = (startAX + c) / kShrinkFrames;
    const int32_t qAy = (startAY + d) / kShrinkFrames;
    const int32_t qBx = (startBX - c) / kShrinkFrames;
    const int32_t qBy = (startBY - d) / kShrinkFrames;
    for (int32_t i = 1; i <= kShrinkFrames; ++i) {
        const int32_t left = kShrinkFrames - i;
        cornerA[i] = BoxPoint{qAx * left - c, qAy * left - d};
        cornerB[i] = BoxPoint{qBx * left + c, qBy * left + d};
    }
}

// Box 1 writes pair 1 and anchor1, any other value pair 2 and anchor2. All twenty points are
// written, so nothing of an earlier shape remains; frame and active are left alone.
void SetSparkBox(BoxEffect& effect, int32_t box, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                 int32_t startBX, int32_t startBY) {
    BoxPoint* cornerA = box == 1 ? effect.pair1CornerA : effect.pair2CornerA;
    BoxPoint* cornerB = box == 1 ? effect.pair1CornerB : effect.pair2CornerB;
    (box == 1 ? effect.anchor1 : effect.anchor2) = BoxPoint{anchorX, anchorY};
    FillShrink(cornerA, cornerB, kSparkHalfWidth, kSparkHalfHeight, startAX, startAY, startBX, startBY);
    // A spark starts at frame 0 and so stays unseen until its first advance. FightStep advances
    // the sparks before it starts new ones, which leaves a new spark at this point when the step
    // ends.
    cornerA[0] = kHiddenA;
    cornerB[0] = kHiddenB;
    // After the shrink the box blinks between a zero-size box (draws
    // nothing) and the hidden one until the effect ends.
    for (int32_t i = kShrinkFrames + 1; i < kBoxPathLength; ++i) {
        // Even frames 6 to 18 put both corners on A's final point, (-60, -40), and odd frames 7 to
        // 19 are hidden, so the box is seen only on frames 1 to 5.
        if (i % 2 == 0) {
            cornerA[i] = cornerA[kShrinkFrames];
            cornerB[i] = cornerA[kShrinkFrames];
        } else {
            cornerA[i] = kHiddenA;
            cornerB[i] = kHiddenB;
        }
    }
}

// Keeps a slot within its own kind: slot 3 of kind 0 would otherwise reach the first element of
// kind 1.
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kBoxSlotsPerKind; }

void StartElement(BoxEffect& effect) {
    effect.active = 1;
    effect.frame = 0;
}

// One box of one spark; two rows with the same kind and slot make up an element. The start corners
// serve both players, and only the x anchor depends on the side.
struct SparkShape {
    int32_t kind;
    int32_t slot;
    int32_t box;
    // The right anchor is the left one less 60 for kind 1 and less 80 for kind 2, as in 32 and -28
    // or 42 and -38; kind 0 has the same anchor on both sides.
    int32_t anchorXLeft;
    int32_t anchorXRight;
    int32_t anchorY;
    int32_t startAX;
    int32_t startAY;
    int32_t startBX;
    int32_t startBY;
};

// In set-up order: kind, slot, box 1 then box 2. The right player's anchors
// are shifted, not mirrored.
constexpr SparkShape kSparkShapes[] = {
    {0, 0, 1, 0, 0, -30, -200, -200, 300, 300},   {0, 0, 2, -2, -2, -35, -200, -180, 220, 250},
    {0, 1, 1, 2, 2, -35, -300, -300, 160, 120},   {0, 1, 2, -5, -5, -30, -140, -140, 300, 300},
    {0, 2, 1, -2, -2, -25, -180, -120, 100, 160}, {0, 2, 2, -2, -2, -28, -300, -100, 200, 120},
    {1, 0, 1, 30, -30, 0, -260, -140, 100, 240},  {1, 0, 2, 32, -28, 4, -120, -180, 120, 180},
    {1, 1, 1, 24, -36, 2, -400, -300, 200, 140},  {1, 1, 2, 30, -30, -1, -220, -140, 200, 400},
    {1, 2, 1, 28, -32, -3, -180, -120, 200, 250}, {1, 2, 2, 32, -28, 0, -180, -300, 120, 300},
    {2, 0, 1, 40, -40, 25, -180, -180, 180, 180}, {2, 0, 2, 42, -38, 29, -280, -120, 320, 100},
    {2, 1, 1, 38, -42, 21, -200, -180, 240, 120}, {2, 1, 2, 40, -40, 25, -100, -240, 120, 240},
    {2, 2, 1, 44, -36, 22, -300, -200, 240, 120}, {2, 2, 2, 37, -43, 27, -120, -120, 320, 160},
};

}  // namespace

// The six setters differ only in the first element of their kind (0, 3 or 6) and in the box they
// fill. A slot outside 0-2 is ignored.
void BoxEffectSet::SetKind0Pair1(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                                 int32_t startBX, int32_t startBY) {
    if (ValidSlot(slot)) SetSparkBox(elements[slot], 1, anchorX, anchorY, startAX, startAY, startBX, startBY);
}
void BoxEffectSet::SetKind1Pair1(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                                 int32_t startBX, int32_t startBY) {
    if (ValidSlot(slot)) SetSparkBox(elements[3 + slot], 1, anchorX, anchorY, startAX, startAY, startBX, startBY);
}
void BoxEffectSet::SetKind2Pair1(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                                 int32_t startBX, int32_t startBY) {
    if (ValidSlot(slot)) SetSparkBox(elements[6 + slot], 1, anchorX, anchorY, startAX, startAY, startBX, startBY);
}
void BoxEffectSet::SetKind0Pair2(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                                 int32_t startBX, int32_t startBY) {
    if (ValidSlot(slot)) SetSparkBox(elements[slot], 2, anchorX, anchorY, startAX, startAY, startBX, startBY);
}
void BoxEffectSet::SetKind1Pair2(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                                 int32_t startBX, int32_t startBY) {
    if (ValidSlot(slot)) SetSparkBox(elements[3 + slot], 2, anchorX, anchorY, startAX, startAY, startBX, startBY);
}
void BoxEffectSet::SetKind2Pair2(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                                 int32_t startBX, int32_t startBY) {
    if (ValidSlot(slot)) SetSparkBox(elements[6 + slot], 2, anchorX, anchorY, startAX, startAY, startBX, startBY);
}

// Fills only pair 2 and anchor2 of the cursor element, the parts DrawCursor reads.
void BoxEffectSet::SetCursorShape(int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY, int32_t startBX,
                                  int32_t startBY) {
    BoxEffect& cursor = elements[kBoxCursorElement];
    cursor.anchor2 = BoxPoint{anchorX, anchorY};
    // Points 0 and 6-19 stay as they are: the cursor holds at frame 5, and its
    // zero-filled point 0 is a zero-size box.
    FillShrink(cursor.pair2CornerA, cursor.pair2CornerB, kCursorHalfWidth, kCursorHalfHeight, startAX, startAY, startBX,
               startBY);
}

// Rewinds the slot counters and stops every element whatever the value; an unknown preset does
// nothing more, so the old paths and anchors stay.
void BoxEffectSet::Preset(int32_t preset) {
    for (int32_t& slot : nextSlot) slot = 0;
    for (BoxEffect& effect : elements) {
        effect.frame = 0;
        effect.active = 0;
    }
    if (preset == kBoxPresetLeftSparks || preset == kBoxPresetRightSparks) {
        const bool right = preset == kBoxPresetRightSparks;
        for (const SparkShape& s : kSparkShapes) {
            const int32_t anchorX = right ? s.anchorXRight : s.anchorXLeft;
            SetSparkBox(elements[3 * s.kind + s.slot], s.box, anchorX, s.anchorY, s.startAX, s.startAY, s.startBX,
                        s.startBY);
        }
    } else if (preset == kBoxPresetCursorMenu || preset == kBoxPresetCursorTitle) {
        // The steps are 44 across and 36 down: the first stored box spans (-356, -164) to (356,
        // 164), the last (-180, -20) to (180, 20).
        SetCursorShape(0, 0, -400, -200, 400, 200);
    }
}

// Takes the slots of a kind in turn, 0, 1, 2, 0, so three sparks of one kind can overlap and a
// fourth start restarts slot 0 even if it is still running.
void BoxEffectSet::Start(int32_t kind) {
    if (kind < 0 || kind >= kBoxKinds) return;
    int32_t& slot = nextSlot[kind];
    if (!ValidSlot(slot)) slot = 0;
    StartElement(elements[3 * kind + slot]);
    slot = slot == kBoxSlotsPerKind - 1 ? 0 : slot + 1;
}

// Starting a chosen slot leaves nextSlot alone, so the next Start may pick that same slot and
// rewind it.
void BoxEffectSet::StartKind0(int32_t slot) {
    if (ValidSlot(slot)) StartElement(elements[slot]);
}
void BoxEffectSet::StartKind1(int32_t slot) {
    if (ValidSlot(slot)) StartElement(elements[3 + slot]);
}
void BoxEffectSet::StartKind2(int32_t slot) {
    if (ValidSlot(slot)) StartElement(elements[6 + slot]);
}

void BoxEffectSet::Advance() {
    for (int32_t n = 0; n < kBoxSlotsPerKind; ++n) {
        for (int32_t kind = 0; kind < kBoxKinds; ++kind) {
            // Element 6 is visited too, so a cursor moved by this method would run out like a
            // spark; AdvanceCursor is the one that holds it.
            BoxEffect& effect = elements[3 * kind + n];
            if (effect.active != 1) continue;
            ++effect.frame;
            // A spark begun at frame 0 ends on its twentieth advance, before frame could index
            // past the path.
            if (effect.frame >= kBoxPathLength) {
                effect.active = 0;
                effect.frame = 0;
            }
        }
    }
}

void BoxEffectSet::StartCursor() { StartElement(elements[kBoxCursorElement]); }

void BoxEffectSet::AdvanceCursor() {
    BoxEffect& cursor = elements[kBoxCursorElement];
    if (cursor.active != 1) return;
    cursor.frame = cursor.frame < kBoxCursorHoldFrame ? cursor.frame + 1 : kBoxCursorHoldFrame;
}

// Each corner is path point plus anchor plus origin. With the left preset, red box 1 of kind 0,
// slot 0 spans (-60, -70) to (60, 10) around the origin at frame 5, because its anchor is (0,
// -30). Red is drawn second and so covers gray where the two cross.
void BoxEffect::DrawSpark(int32_t originX, int32_t originY) const {
    if (!Running()) return;
    const int32_t f = frame;
    SelectPen(HudPen::SparkGray);
    OutlineBox(pair2CornerA[f].x + anchor2.x + originX, pair2CornerA[f].y + anchor2.y + originY,
               pair2CornerB[f].x + anchor2.x + originX, pair2CornerB[f].y + anchor2.y + originY);
    SelectPen(HudPen::SparkRed);
    OutlineBox(pair1CornerA[f].x + anchor1.x + originX, pair1CornerA[f].y + anchor1.y + originY,
               pair1CornerB[f].x + anchor1.x + originX, pair1CornerB[f].y + anchor1.y + originY);
}

void BoxEffectSet::DrawCursor(int32_t originX, int32_t originY) const {
    const BoxEffect& cursor = elements[kBoxCursorElement];
    if (!cursor.Running()) return;
    const int32_t f = cursor.frame;
    SelectPen(HudPen::Cursor);
    OutlineBox(
        cursor.pair2CornerA[f].x + cursor.anchor2.x + originX, cursor.pair2CornerA[f].y + cursor.anchor2.y + originY,
        cursor.pair2CornerB[f].x + cursor.anchor2.x + originX, cursor.pair2CornerB[f].y + cursor.anchor2.y + originY);
}

}  // namespace zuvo
