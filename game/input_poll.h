#pragma once
// The one poll of the input devices a frame makes, at its top.
#include "fighters/frame_input.h"

namespace zuvo {

// Joystick 0, joystick 1, then the keyboard. A keyboard that cannot be read
// reads as no key held.
FrameInput PollFrameInput();

}  // namespace zuvo
