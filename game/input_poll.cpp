/*
 * Gathers both joysticks and the keyboard into one record per call, in which a failed device
 * leaves no partial data.
 */
#include "game/input_poll.h"

namespace zuvo {

FrameInput PollFrameInput() {
    FrameInput input = {};
    for (int32_t id = 0; id < kPlayerJoysticks; ++id) {
        StickReading& stick = input.sticks[id];
        stick.answered = platform::PollJoystick(id, &stick.position) ? 1 : 0;
        // Wipes whatever the failed poll left in the position.
        if (stick.answered == 0) stick.position = platform::JoystickPosition{};
    }
    if (!platform::GetKeyboardState(input.keys)) {
        for (uint8_t& key : input.keys) key = 0;
    }
    return input;
}

}  // namespace zuvo
