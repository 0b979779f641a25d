// Failure switches: a test chooses which platform call is to fail.
#include <array>
#include <cstddef>

#include "platform/fault_switches.h"

namespace platform::faults {
namespace {

struct Switch {
    bool armed = false;
    int32_t successesLeft = 0;  // calls that still work once armed
};

constexpr size_t kCount = static_cast<size_t>(Failure::kCount);
std::array<Switch, kCount> gSwitches{};

}  // namespace

void SetFailure(Failure failure, bool fail) { gSwitches[static_cast<size_t>(failure)] = {fail, 0}; }

void SetFailureAfter(Failure failure, int32_t successes) {
    gSwitches[static_cast<size_t>(failure)] = {true, successes < 0 ? 0 : successes};
}

void ClearFailures() { gSwitches.fill({}); }

bool ShouldFail(Failure failure) {
    Switch& s = gSwitches[static_cast<size_t>(failure)];
    if (!s.armed) return false;
    if (s.successesLeft > 0) {
        --s.successesLeft;
        return false;
    }
    return true;
}

}  // namespace platform::faults
