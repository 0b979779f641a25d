#pragma once
// Phase references written the way move tables are read: "A12.3" is stance
// A, move 12, phase 3.
#include <cstdint>
#include <string>

#include "fighters/fighter.h"

namespace zuvo::testing {

inline std::string PhaseName(PhaseRef ref) {
    std::string name(RefStance(ref) == kStanceS ? "S" : "A");
    name += std::to_string(RefMove(ref));
    name += '.';
    name += std::to_string(RefPhase(ref));
    return name;
}

// "A12.3" -> the reference of stance A, move 12, phase 3. Aborts the test
// binary on a malformed name, which is a typo in the test itself.
inline PhaseRef Ref(const std::string& name) {
    const Stance stance = name.at(0) == 'S' ? kStanceS : kStanceA;
    const size_t dot = name.find('.');
    const int32_t move = std::stoi(name.substr(1, dot - 1));
    const int32_t phase = std::stoi(name.substr(dot + 1));
    return MakePhaseRef(stance, move, phase);
}

}  // namespace zuvo::testing
