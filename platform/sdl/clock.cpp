/*
 * Gives a monotonic millisecond count and a sleep through SDL.
 */
#include "platform/clock.h"

#include <chrono>

#include "sdl/sdl_state.h"

namespace platform {

uint32_t ClockMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits, so the count wraps about every 49.7 days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SleepMs(uint32_t ms) { SDL_Delay(ms); }

}  // namespace platform
