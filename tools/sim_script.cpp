/*
 * Parses the text of a run script into the ordered steps that the runner plays. ParseScript takes
 * one line at a time, drops what follows a '#', splits the rest into words and lets the first word
 * choose between a cpu level, a joystick setting and a span of frames with keys. The order of the
 * steps matters, because the runner applies a setting when it reaches it, between the spans around
 * it. The first bad line ends the parse with a message that carries its number.
 */
#include "tools/sim_script.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/keyboard.h"

namespace zuvo::sim {
namespace {

struct KeyName {
    const char* name;
    int32_t code;
};

// Player 1's keys, player 2's keys, then the form's keys.
constexpr KeyName kKeyNames[] = {
    {"w", platform::kKeyW},          {"a", platform::kKeyA},          {"s", platform::kKeyS},
    {"d", platform::kKeyD},          {"g", platform::kKeyG},          {"h", platform::kKeyH},
    {"j", platform::kKeyJ},          {"up", platform::kKeyUp},        {"down", platform::kKeyDown},
    {"left", platform::kKeyLeft},    {"right", platform::kKeyRight},  {"num1", platform::kKeyNumpad1},
    {"num2", platform::kKeyNumpad2}, {"num3", platform::kKeyNumpad3}, {"esc", platform::kKeyEscape},
    {"f1", platform::kKeyF1},        {"f2", platform::kKeyF2},        {"f3", platform::kKeyF3},
    {"f4", platform::kKeyF4},
};

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts a word only if all of it is a number within min to max, and leaves out untouched
// otherwise. Base 0 lets the prefix decide: "0x10" is 16 and "010" is octal 8.
bool ParseInteger(const std::string& word, int64_t min, int64_t max, int64_t* out) {
    if (word.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 0);
    if (errno != 0 || end == word.c_str() || *end != '\0' || v < min || v > max) return false;
    *out = v;
    return true;
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(std::string* error, int32_t line, const std::string& what) {
    *error = "line " + std::to_string(line) + ": " + what;
    return false;
}

bool ParseSide(const std::string& word, int32_t* side) {
    const std::string w = Lower(word);
    if (w == "left" || w == "0") *side = 0;
    else if (w == "right" || w == "1") *side = 1;
    else return false;
    return true;
}

}  // namespace

// Only holds take up frames: "cpu left 2" followed by "60 w" and "30" totals 90. A script of
// settings alone totals 0, and the runner then closes the form at its first pass.
int64_t Script::TotalFrames() const {
    int64_t total = 0;
    for (const ScriptStep& s : steps) {
        if (s.kind == StepKind::kHold) total += s.frames;
    }
    return total;
}

int32_t KeyCodeByName(const std::string& name) {
    const std::string n = Lower(name);
    for (const KeyName& k : kKeyNames) {
        if (n == k.name) return k.code;
    }
    // ParseScript takes any negative code as an unknown name, so the codes in the table must not
    // be negative.
    return -1;
}

// Splits the keys by how the runner sends them: a form key is queued as one key-down at the start
// of a span, the others are held down through it. The range test relies on the codes of F1 to F4
// being consecutive.
bool IsFormKey(int32_t code) {
    return code == platform::kKeyEscape || (code >= platform::kKeyF1 && code <= platform::kKeyF4);
}

bool ParseScript(const std::string& text, Script* script, std::string* error) {
    script->steps.clear();
    std::istringstream in(text);
    std::string raw;
    int32_t lineNumber = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line as
        // numbered in the script's text.
        ++lineNumber;
        const size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;

        ScriptStep step;
        step.line = lineNumber;
        const std::string head = Lower(w[0]);
        int64_t n = 0;
        if (head == "cpu") {
            if (w.size() != 3) return Fail(error, lineNumber, "expected: cpu left|right LEVEL");
            if (!ParseSide(w[1], &step.side)) return Fail(error, lineNumber, "unknown side '" + w[1] + "'");
            if (!ParseInteger(w[2], 0, 2, &n)) return Fail(error, lineNumber, "cpu level must be 0, 1 or 2");
            step.kind = StepKind::kCpu;
            step.cpuLevel = static_cast<int32_t>(n);
        } else if (head == "joy") {
            if (w.size() < 3) return Fail(error, lineNumber, "expected: joy 0|1 X Y [BUTTONS] or joy 0|1 off");
            if (!ParseInteger(w[1], 0, 1, &n)) return Fail(error, lineNumber, "joystick must be 0 or 1");
            step.side = static_cast<int32_t>(n);
            // Tested ahead of the coordinates, since "off" would fail as a number.
            if (Lower(w[2]) == "off") {
                if (w.size() != 3) return Fail(error, lineNumber, "nothing may follow 'off'");
                step.kind = StepKind::kJoystickOff;
            } else {
                if (w.size() > 5) return Fail(error, lineNumber, "too many values for joy");
                int64_t x = 0;
                int64_t y = 0;
                int64_t buttons = 0;
                // The count is checked first, so that w[3] is not read when only x was given.
                if (w.size() < 4 || !ParseInteger(w[2], 0, 65535, &x) || !ParseInteger(w[3], 0, 65535, &y)) {
                    return Fail(error, lineNumber, "joystick x and y must be 0 to 65535");
                }
                // Parsed in 64 bits, so a mask with the top bit set still fits before it is
                // narrowed to 32. Without a fifth word the mask stays 0.
                if (w.size() == 5 && !ParseInteger(w[4], 0, 0xFFFFFFFFll, &buttons)) {
                    return Fail(error, lineNumber, "bad button mask '" + w[4] + "'");
                }
                step.kind = StepKind::kJoystick;
                step.x = static_cast<uint32_t>(x);
                step.y = static_cast<uint32_t>(y);
                step.buttons = static_cast<uint32_t>(buttons);
            }
        } else {
            // Any other first word must be a frame count. The minimum of 1 means each hold runs at
            // least one frame.
            if (!ParseInteger(w[0], 1, 100000000, &n)) {
                return Fail(error, lineNumber,
                            "expected a frame count (1 or more), 'cpu' or 'joy', got '" + w[0] + "'");
            }
            step.kind = StepKind::kHold;
            step.frames = n;
            // "30 d f2" holds d for 30 frames and queues F2 once. A count with no keys is a valid
            // pause, as the runner releases all keys at the start of each hold.
            for (size_t i = 1; i < w.size(); ++i) {
                const int32_t code = KeyCodeByName(w[i]);
                if (code < 0) return Fail(error, lineNumber, "unknown key '" + w[i] + "'");
                (IsFormKey(code) ? step.formKeys : step.heldKeys).push_back(code);
            }
        }
        // Reached only by a line that parsed in full; after a failure the script still holds the
        // steps of the lines before it.
        script->steps.push_back(step);
    }
    return true;
}

}  // namespace zuvo::sim
