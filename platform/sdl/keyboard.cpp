// The keyboard state by virtual key, from SDL's state by scancode (the keys'
// places, so both players' layouts work on any keyboard layout).
#include "platform/keyboard.h"

#include <cstring>

#include "sdl/sdl_state.h"

namespace platform {

bool GetKeyboardState(uint8_t state[kKeyCount]) {
    std::memset(state, 0, kKeyCount);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;  // no window: no key is down
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (keys == nullptr) return false;
    for (int sc = 0; sc < count; ++sc) {
        if (keys[sc] == 0) continue;
        const int32_t vk = sdl::VirtualKeyOf(static_cast<SDL_Scancode>(sc));
        if (vk > 0 && vk < kKeyCount) state[vk] = 0x80;
    }
    return true;
}

}  // namespace platform
