#pragma once
// Paces the frames: each frame lasts at least its period, and a frame that
// took longer is not made up later.
#include <cstdint>

namespace zuvo {

struct FrameTimer {
    uint32_t start;   // millisecond clock when the frame began; 0 after Init
    int32_t elapsed;  // what the last frame took, raised to the period when it slept
    int32_t period;   // minimum frame length in ms

    void Init(int32_t periodMs);
    void Start();
    // Sleeps out the rest of the period. A scene entry during the frame
    // reset start to 0, so the measured time is far off and there is no sleep.
    void Wait();
};

}  // namespace zuvo
