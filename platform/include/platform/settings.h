#pragma once
// Integer keys of an INI-style settings file.
#include <cstdint>

namespace platform {

// Reads key in [section] of the file at path. Returns def when the file, the
// section or the key is missing. The value is read leniently, so that a
// hand-edited file still gives a number: optional sign, then decimal digits;
// anything after the digits is ignored, a value without digits reads as 0,
// and the result wraps to 32 bits.
int32_t ReadSettingInt(const char* section, const char* key, int32_t def, const char* path);

}  // namespace platform
