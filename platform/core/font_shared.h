#pragma once
// What every font of the layer shares: one FreeType library, one fontconfig
// configuration (with the game's own aliases) and the reading of UTF-8.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

namespace platform {

// Made on first use; null when FreeType or fontconfig cannot start.
FT_Library FontLibrary();
FcConfig* FontConfig();

// The code point at text[*i], advancing *i past it: UTF-8 where it is well
// formed, any other byte stands for itself.
uint32_t NextCodepoint(const char* text, int32_t length, int32_t* i);

}  // namespace platform
