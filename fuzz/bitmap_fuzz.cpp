// A bitmap file of any contents through the loader the game uses for every
// picture: decode, map to the palette, copy into a new off-screen surface.
// It must either fail cleanly or give a surface of the bitmap's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "media/surface_table.h"
#include "platform/display.h"
#include "platform/gdi.h"

namespace {

platform::Display* TheDisplay() {
    static platform::Display* display = platform::CreateDisplay();
    if (display == nullptr) std::abort();
    return display;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuvo::fuzz::EnterScratchFolder();
    zuvo::fuzz::WriteFile("picture.bmp", data, size);

    platform::Bitmap* bitmap = platform::LoadBitmapMemory(data, size);
    platform::Surface* surface = zuvo::LoadBitmapSurface(TheDisplay(), "picture.bmp");
    if (bitmap == nullptr) {
        // The file path and the memory path decode the same bytes.
        if (surface != nullptr) std::abort();
        return 0;
    }
    const int32_t width = platform::BitmapWidth(bitmap);
    const int32_t height = platform::BitmapHeight(bitmap);
    if (width < 1 || height < 1) std::abort();
    if (surface != nullptr) {
        if (platform::SurfaceWidth(surface) != width || platform::SurfaceHeight(surface) != height) std::abort();
        // The copy holds the bitmap's own pixels: checked along the edges and
        // the diagonal, which a shifted or cut copy gets wrong, at a cost
        // that stays small for the largest pictures.
        platform::SurfaceLock lock;
        if (!platform::LockSurface(surface, &lock)) std::abort();
        auto check = [&](int32_t x, int32_t y) {
            if (lock.pixels[static_cast<size_t>(y) * static_cast<size_t>(lock.pitch) + static_cast<size_t>(x)] !=
                platform::BitmapPixel(bitmap, x, y))
                std::abort();
        };
        for (int32_t x = 0; x < width; ++x) {
            check(x, 0);
            check(x, height - 1);
        }
        for (int32_t y = 0; y < height; ++y) {
            check(0, y);
            check(width - 1, y);
            check(static_cast<int32_t>(static_cast<int64_t>(y) * width / height), y);
        }
        platform::UnlockSurface(surface);
        platform::ReleaseSurface(surface);
    }
    platform::DeleteBitmap(bitmap);
    return 0;
}
