// The key-configuration screen: both players' eight button rows, the
// cursors of the players whose joysticks answered, and the captions.
#include "fighters/fighter_pair.h"
#include "game/game_context.h"
#include "game/presentation_draw.h"
#include "game/screens/screen_parts.h"

namespace zuvo {

namespace {

constexpr int32_t kButtonRows = 8;
constexpr int32_t kDecideRow = -1;
constexpr int32_t kShadowSlot = 30;
constexpr int32_t kButtonLabelSlot = 18;
constexpr int32_t kCursorSpriteSlot = 19;
constexpr int32_t kActionSlot = 20;
constexpr int32_t kDecideCaptionSlot = 21;
constexpr int32_t kJoypadCaptionSlot = 22;
constexpr int32_t kReturnCaptionSlot = 23;
constexpr int32_t kLeftJoystickLabelSlot = 31;
constexpr int32_t kRightJoystickLabelSlot = 32;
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

// Source row of an action image, false for "no action" and for values only
// an edited button file could hold.
bool ActionSource(int32_t action, ScreenRect* source) {
    int32_t row = 0;
    switch (action) {
        case kActionGuard:
            row = 0;
            break;
        case kActionLA:
            row = 1;
            break;
        case kActionRA:
            row = 2;
            break;
        default:
            return false;
    }
    *source = ScreenRect{0, 30 * row, 119, 30 * row + 29};
    return true;
}

void DrawButtonRow(int32_t i, RowPoint p, int32_t action) {
    BlitSlot(kShadowSlot, kWideSource, ScreenRect{p.x - 119, p.y - 9, p.x + 150, p.y + 20});
    BlitSlot(kButtonLabelSlot, ScreenRect{0, 30 * i, 269, 30 * i + 29},
             ScreenRect{p.x - 134, p.y - 14, p.x + 135, p.y + 15});
    ScreenRect source{};
    if (ActionSource(action, &source)) {
        BlitSlot(kActionSlot, source, ScreenRect{p.x + 1, p.y - 14, p.x + 120, p.y + 15});
    }
}

void DrawCaption(int32_t slot, int32_t x, int32_t y) {
    BlitSlot(kShadowSlot, kWideSource, ScreenRect{x + 15, y + 5, x + 284, y + 34});
    BlitSlot(slot, kWideSource, ScreenRect{x, y, x + 269, y + 29});
}

}  // namespace

void GameContext::DrawKeyConfig(platform::Window* window) {
    const bool leftCounted = joystickCount != 0;
    const bool rightCounted = joystickCount >= 2;

    FillBackBufferWhite();
    for (int32_t i = 0; i < kButtonRows; ++i) {
        DrawButtonRow(i, LeftRow(i), gLeft.buttonMap[i]);
        DrawButtonRow(i, RightRow(i), gRight.buttonMap[i]);
    }

    if (BeginGdi()) {
        SelectPen(HudPen::Rule);
        Line(250, -10, 550, 610);
        Line(200, 610, 810, 350);
        if (leftCounted) {
            if (leftKeyCursor == kDecideRow) {
                leftCursor.DrawCursor(395, 545);
            } else if (IsButtonRow(leftKeyCursor)) {
                const RowPoint p = LeftRow(leftKeyCursor);
                leftCursor.DrawCursor(p.x, p.y);
            }
        }
        if (rightCounted) {
            if (rightKeyCursor == kDecideRow) {
                rightCursor.DrawCursor(405, 555);
            } else if (IsButtonRow(rightKeyCursor)) {
                const RowPoint p = RightRow(rightKeyCursor);
                rightCursor.DrawCursor(p.x, p.y);
            }
        }
        EndGdi();
    }

    if (leftCounted) {
        BlitSlot(kShadowSlot, kWideSource, ScreenRect{525, 15, 794, 44});
        BlitSlot(kLeftJoystickLabelSlot, ScreenRect{0, 0, 359, 39}, ScreenRect{510, 10, 779, 39});
    }
    if (rightCounted) {
        BlitSlot(kShadowSlot, kWideSource, ScreenRect{35, 565, 304, 594});
        BlitSlot(kRightJoystickLabelSlot, ScreenRect{0, 0, 359, 39}, ScreenRect{20, 560, 289, 589});
    }

    DrawCaption(kReturnCaptionSlot, 66, 486);
    DrawCaption(kDecideCaptionSlot, 266, 536);
    DrawCaption(kJoypadCaptionSlot, 266, 36);

    // The cursor sprites stand 200 pixels beside the row's point, on the
    // side away from the diagonal rules.
    if (leftCounted) {
        if (leftKeyCursor == kDecideRow) {
            BlitSlot(kCursorSpriteSlot, ScreenRect{0, 0, 59, 59}, ScreenRect{171, 521, 230, 580});
        } else if (IsButtonRow(leftKeyCursor)) {
            const RowPoint p = LeftRow(leftKeyCursor);
            BlitSlot(kCursorSpriteSlot, ScreenRect{0, 0, 59, 59}, ScreenRect{p.x - 229, p.y - 29, p.x - 170, p.y + 30});
        }
    }
    if (rightCounted) {
        if (rightKeyCursor == kDecideRow) {
            BlitSlot(kCursorSpriteSlot, ScreenRect{60, 0, 119, 59}, ScreenRect{571, 521, 630, 580});
        } else if (IsButtonRow(rightKeyCursor)) {
            const RowPoint p = RightRow(rightKeyCursor);
            BlitSlot(kCursorSpriteSlot, ScreenRect{60, 0, 119, 59}, ScreenRect{p.x + 171, p.y - 29, p.x + 230, p.y + 30});
        }
    }
    PresentFrame(window);
}

}  // namespace zuvo
