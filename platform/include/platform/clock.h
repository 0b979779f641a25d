#pragma once
// The millisecond clock and sleep.
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, 32 bits, wrapping.
uint32_t ClockMs();
// Waits at least ms milliseconds.
void SleepMs(uint32_t ms);

}  // namespace platform
