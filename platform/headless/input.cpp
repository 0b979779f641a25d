// Scripted keyboard and joysticks: tests set them, the game polls them.
#include <array>
#include <cstddef>

#include "platform/headless_input.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

constexpr int32_t kSlots = 16;

struct ScriptedJoystick {
    bool connected = false;
    // Makes JoystickXRange fail while PollJoystick still succeeds, for a stick that is present but
    // cannot tell its range.
    bool capsFail = false;
    JoystickPosition position;
    uint32_t xMin = 0;
    uint32_t xMax = 65535;
};

std::array<uint8_t, kKeyCount> gKeys{};
std::array<ScriptedJoystick, kSlots> gJoysticks{};

// Must come before the casts to size_t, which would turn a negative id into a huge index.
bool ValidSlot(int32_t id) { return id >= 0 && id < kSlots; }

}  // namespace

// The caller's array must hold kKeyCount bytes: the parameter is a plain pointer, and its size is
// not checked.
bool GetKeyboardState(uint8_t state[kKeyCount]) {
    for (int32_t i = 0; i < kKeyCount; ++i) state[i] = gKeys[static_cast<size_t>(i)];
    return true;
}

// On failure out is left untouched, so the caller must go by the result. On success out must not
// be null.
bool PollJoystick(int32_t joystickId, JoystickPosition* out) {
    if (!ValidSlot(joystickId) || !gJoysticks[static_cast<size_t>(joystickId)].connected) return false;
    *out = gJoysticks[static_cast<size_t>(joystickId)].position;
    return true;
}

bool JoystickXRange(int32_t joystickId, uint32_t* xMin, uint32_t* xMax) {
    if (!ValidSlot(joystickId)) return false;
    const ScriptedJoystick& j = gJoysticks[static_cast<size_t>(joystickId)];
    if (!j.connected || j.capsFail) return false;
    *xMin = j.xMin;
    *xMax = j.xMax;
    return true;
}

int32_t JoystickSlotCount() { return kSlots; }

namespace headless {

void SetKey(int32_t keyCode, bool down) {
    // 0x80 is the "down" bit of a Windows key state byte. Codes out of range are ignored.
    if (keyCode >= 0 && keyCode < kKeyCount) gKeys[static_cast<size_t>(keyCode)] = down ? 0x80 : 0x00;
}

void ReleaseAllKeys() { gKeys.fill(0); }

// Replaces whatever the slot held and clears a scripted range failure, so SetJoystickCapsFail has
// to come after this call, not before it.
void ConnectJoystick(int32_t joystickId, JoystickPosition position, uint32_t xMin, uint32_t xMax) {
    if (!ValidSlot(joystickId)) return;
    ScriptedJoystick& j = gJoysticks[static_cast<size_t>(joystickId)];
    j.connected = true;
    j.capsFail = false;
    j.position = position;
    j.xMin = xMin;
    j.xMax = xMax;
}

// Does not connect the slot. A position set on an unconnected slot is not seen by PollJoystick and
// is overwritten by ConnectJoystick.
void SetJoystickPosition(int32_t joystickId, JoystickPosition position) {
    if (ValidSlot(joystickId)) gJoysticks[static_cast<size_t>(joystickId)].position = position;
}

void DisconnectJoystick(int32_t joystickId) {
    // Puts the default range back too, not just the connected flag.
    if (ValidSlot(joystickId)) gJoysticks[static_cast<size_t>(joystickId)] = ScriptedJoystick{};
}

void SetJoystickCapsFail(int32_t joystickId, bool fail) {
    if (ValidSlot(joystickId)) gJoysticks[static_cast<size_t>(joystickId)].capsFail = fail;
}

void ResetInput() {
    ReleaseAllKeys();
    gJoysticks.fill(ScriptedJoystick{});
}

}  // namespace headless
}  // namespace platform
