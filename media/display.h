#pragma once
// The exclusive 800 x 600 x 8 display: start, colour measuring, colour keys,
// presenting each frame, and release at shutdown.
#include <cstdint>

#include "media/device_record.h"
#include "platform/display.h"

namespace zuvo {

// The colours the program measures on a loaded surface.
constexpr platform::ColorRef kColorKeyMagenta = 0xFF00FF;
constexpr platform::ColorRef kColorWhite = 0xFFFFFF;

// Starts the display and loads the first bitmaps. False at the first step
// that fails; what was made by then stays for ReleaseDD.
bool StartDD(platform::Window* window);

// The pixel value GDI writes for colour on the surface; 0 for an empty
// surface, or when its device context or its lock cannot be had. The
// measured pixel is put back afterwards.
uint32_t MatchColor(platform::Surface* surface, platform::ColorRef colour);

// Gives every loaded surface the source colour key of magenta, as measured on
// slot 0. Always true.
bool SetColorKeys();

// Shows the back buffer (nothing before the display is ready). Always true.
bool Present(platform::Window* window);

// Deletes the GDI objects and releases every surface and display object.
// Always true.
bool ReleaseDD();

}  // namespace zuvo
