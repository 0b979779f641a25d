#pragma once
// What every font of the layer shares: one FreeType library, one fontconfig
// configuration (with the game's own aliases) and the reading of UTF-8.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>

namespace platform {

// Made on first use; null when FreeType or fontconfig cannot start.
FT_Library FontLibrary();
FcConfig* FontConfig();

// The installed face fontconfig answers a pattern with, after the usual
// substitutions; takes the pattern and destroys it. False when none does.
bool MatchFace(FcPattern* pattern, std::string* file, int32_t* index, std::string* family);

// The code point at text[*i], advancing *i past it: UTF-8 where it is well
// formed, any other byte stands for itself.
uint32_t NextCodepoint(const char* text, int32_t length, int32_t* i);

}  // namespace platform
