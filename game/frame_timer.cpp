#include "game/frame_timer.h"

#include "platform/clock.h"

namespace zuvo {

void FrameTimer::Init(int32_t periodMs) {
    start = 0;
    elapsed = 0;
    period = periodMs;
}

void FrameTimer::Start() { start = platform::ClockMs(); }

void FrameTimer::Wait() {
    // The difference wraps with the 32-bit clock and is read as signed.
    elapsed = static_cast<int32_t>(platform::ClockMs() - start);
    if (elapsed >= 0 && elapsed < period) {
        platform::SleepMs(static_cast<uint32_t>(period - elapsed));
        elapsed = period;
    }
}

}  // namespace zuvo
