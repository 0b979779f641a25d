#pragma once
// The headless virtual clock: time moves only when a test moves it or the
// game sleeps.
#include <cstdint>

namespace platform::headless {

void SetClockMs(uint32_t now);
void AdvanceClockMs(uint32_t ms);
// Every ClockMs read also advances the clock by ms (0 by default): a frame's
// work then seems to take time.
void SetClockAdvancePerRead(uint32_t ms);
// Sleeps made so far and their total length.
int64_t SleepCount();
uint64_t TotalSleptMs();
uint32_t LastSleepMs();
void ResetClock();

}  // namespace platform::headless
