// The virtual clock: it moves only when the game sleeps or a test moves it.
#include "platform/clock.h"
#include "headless/clock_internal.h"
#include "platform/headless_clock.h"

namespace platform {
namespace {

struct VirtualClock {
    // Wraps to 0 after 2^32 ms, about 49.7 days, so elapsed times must be taken by unsigned
    // subtraction.
    uint32_t now = 0;
    uint32_t advancePerRead = 0;
    int64_t sleeps = 0;
    uint64_t slept = 0;
    uint32_t lastSleep = 0;
};

VirtualClock gClock;

}  // namespace

// Returns the time before the step: at 100 with a step of 5, two reads give 100 and 105. A step
// above 0 lets a loop that polls without sleeping make progress.
uint32_t ClockMs() {
    const uint32_t now = gClock.now;
    gClock.now += gClock.advancePerRead;
    return now;
}

void SleepMs(uint32_t ms) {
    gClock.now += ms;
    ++gClock.sleeps;
    gClock.slept += ms;
    gClock.lastSleep = ms;
}

namespace headless {

// Moves the time without touching the sleep counters.
void SetClockMs(uint32_t now) { gClock.now = now; }
void AdvanceClockMs(uint32_t ms) { gClock.now += ms; }
void SetClockAdvancePerRead(uint32_t ms) { gClock.advancePerRead = ms; }
int64_t SleepCount() { return gClock.sleeps; }
uint64_t TotalSleptMs() { return gClock.slept; }
uint32_t LastSleepMs() { return gClock.lastSleep; }
void ResetClock() { gClock = VirtualClock{}; }
uint32_t PeekClockMs() { return gClock.now; }

}  // namespace headless
}  // namespace platform
