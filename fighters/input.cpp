// One poll of a player's joystick or keyboard into a command code, and the
// command's link.
#include "fighters/fighter.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace zuvo {
namespace {

constexpr int32_t kDefaultDeadZone = 1800;

// Exchanges right and left for the right-hand player, so 3 is always toward.
int32_t FaceDirection(int32_t direction, int32_t playerNumber) {
    if (playerNumber != 2) return direction;
    if (direction == 3) return 7;
    if (direction == 7) return 3;
    return direction;
}

bool IsSingleOrPairMask(uint32_t mask) {
    if (mask == 0 || (mask & ~0xFFu) != 0) return false;
    const int32_t bits = __builtin_popcount(mask);
    return bits == 1 || bits == 2;
}

}  // namespace

void Fighter::ReadJoystickSettings(int32_t joystickId) {
    platform::JoystickPosition pos;
    if (platform::PollJoystick(joystickId, &pos)) {
        uint32_t xMin = 0;
        uint32_t xMax = 0;
        if (platform::JoystickXRange(joystickId, &xMin, &xMax)) {
            stickCentre = static_cast<int32_t>((xMin + xMax) >> 1);
        }
    }
    char path[512];
    platform::FullPathName("key_sikii.ini", path, sizeof path);
    deadZone = platform::ReadSettingInt("section1", playerNumber == 1 ? "key_p1" : "key_p2", kDefaultDeadZone, path);
}

void Fighter::PressAction(int32_t action) {
    if (action == kActionGuard) pressedGuard = 1;
    else if (action == kActionLA) pressedLA = 1;
    else if (action == kActionRA) pressedRA = 1;
}

namespace {

// Steps 6-8 of the poll, shared by the joystick and both keyboard layouts.
void CountHeldAndCompose(Fighter& f, bool guard, bool la, bool ra, int32_t pressEdgeOnly) {
    if (guard) {
        f.heldGuard += 1;
        f.heldLA = 0;
        f.heldRA = 0;
    } else if (la) {
        f.heldGuard = 0;
        f.heldLA += 1;
        if (ra) f.heldRA += 1;
        else f.heldRA = 0;
    } else if (ra) {
        f.heldGuard = 0;
        f.heldLA = 0;
        f.heldRA += 1;
    } else {
        f.heldGuard = 0;
        f.heldLA = 0;
        f.heldRA = 0;
    }

    if (pressEdgeOnly != 0) {
        if (f.heldGuard == 1) f.command += 10;
    } else {
        switch (f.Current().kind) {
            case 1: case 2: case 3: case 4: case 5: case 6: case 13: case 14:
                if (f.heldGuard >= 1) f.command += 10;
                break;
            case 11: case 12: case 15: case 17: case 18:
                if (f.heldGuard == 1) f.command += 10;
                break;
            default:
                break;
        }
    }
    if (f.heldLA == 1) f.command += 20;
    if (f.heldRA == 1) f.command += 40;
}

int32_t KeyboardDirection(const uint8_t* keys, int32_t up, int32_t down, int32_t left, int32_t right) {
    auto isDown = [keys](int32_t k) { return (keys[k] & 0x80) != 0; };
    if (isDown(up)) return isDown(left) ? 7 : isDown(right) ? 3 : 1;
    if (isDown(down)) return isDown(left) ? 7 : isDown(right) ? 3 : 5;
    return isDown(left) ? 7 : isDown(right) ? 3 : 0;
}

void ReadKeyboardLayout(Fighter& f, int32_t pressEdgeOnly, int32_t up, int32_t down, int32_t left, int32_t right,
                        int32_t guard, int32_t la, int32_t ra) {
    uint8_t keys[platform::kKeyCount] = {};
    platform::GetKeyboardState(keys);
    f.command = FaceDirection(KeyboardDirection(keys, up, down, left, right), f.playerNumber);
    CountHeldAndCompose(f, (keys[guard] & 0x80) != 0, (keys[la] & 0x80) != 0, (keys[ra] & 0x80) != 0,
                        pressEdgeOnly);
}

}  // namespace

void Fighter::ReadKeyboardLeft(int32_t pressEdgeOnly) {
    ReadKeyboardLayout(*this, pressEdgeOnly, platform::kKeyW, platform::kKeyS, platform::kKeyA, platform::kKeyD,
                       platform::kKeyG, platform::kKeyH, platform::kKeyJ);
}

void Fighter::ReadKeyboardRight(int32_t pressEdgeOnly) {
    ReadKeyboardLayout(*this, pressEdgeOnly, platform::kKeyUp, platform::kKeyDown, platform::kKeyLeft,
                       platform::kKeyRight, platform::kKeyNumpad1, platform::kKeyNumpad2, platform::kKeyNumpad3);
}

void Fighter::ReadInput(int32_t joystickId, int32_t pressEdgeOnly) {
    pressedGuard = 0;
    pressedLA = 0;
    pressedRA = 0;
    command = 0;

    platform::JoystickPosition pos;
    if (!platform::PollJoystick(joystickId, &pos)) {
        if (playerNumber == 1) ReadKeyboardLeft(pressEdgeOnly);
        else if (playerNumber == 2) ReadKeyboardRight(pressEdgeOnly);
        return;
    }

    // Unsigned on purpose: a dead zone beyond the centre wraps, as it always did.
    const uint32_t c = static_cast<uint32_t>(stickCentre);
    const uint32_t t = static_cast<uint32_t>(deadZone);
    int32_t direction = 0;
    if (pos.x > c + t) direction = 3;
    else if (pos.x < c - t) direction = 7;
    else if (pos.y > c + t) direction = 5;
    else if (pos.y < c - t) direction = 1;
    command = FaceDirection(direction, playerNumber);

    if (IsSingleOrPairMask(pos.buttons)) {
        for (int32_t i = 0; i < 8; ++i) {
            if ((pos.buttons & (1u << i)) != 0) PressAction(buttonMap[i]);
        }
    }
    CountHeldAndCompose(*this, pressedGuard != 0, pressedLA != 0, pressedRA != 0, pressEdgeOnly);
}

void Fighter::CommandToLink() {
    switch (command) {
        case 0: link = kLinkNone; break;
        case 1: case 11: link = kLinkUp; break;
        case 3: case 13: link = kLinkToward; break;
        case 5: link = kLinkDown; break;
        case 7: case 17: link = kLinkAway; break;
        case 10: case 15: link = kLinkGuard; break;
        case 20: case 21: case 23: case 25: case 27: link = kLinkLA; break;
        case 40: case 41: case 43: case 45: case 47: link = kLinkRA; break;
        case 60: case 61: case 63: case 65: case 67: link = kLinkBoth; break;
        default: break;  // any other code leaves the link as it was
    }
}

}  // namespace zuvo
