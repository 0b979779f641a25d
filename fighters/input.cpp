// One poll of a player's joystick or keyboard, read from the frame's input,
// into a command code, and the command's link.
#include "fighters/fighter.h"
#include "platform/joystick.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace zuvo {
namespace {

constexpr int32_t kDefaultDeadZone = 1800;

// The poll reads right as toward and left as away, as player 1 faces; this
// turns them round for the right-hand player, who faces the other way.
int32_t FaceDirection(int32_t direction, int32_t playerNumber) {
    if (playerNumber != 2) return direction;
    if (direction == kCommandToward) return kCommandAway;
    if (direction == kCommandAway) return kCommandToward;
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

// The held counters and the guard, LA and RA parts of the command, shared by
// the joystick and both keyboard layouts.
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
        if (f.heldGuard == 1) f.command += kCommandGuard;
    } else {
        // The phase decides whether a held guard counts on every poll, only
        // on the poll it was pressed, or not at all.
        switch (f.Current().kind) {
            case kKindStand:
            case kKindSwitch:
            case kKindGuard:
            case kKindLightReaction:
            case kKindHeavyReaction:
            case kKindKnockDownReaction:
            case kKindDash:
            case kKindBackStep:
                if (f.heldGuard >= 1) f.command += kCommandGuard;
                break;
            case kKindFall:
            case kKindStagger:
            case kKindAttack:
            case kKindTradingAttack:
            case kKindVictory:
                if (f.heldGuard == 1) f.command += kCommandGuard;
                break;
            default: break;
        }
    }
    if (f.heldLA == 1) f.command += kCommandLA;
    if (f.heldRA == 1) f.command += kCommandRA;
}

int32_t KeyboardDirection(const uint8_t* keys, int32_t up, int32_t down, int32_t left, int32_t right) {
    auto isDown = [keys](int32_t k) { return (keys[k] & 0x80) != 0; };
    if (isDown(up)) return isDown(left) ? kCommandAway : isDown(right) ? kCommandToward : kCommandUp;
    if (isDown(down)) return isDown(left) ? kCommandAway : isDown(right) ? kCommandToward : kCommandDown;
    return isDown(left) ? kCommandAway : isDown(right) ? kCommandToward : kCommandNone;
}

void ReadKeyboardLayout(Fighter& f, const uint8_t* keys, int32_t pressEdgeOnly, int32_t up, int32_t down, int32_t left,
                        int32_t right, int32_t guard, int32_t la, int32_t ra) {
    f.command = FaceDirection(KeyboardDirection(keys, up, down, left, right), f.playerNumber);
    CountHeldAndCompose(f, (keys[guard] & 0x80) != 0, (keys[la] & 0x80) != 0, (keys[ra] & 0x80) != 0, pressEdgeOnly);
}

}  // namespace

void Fighter::ReadKeyboardLeft(const FrameInput& input, int32_t pressEdgeOnly) {
    ReadKeyboardLayout(*this, input.keys, pressEdgeOnly, platform::kKeyW, platform::kKeyS, platform::kKeyA,
                       platform::kKeyD, platform::kKeyG, platform::kKeyH, platform::kKeyJ);
}

void Fighter::ReadKeyboardRight(const FrameInput& input, int32_t pressEdgeOnly) {
    ReadKeyboardLayout(*this, input.keys, pressEdgeOnly, platform::kKeyUp, platform::kKeyDown, platform::kKeyLeft,
                       platform::kKeyRight, platform::kKeyNumpad1, platform::kKeyNumpad2, platform::kKeyNumpad3);
}

void Fighter::ReadInput(const FrameInput& input, int32_t joystickId, int32_t pressEdgeOnly) {
    pressedGuard = 0;
    pressedLA = 0;
    pressedRA = 0;
    command = kCommandNone;

    const StickReading stick = input.Stick(joystickId);
    if (stick.answered == 0) {
        if (playerNumber == 1) ReadKeyboardLeft(input, pressEdgeOnly);
        else if (playerNumber == 2) ReadKeyboardRight(input, pressEdgeOnly);
        return;
    }
    const platform::JoystickPosition& pos = stick.position;

    // Unsigned on purpose: with a dead zone beyond the centre, c - t wraps
    // and every x not beyond c + t reads as away. A horizontal push beats a
    // vertical one.
    const uint32_t c = static_cast<uint32_t>(stickCentre);
    const uint32_t t = static_cast<uint32_t>(deadZone);
    int32_t direction = kCommandNone;
    if (pos.x > c + t) direction = kCommandToward;
    else if (pos.x < c - t) direction = kCommandAway;
    else if (pos.y > c + t) direction = kCommandDown;
    else if (pos.y < c - t) direction = kCommandUp;
    command = FaceDirection(direction, playerNumber);

    if (IsSingleOrPairMask(pos.buttons)) {
        for (int32_t i = 0; i < 8; ++i) {
            if ((pos.buttons & (1u << i)) != 0) PressAction(buttonMap[i]);
        }
    }
    CountHeldAndCompose(*this, pressedGuard != 0, pressedLA != 0, pressedRA != 0, pressEdgeOnly);
}

void Fighter::CommandToLink() {
    // With the guard, up still switches stance and a step still steps, but
    // down is a guard; an attack button takes any direction with it.
    constexpr int32_t kBoth = kCommandLA + kCommandRA;
    switch (command) {
        case kCommandNone: link = kLinkNone; break;
        case kCommandUp:
        case kCommandGuard + kCommandUp: link = kLinkUp; break;
        case kCommandToward:
        case kCommandGuard + kCommandToward: link = kLinkToward; break;
        case kCommandDown: link = kLinkDown; break;
        case kCommandAway:
        case kCommandGuard + kCommandAway: link = kLinkAway; break;
        case kCommandGuard:
        case kCommandGuard + kCommandDown: link = kLinkGuard; break;
        case kCommandLA:
        case kCommandLA + kCommandUp:
        case kCommandLA + kCommandToward:
        case kCommandLA + kCommandDown:
        case kCommandLA + kCommandAway: link = kLinkLA; break;
        case kCommandRA:
        case kCommandRA + kCommandUp:
        case kCommandRA + kCommandToward:
        case kCommandRA + kCommandDown:
        case kCommandRA + kCommandAway: link = kLinkRA; break;
        case kBoth:
        case kBoth + kCommandUp:
        case kBoth + kCommandToward:
        case kBoth + kCommandDown:
        case kBoth + kCommandAway: link = kLinkBoth; break;
        default: break;  // any other code leaves the link as it was
    }
}

}  // namespace zuvo
