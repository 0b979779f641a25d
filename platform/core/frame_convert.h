#pragma once
// A frame of palette indices converted to ARGB8888 words for presenting.
#include <cstdint>

namespace platform {

// The fixed palette as 0xAARRGGBB words, alpha opaque.
const uint32_t* PaletteArgb();
void ConvertFrameToArgb(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, uint32_t* out,
                        int32_t outPitchBytes);

}  // namespace platform
