// Joysticks through SDL: axes -32768..32767 become 0..65535 with the centre
// at 32767; buttons 1 to 32 become a mask. A pushed first hat (the D-pad of
// most pads) stands in for the stick.
#include "platform/joystick.h"

#include <array>

#include "sdl/sdl_state.h"

namespace platform {
namespace {

constexpr int32_t kSlots = 16;
constexpr uint32_t kCentre = 32767;
constexpr uint32_t kEnd = 65535;
std::array<SDL_Joystick*, kSlots> gOpen{};

uint32_t AxisToPosition(Sint16 axis) {
    if (axis <= 0) return static_cast<uint32_t>((int32_t{axis} + 32768) * 32767 / 32768);
    return static_cast<uint32_t>(32767 + int32_t{axis} * 32768 / 32767);
}

// SDL keeps a D-pad reported as a hat apart from the axes, so without this
// a player could move only with the analogue stick. While the hat is pushed
// its direction is the position, at the ends of the range.
bool ReadHat(SDL_Joystick* j, JoystickPosition* out) {
    if (SDL_JoystickNumHats(j) < 1) return false;
    const Uint8 hat = SDL_JoystickGetHat(j, 0);
    if (hat == SDL_HAT_CENTERED) return false;
    out->x = (hat & SDL_HAT_LEFT) != 0 ? 0 : (hat & SDL_HAT_RIGHT) != 0 ? kEnd : kCentre;
    out->y = (hat & SDL_HAT_UP) != 0 ? 0 : (hat & SDL_HAT_DOWN) != 0 ? kEnd : kCentre;
    return true;
}

// The joystick in slot id, opened on first use; null when it is absent.
SDL_Joystick* Joystick(int32_t id) {
    if (id < 0 || id >= kSlots || !sdl::InitSubsystem(SDL_INIT_JOYSTICK)) return nullptr;
    SDL_JoystickUpdate();
    SDL_Joystick*& j = gOpen[static_cast<size_t>(id)];
    if (j != nullptr && !SDL_JoystickGetAttached(j)) {
        SDL_JoystickClose(j);
        j = nullptr;
    }
    if (j == nullptr && id < SDL_NumJoysticks()) {
        // A device index can be taken by a joystick already open in another slot.
        SDL_Joystick* candidate = SDL_JoystickOpen(id);
        if (candidate != nullptr) {
            for (int32_t k = 0; k < kSlots; ++k) {
                if (k != id && gOpen[static_cast<size_t>(k)] == candidate) {
                    SDL_JoystickClose(candidate);  // drops the extra reference only
                    candidate = nullptr;
                    break;
                }
            }
        }
        j = candidate;
    }
    return j;
}

}  // namespace

bool PollJoystick(int32_t joystickId, JoystickPosition* out) {
    SDL_Joystick* j = Joystick(joystickId);
    if (j == nullptr || out == nullptr) return false;
    if (!ReadHat(j, out)) {
        out->x = SDL_JoystickNumAxes(j) > 0 ? AxisToPosition(SDL_JoystickGetAxis(j, 0)) : kCentre;
        out->y = SDL_JoystickNumAxes(j) > 1 ? AxisToPosition(SDL_JoystickGetAxis(j, 1)) : kCentre;
    }
    uint32_t mask = 0;
    const int buttons = SDL_JoystickNumButtons(j);
    for (int b = 0; b < buttons && b < 32; ++b) {
        if (SDL_JoystickGetButton(j, b) != 0) mask |= 1u << b;
    }
    out->buttons = mask;
    return true;
}

bool JoystickXRange(int32_t joystickId, uint32_t* xMin, uint32_t* xMax) {
    if (Joystick(joystickId) == nullptr) return false;
    if (xMin != nullptr) *xMin = 0;
    if (xMax != nullptr) *xMax = kEnd;
    return true;
}

int32_t JoystickSlotCount() { return kSlots; }

}  // namespace platform
