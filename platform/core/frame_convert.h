#pragma once
// A frame of palette indices converted to ARGB8888 words for presenting.
#include <cstdint>

namespace platform {

// The fixed palette as 0xAARRGGBB words, alpha opaque.
const uint32_t* PaletteArgb();
void ConvertFrameToArgb(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, uint32_t* out,
                        int32_t outPitchBytes);

// The two ways the frame conversion takes a row: each pixel through the
// table, or computed from the palette's layout many pixels a step. The
// second answers false, having written nothing, on a processor without the
// instructions it needs.
void ConvertRowByTable(const uint8_t* in, uint32_t* out, int32_t count);
bool ConvertRowByLayout(const uint8_t* in, uint32_t* out, int32_t count);

}  // namespace platform
