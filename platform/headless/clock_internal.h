#pragma once
#include <cstdint>

namespace platform::headless {
// The virtual time without counting as a read.
uint32_t PeekClockMs();
}  // namespace platform::headless
