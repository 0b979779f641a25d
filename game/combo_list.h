#pragma once
// The practice screen's help text: the attack combinations of each character,
// one list per stance. "LA" and "RA" are the attack buttons, "->" presses
// one after another, "+" presses together.
#include <cstdint>

namespace zuvo {

constexpr int32_t kComboListMaxLines = 7;

struct ComboList {
    const char* const* lines;  // exactly as the game shows them
    int32_t count;
};

// The list of characterId (1-11) for a stance (0 = A, otherwise S); an empty
// list for an id outside 1-11.
ComboList CombosFor(int32_t characterId, int32_t stance);

}  // namespace zuvo
