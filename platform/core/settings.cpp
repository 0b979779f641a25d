#include "platform/settings.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace platform {
namespace {

std::string Trim(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool SameName(const std::string& a, const char* b) {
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
int32_t ParseProfileInt(const std::string& value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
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
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return def;
    std::string line;
    bool inSection = false;
    int32_t result = def;
    bool found = false;
    int c = 0;
    while (!found) {
        line.clear();
        while ((c = std::fgetc(file)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
        if (c == EOF && line.empty()) break;
        std::string t = Trim(line);
        if (!t.empty() && t[0] == '[') {
            size_t close = t.find(']');
            std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = SameName(name, section);
        } else if (inSection && !t.empty() && t[0] != ';') {
            size_t eq = t.find('=');
            if (eq != std::string::npos && SameName(Trim(t.substr(0, eq)), key)) {
                result = ParseProfileInt(Trim(t.substr(eq + 1)));
                found = true;
            }
        }
        if (c == EOF) break;
    }
    std::fclose(file);
    return result;
}

}  // namespace platform
