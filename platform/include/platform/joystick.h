#pragma once
// Joysticks by number (0 and 1 are the two players').
#include <cstdint>

namespace platform {

struct JoystickPosition {
    uint32_t x = 0;        // 0..65535, centre 32767
    uint32_t y = 0;        // 0..65535
    uint32_t buttons = 0;  // bit i = button i + 1
};

// Reads the position and button mask; false when the joystick does not answer.
bool PollJoystick(int32_t joystickId, JoystickPosition* out);

// The x range the joystick reports; false when it cannot be read.
bool JoystickXRange(int32_t joystickId, uint32_t* xMin, uint32_t* xMax);

// Number of joystick slots the system offers (answering or not).
int32_t JoystickSlotCount();

}  // namespace platform
