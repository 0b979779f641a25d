#pragma once
// Scripted keyboard and joysticks of the headless backend, set by tests and
// tools before the game polls them.
#include <cstdint>

#include "platform/joystick.h"

namespace platform::headless {

void SetKey(int32_t keyCode, bool down);
void ReleaseAllKeys();

// A connected joystick answers polls with the given state and x range.
void ConnectJoystick(int32_t joystickId, JoystickPosition position, uint32_t xMin = 0, uint32_t xMax = 65535);
void SetJoystickPosition(int32_t joystickId, JoystickPosition position);
void DisconnectJoystick(int32_t joystickId);
// Connected but its capabilities cannot be read.
void SetJoystickCapsFail(int32_t joystickId, bool fail);
void ResetInput();

}  // namespace platform::headless
