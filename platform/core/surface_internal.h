#pragma once
// The records behind the display's opaque handles, shared by the core and
// the backends.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform {

struct DeviceContext;

struct Display {
    bool cooperative = false;
    bool modeSet = false;
    Surface* primary = nullptr;  // not owned; cleared when the primary goes
};

struct Clipper {
    int32_t refs = 1;
    bool hasRect = false;
    Rect rect;
};

struct Surface {
    int32_t refs = 1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;  // a multiple of 4, so a 32-bit read at a row start stays inside
    std::vector<uint8_t> pixels;
    bool hasColorKey = false;
    uint8_t colorKey = 0;
    Clipper* clipper = nullptr;   // one reference held
    DeviceContext* dc = nullptr;  // the context held on it, if any
    bool locked = false;
    // The flipping chain: the primary points at its back buffer and the back
    // buffer at its primary (neither reference is counted).
    bool isPrimary = false;
    Surface* backBuffer = nullptr;
    Surface* frontOf = nullptr;
    Display* display = nullptr;
};

// A new surface filled with index 0; null for a size below 1 or above 16384.
Surface* NewSurface(int32_t width, int32_t height);
int32_t LiveSurfaces();

inline uint8_t* Row(Surface* s, int32_t y) {
    return s->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
}
inline const uint8_t* Row(const Surface* s, int32_t y) {
    return s->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
}

}  // namespace platform

namespace platform {
// Called when a surface goes while its context is still held: the context
// then draws nothing.
void DetachDeviceContext(DeviceContext* dc);
}  // namespace platform
