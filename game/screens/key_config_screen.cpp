// The key-configuration screen: both players' eight button rows, the
// cursors of the players whose joysticks answered, and the captions.
#include "game/presentation_draw.h"
#include "game/screens/screen_parts.h"
#include "game/screens/screens.h"
#include "media/bitmap_sets.h"

namespace zuvo {

namespace {

constexpr int32_t kButtonRows = 8;
constexpr int32_t kDecideRow = -1;
constexpr ScreenRect kWideSource{0, 0, 269, 29};

struct RowPoint {
    int32_t x;
    int32_t y;
};

// The left player's rows run down the right half, the right player's down
// the left half.
RowPoint LeftRow(int32_t i) { return RowPoint{525 + 25 * i, 150 + 50 * i}; }
RowPoint RightRow(int32_t i) { return RowPoint{75 + 25 * i, 50 + 50 * i}; }
bool IsButtonRow(int32_t row) { return row >= 0 && row < kButtonRows; }
constexpr RowPoint kDecidePoint{400, 550};

// Source row of an action image, false for "no action" and for values only
// an edited button file could hold.
bool ActionSource(int32_t action, ScreenRect* source) {
    int32_t row = 0;
    switch (action) {
        case kActionGuard: row = 0; break;
        case kActionLA: row = 1; break;
        case kActionRA: row = 2; break;
        default: return false;
    }
    *source = ScreenRect{0, 30 * row, 119, 30 * row + 29};
    return true;
}

void DrawButtonRow(int32_t i, RowPoint p, int32_t action) {
    BlitSlot(KeyConfigSlots::kShadow, kWideSource, ScreenRect{p.x - 119, p.y - 9, p.x + 150, p.y + 20});
    BlitSlot(KeyConfigSlots::kButtonLabels, ScreenRect{0, 30 * i, 269, 30 * i + 29},
             ScreenRect{p.x - 134, p.y - 14, p.x + 135, p.y + 15});
    ScreenRect source{};
    if (ActionSource(action, &source)) {
        BlitSlot(KeyConfigSlots::kActions, source, ScreenRect{p.x + 1, p.y - 14, p.x + 120, p.y + 15});
    }
}

// Where a player's cursor box is centred and the point its cursor sprite is
// placed from: the row's point, or on the decide row the player's own box
// point and the decide point. False for a row outside the table.
bool CursorPoints(int32_t row, RowPoint (*rowPoint)(int32_t), RowPoint decideBox, RowPoint* box, RowPoint* sprite) {
    if (row == kDecideRow) {
        *box = decideBox;
        *sprite = kDecidePoint;
        return true;
    }
    if (!IsButtonRow(row)) return false;
    *box = *sprite = rowPoint(row);
    return true;
}

void DrawCaption(int32_t slot, int32_t x, int32_t y) {
    BlitSlot(KeyConfigSlots::kShadow, kWideSource, ScreenRect{x + 15, y + 5, x + 284, y + 34});
    BlitSlot(slot, kWideSource, ScreenRect{x, y, x + 269, y + 29});
}

}  // namespace

void DrawKeyConfig(const MatchRecord& match, platform::Window* window) {
    const GameContext& c = match.context;
    const bool leftCounted = c.joystickCount != 0;
    const bool rightCounted = c.joystickCount >= 2;
    RowPoint leftBox{};
    RowPoint leftSprite{};
    RowPoint rightBox{};
    RowPoint rightSprite{};
    const bool leftShown = CursorPoints(c.leftKeyCursor, LeftRow, RowPoint{395, 545}, &leftBox, &leftSprite);
    const bool rightShown = CursorPoints(c.rightKeyCursor, RightRow, RowPoint{405, 555}, &rightBox, &rightSprite);

    FillBackBufferWhite();
    for (int32_t i = 0; i < kButtonRows; ++i) {
        DrawButtonRow(i, LeftRow(i), match.left.buttonMap[i]);
        DrawButtonRow(i, RightRow(i), match.right.buttonMap[i]);
    }

    if (BeginGdi()) {
        SelectPen(HudPen::Rule);
        Line(250, -10, 550, 610);
        Line(200, 610, 810, 350);
        if (leftCounted && leftShown) c.leftCursor.DrawCursor(leftBox.x, leftBox.y);
        if (rightCounted && rightShown) c.rightCursor.DrawCursor(rightBox.x, rightBox.y);
        EndGdi();
    }

    if (leftCounted) {
        BlitSlot(KeyConfigSlots::kShadow, kWideSource, ScreenRect{525, 15, 794, 44});
        BlitSlot(KeyConfigSlots::kLeftJoystickLabel, ScreenRect{0, 0, 359, 39}, ScreenRect{510, 10, 779, 39});
    }
    if (rightCounted) {
        BlitSlot(KeyConfigSlots::kShadow, kWideSource, ScreenRect{35, 565, 304, 594});
        BlitSlot(KeyConfigSlots::kRightJoystickLabel, ScreenRect{0, 0, 359, 39}, ScreenRect{20, 560, 289, 589});
    }

    DrawCaption(KeyConfigSlots::kReturnCaption, 66, 486);
    DrawCaption(KeyConfigSlots::kDecideCaption, 266, 536);
    DrawCaption(KeyConfigSlots::kJoypadCaption, 266, 36);

    // The cursor sprites stand 200 pixels beside their point, on the side away
    // from the diagonal rules.
    if (leftCounted && leftShown) {
        BlitSlot(KeyConfigSlots::kCursorSprites, ScreenRect{0, 0, 59, 59},
                 ScreenRect{leftSprite.x - 229, leftSprite.y - 29, leftSprite.x - 170, leftSprite.y + 30});
    }
    if (rightCounted && rightShown) {
        BlitSlot(KeyConfigSlots::kCursorSprites, ScreenRect{60, 0, 119, 59},
                 ScreenRect{rightSprite.x + 171, rightSprite.y - 29, rightSprite.x + 230, rightSprite.y + 30});
    }
    PresentFrame(window);
}

}  // namespace zuvo
