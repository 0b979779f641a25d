/*
 * Looks up one integer in a text file of bracketed section headers and key=value lines.
 * ReadSettingInt loads the whole file, walks it line by line while remembering whether the latest
 * header matched, and hands the first matching key's value to ParseProfileInt. Nothing is kept
 * between calls, so each lookup reads the file again.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

// A settings file holds a few short lines; anything larger is not one, and
// is read as a missing file. Of a line, only its start is looked at.
constexpr size_t kMaxFileBytes = size_t{1} << 20;
constexpr size_t kMaxLineChars = 4096;

std::string_view Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Compares without regard to case. b must end in a zero byte, a need not; the lengths must agree
// too, so "Key" does not match "Keys".
bool SameName(std::string_view a, const char* b) {
    size_t n = 0;
    for (; b[n] != '\0'; ++n) {
        if (n >= a.size()) return false;
        if (std::tolower(static_cast<unsigned char>(a[n])) != std::tolower(static_cast<unsigned char>(b[n]))) {
            return false;
        }
    }
    return n == a.size();
}

// Sign and leading decimal digits; the rest of the value is ignored.
int32_t ParseProfileInt(std::string_view value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    // Unsigned, so too many digits wrap instead of overflowing a signed value: 4294967297 reads as
    // 1. A value without digits gives 0, not the caller's default.
    uint32_t result = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
        result = result * 10u + static_cast<uint32_t>(value[i] - '0');
    }
    if (negative) result = 0u - result;
    return static_cast<int32_t>(result);
}

}  // namespace

int32_t ReadSettingInt(const char* section, const char* key, int32_t def, const char* path) {
    if (path == nullptr || section == nullptr || key == nullptr) return def;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, kMaxFileBytes, &bytes)) return def;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bool inSection = false;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        // The cut limits only what is looked at: pos still moves past the whole line, so the tail
        // of a long line is not taken for a new one. Trim also drops the '\r' of a CRLF ending.
        const std::string_view t = Trim(text.substr(pos, std::min(end - pos, kMaxLineChars)));
        pos = end + 1;
        if (!t.empty() && t[0] == '[') {
            const size_t close = t.find(']');
            inSection = SameName(
                Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)), section);
        } else if (inSection && !t.empty() && t[0] != ';') {
            const size_t eq = t.find('=');
            if (eq != std::string_view::npos && SameName(Trim(t.substr(0, eq)), key))
                return ParseProfileInt(Trim(t.substr(eq + 1)));
        }
    }
    return def;
}

}  // namespace platform
