#pragma once
// The headless runner's script: a timeline of frame spans with the keys held
// in each, and settings applied between frames.
#include <cstdint>
#include <string>
#include <vector>

namespace zuvo::sim {

enum class StepKind { kHold, kCpu, kJoystick, kJoystickOff };

struct ScriptStep {
    StepKind kind = StepKind::kHold;
    int32_t line = 0;  // 1-based line of the script
    // kHold
    int64_t frames = 0;
    std::vector<int32_t> heldKeys;  // players' keyboard keys, held for the span
    std::vector<int32_t> formKeys;  // Esc, F1-F4: one key-down before the span
    // kCpu: side 0 left, 1 right. kJoystick, kJoystickOff: side is the joystick.
    int32_t side = 0;
    int32_t cpuLevel = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t buttons = 0;
};

struct Script {
    std::vector<ScriptStep> steps;
    int64_t TotalFrames() const;
};

// Parses the script text. On a bad line returns false with a message that
// names the line number.
bool ParseScript(const std::string& text, Script* script, std::string* error);

// The key code of a key name (case is ignored), or -1.
int32_t KeyCodeByName(const std::string& name);
bool IsFormKey(int32_t code);

}  // namespace zuvo::sim
