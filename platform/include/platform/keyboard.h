#pragma once
// Keyboard state by key. A key code indexes the state's 256 bytes and is
// the number the main form's key-down handler receives (game/form.h), so the
// two agree; a letter's code is its capital's. Each backend maps its own key
// symbols onto these codes.
#include <cstdint>

namespace platform {

enum KeyCode : int32_t {
    kKeyEscape = 27,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyA = 'A',
    kKeyD = 'D',
    kKeyG = 'G',
    kKeyH = 'H',
    kKeyJ = 'J',
    kKeyS = 'S',
    kKeyW = 'W',
    kKeyNumpad1 = 0x61,
    kKeyNumpad2 = 0x62,
    kKeyNumpad3 = 0x63,
    kKeyF1 = 112,
    kKeyF2 = 113,
    kKeyF3 = 114,
    kKeyF4 = 115,
};

constexpr int32_t kKeyCount = 256;

// Fills state[0..255] with one byte per key; the high bit (0x80) is set when
// the key is down. Returns false when the state cannot be read.
bool GetKeyboardState(uint8_t state[kKeyCount]);

}  // namespace platform
