/*
 * Keeps shrinking outline boxes as plain fixed-size data: an element has two boxes with a corner
 * pair for each frame, and a set has nine elements that serve as sparks or hold one cursor. A
 * caller applies a Preset first, then starts elements, advances them and draws them.
 */
#pragma once
// Outline boxes that shrink over a few frames: the hit sparks drawn at a
// fighter and the key-configuration cursor.
#include <cstdint>

namespace zuvo {

constexpr int32_t kBoxPathLength = 20;  // one point per frame
constexpr int32_t kBoxKinds = 3;
constexpr int32_t kBoxSlotsPerKind = 3;
constexpr int32_t kBoxElements = kBoxKinds * kBoxSlotsPerKind;
// This is also kind 2, slot 0, so one set cannot hold that spark and the cursor at the same time.
constexpr int32_t kBoxCursorElement = 6;
constexpr int32_t kBoxCursorHoldFrame = 5;

// Both cursor presets give the same shape, and a value not listed here only stops the set.
enum BoxPreset : int32_t {
    kBoxPresetLeftSparks = 1,
    kBoxPresetRightSparks = 2,
    kBoxPresetCursorMenu = 3,
    kBoxPresetCursorTitle = 4,
};

struct BoxPoint {
    int32_t x;
    int32_t y;
};

struct BoxEffect {
    // Corners are offsets from the box's anchor, indexed by frame.
    BoxPoint pair1CornerA[kBoxPathLength];
    BoxPoint pair1CornerB[kBoxPathLength];
    BoxPoint pair2CornerA[kBoxPathLength];
    BoxPoint pair2CornerB[kBoxPathLength];
    BoxPoint anchor1;
    BoxPoint anchor2;
    int32_t frame;
    uint8_t active;  // only 1 counts as running

    // The range check on frame is what lets the draw methods index the paths without a test of
    // their own.
    bool Running() const { return active == 1 && frame >= 0 && frame < kBoxPathLength; }
    // Gray box 2, then red box 1, if running.
    void DrawSpark(int32_t originX, int32_t originY) const;
};

struct BoxEffectSet {
    BoxEffect elements[kBoxElements];  // kind-major: element 3 * kind + slot
    // The slot Start takes next for each kind.
    int32_t nextSlot[kBoxKinds];

    void SetKind0Pair1(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                       int32_t startBX, int32_t startBY);
    void SetKind1Pair1(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                       int32_t startBX, int32_t startBY);
    void SetKind2Pair1(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                       int32_t startBX, int32_t startBY);
    void SetKind0Pair2(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                       int32_t startBX, int32_t startBY);
    void SetKind1Pair2(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                       int32_t startBX, int32_t startBY);
    void SetKind2Pair2(int32_t slot, int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY,
                       int32_t startBX, int32_t startBY);
    void SetCursorShape(int32_t anchorX, int32_t anchorY, int32_t startAX, int32_t startAY, int32_t startBX,
                        int32_t startBY);

    void Preset(int32_t preset);
    void Start(int32_t kind);
    void StartKind0(int32_t slot);
    void StartKind1(int32_t slot);
    void StartKind2(int32_t slot);
    void Advance();
    void StartCursor();
    void AdvanceCursor();
    void DrawCursor(int32_t originX, int32_t originY) const;
};

}  // namespace zuvo
