#pragma once
// One frame's input, taken once at the top of the frame: the keyboard and
// the two players' joysticks as they answered. Every reading of a player's
// input in that frame reads this value, so the rules never poll a device
// and a recorded frame can be stepped again from it alone.
#include <cstdint>

#include "platform/joystick.h"
#include "platform/keyboard.h"

namespace zuvo {

constexpr int32_t kPlayerJoysticks = 2;  // joystick 0 for player 1, 1 for player 2

struct StickReading {
    uint8_t answered;                     // 1 when the joystick answered its poll
    platform::JoystickPosition position;  // all 0 when it did not answer
};

struct FrameInput {
    uint8_t keys[platform::kKeyCount];      // by key code; high bit (0x80) set while held
    StickReading sticks[kPlayerJoysticks];  // by joystick number

    // The reading of a joystick; any number but the two players' reads as
    // one that did not answer.
    StickReading Stick(int32_t joystickId) const {
        if (joystickId < 0 || joystickId >= kPlayerJoysticks) return StickReading{};
        return sticks[joystickId];
    }
};

}  // namespace zuvo
