// The choosing scenes' per-frame logic: the main menu, the character select,
// the key configuration, and the frame counts of the title and over scenes.
#include "fighters/roster_table.h"
#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/sound_cues.h"

namespace zuvo {
namespace {

constexpr int32_t kCommandDecide = kCommandLA;  // LA or RA pressed in this poll
constexpr int32_t kConfirmRow = -1;
constexpr int32_t kLastButtonRow = 7;

// One push moves once however long it is held: a move acts on the frame its
// counter becomes 1. Of two opposite directions the first one held wins;
// neither held clears both counters.
void CountHeld(bool first, bool second, int32_t& firstHeld, int32_t& secondHeld) {
    if (first) {
        firstHeld += 1;
        secondHeld = 0;
    } else if (second) {
        secondHeld += 1;
        firstHeld = 0;
    } else {
        firstHeld = 0;
        secondHeld = 0;
    }
}

void CursorMoved(BoxEffectSet& cursor) {
    cursor.StartCursor();
    PlayCue(kCueSelect);
}

// Steps a value through first..last with wrap-around, by the vertical held
// counters.
void StepWithWrap(const Fighter& f, int32_t* value, int32_t first, int32_t last, BoxEffectSet& cursor) {
    if (f.menuDownHeld == 1) {
        *value = *value == last ? first : *value + 1;
        CursorMoved(cursor);
    }
    if (f.menuUpHeld == 1) {
        *value = *value == first ? last : *value - 1;
        CursorMoved(cursor);
    }
}

void ChooseWithWrap(Fighter& f, int32_t* value, int32_t first, int32_t last, BoxEffectSet& cursor) {
    CountHeld(f.command == kCommandUp, f.command == kCommandDown, f.menuUpHeld, f.menuDownHeld);
    StepWithWrap(f, value, first, last, cursor);
    if (f.command >= kCommandDecide) {
        f.menuDecided = 1;
        PlayCue(kCueDecide);
    }
}

int32_t NextValueLeft(int32_t v) {
    switch (v) {
        case kActionNone: return kActionRA;
        case kActionRA: return kActionLA;
        case kActionLA: return kActionGuard;
        case kActionGuard: return kActionNone;
        default: return v;
    }
}

int32_t NextValueRight(int32_t v) {
    switch (v) {
        case kActionNone: return kActionGuard;
        case kActionGuard: return kActionLA;
        case kActionLA: return kActionRA;
        case kActionRA: return kActionNone;
        default: return v;
    }
}

// The row of a lone button 1-8 in the mask, or -1.
int32_t LoneButtonRow(uint32_t buttons) {
    for (int32_t row = 0; row <= kLastButtonRow; ++row) {
        if (buttons == (1u << row)) return row;
    }
    return -1;
}

// One player's key configuration: the stick is read directly, not through
// the fight input, so the button map being edited plays no part.
void ConfigureKeys(Fighter& f, const StickReading& stick, int32_t* keyCursor, BoxEffectSet& cursor) {
    if (f.menuDecided != 0) return;
    platform::JoystickPosition pos = stick.position;
    // A stick that does not answer counts as centred with no button down.
    const bool answered = stick.answered != 0;
    if (!answered) pos.buttons = 0;
    const uint32_t c = static_cast<uint32_t>(f.stickCentre);
    const uint32_t d = static_cast<uint32_t>(f.deadZone);
    const bool up = answered && pos.y < c - d;
    const bool down = answered && pos.y > c + d;
    CountHeld(up, down, f.menuUpHeld, f.menuDownHeld);
    // Out of the dead zone vertically the horizontal counters keep their
    // values.
    if (!up && !down) CountHeld(answered && pos.x < c - d, answered && pos.x > c + d, f.menuLeftHeld, f.menuRightHeld);

    // The confirm row sits above the first button row.
    StepWithWrap(f, keyCursor, kConfirmRow, kLastButtonRow, cursor);
    if (*keyCursor != kConfirmRow) {
        const int32_t row = LoneButtonRow(pos.buttons);
        if (row >= 0) *keyCursor = row;
    }
    // A cursor value outside the rows can only come from a damaged record;
    // it edits nothing.
    if (*keyCursor >= 0 && *keyCursor <= kLastButtonRow) {
        int32_t& value = f.buttonMap[*keyCursor];
        if (f.menuLeftHeld == 1) {
            value = NextValueLeft(value);
            CursorMoved(cursor);
        }
        if (f.menuRightHeld == 1) {
            value = NextValueRight(value);
            CursorMoved(cursor);
        }
    }
    if (*keyCursor == kConfirmRow && pos.buttons != 0) {
        f.menuDecided = 1;
        PlayCue(kCueDecide);
    }
}

}  // namespace

void GameContext::TitleLogic() { sceneFrame += 1; }

void GameContext::OverLogic() { sceneFrame += 1; }

void GameContext::MenuLogic(const FrameInput& input) {
    sceneFrame += 1;
    leftCursor.AdvanceCursor();
    gLeft.ReadInput(input, 0, 1);
    if (gLeft.menuDecided == 0) ChooseWithWrap(gLeft, &mode, kFirstMenuMode, kLastMenuMode, leftCursor);
}

void GameContext::SelectLogic(const FrameInput& input) {
    sceneFrame += 1;
    leftCursor.AdvanceCursor();
    rightCursor.AdvanceCursor();
    gLeft.ReadInput(input, 0, 1);
    // A computer opponent or the dummy-to-be keeps the character it has.
    if (gRight.cpuLevel == 0) gRight.ReadInput(input, 1, 1);
    if (gLeft.menuDecided == 0) ChooseWithWrap(gLeft, &gLeft.characterId, 1, kCharacterCount, leftCursor);
    if (gRight.cpuLevel == 0 && gRight.menuDecided == 0) {
        ChooseWithWrap(gRight, &gRight.characterId, 1, kCharacterCount, rightCursor);
    }
}

void GameContext::KeyConfigLogic(const FrameInput& input) {
    sceneFrame += 1;
    if (joystickCount != 0) leftCursor.AdvanceCursor();
    if (joystickCount >= 2) rightCursor.AdvanceCursor();
    if (joystickCount != 0) KeyConfigLeft(input);
    if (joystickCount >= 2) KeyConfigRight(input);
}

void GameContext::KeyConfigLeft(const FrameInput& input) {
    ConfigureKeys(gLeft, input.Stick(0), &leftKeyCursor, leftCursor);
}

void GameContext::KeyConfigRight(const FrameInput& input) {
    ConfigureKeys(gRight, input.Stick(1), &rightKeyCursor, rightCursor);
}

}  // namespace zuvo
