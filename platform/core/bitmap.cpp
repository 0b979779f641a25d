// Bitmap files decoded by SDL and mapped to the fixed palette by nearest
// colour (SDL's own blit into 8 bits uses a coarse table and disagrees).
#include <SDL.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/gdi_internal.h"
#include "platform/files.h"
#include "platform/gdi.h"

namespace platform {

struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> indices;  // width * height, top row first
};

namespace {

Bitmap* FromSurface(SDL_Surface* loaded) {
    if (loaded == nullptr) return nullptr;
    if (loaded->w < 1 || loaded->h < 1) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    auto* bitmap = new Bitmap;
    bitmap->width = loaded->w;
    bitmap->height = loaded->h;
    bitmap->indices.resize(static_cast<size_t>(loaded->w) * static_cast<size_t>(loaded->h));

    const SDL_PixelFormat* f = loaded->format;
    if (f->BitsPerPixel == 8 && f->palette != nullptr) {
        std::array<uint8_t, 256> remap{};
        for (int32_t i = 0; i < 256; ++i) {
            const SDL_Color c = i < f->palette->ncolors ? f->palette->colors[i] : SDL_Color{0, 0, 0, 255};
            remap[static_cast<size_t>(i)] = NearestPaletteIndex(MakeRgb(c.r, c.g, c.b));
        }
        // A file written with the game's own palette keeps its indices: its rows are copied.
        bool same = true;
        for (int32_t i = 0; i < 256; ++i) same = same && remap[static_cast<size_t>(i)] == i;
        SDL_LockSurface(loaded);
        for (int32_t y = 0; y < loaded->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(loaded->pixels) + static_cast<size_t>(y) * loaded->pitch;
            uint8_t* out = bitmap->indices.data() + static_cast<size_t>(y) * loaded->w;
            if (same) {
                std::memcpy(out, row, static_cast<size_t>(loaded->w));
            } else {
                for (int32_t x = 0; x < loaded->w; ++x) out[x] = remap[row[x]];
            }
        }
        SDL_UnlockSurface(loaded);
        SDL_FreeSurface(loaded);
        return bitmap;
    }

    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr) {
        delete bitmap;
        return nullptr;
    }
    // The colours met so far, each in the slot its hash picks (a later colour
    // may take the slot over); pictures hold few colours, mostly in runs.
    constexpr size_t kSlots = 4096;
    std::vector<uint32_t> seenColour(kSlots, 0xFFFFFFFFu);  // no 0x00RRGGBB colour is this
    std::vector<uint8_t> seenIndex(kSlots, 0);
    SDL_LockSurface(rgb);
    for (int32_t y = 0; y < rgb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                            static_cast<size_t>(y) * rgb->pitch);
        uint8_t* out = bitmap->indices.data() + static_cast<size_t>(y) * rgb->w;
        for (int32_t x = 0; x < rgb->w; ++x) {
            const uint32_t p = row[x] & 0xFFFFFF;  // 0x00RRGGBB
            const size_t slot = ((p * 0x9E3779B1u) >> 20) % kSlots;
            if (seenColour[slot] != p) {
                seenColour[slot] = p;
                seenIndex[slot] = NearestPaletteIndex(
                    MakeRgb(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)));
            }
            out[x] = seenIndex[slot];
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return bitmap;
}

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Sizes beyond any surface are refused before the decoder allocates for them.
// The area is bounded too: a run-length file of a few bytes can claim a
// picture of 16384 x 16384, and decoding that costs seconds and gigabytes.
constexpr int64_t kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t{1} << 22;  // seven times the game's largest picture

// The largest file such a picture can come in: no layout takes more than 4
// bytes a pixel (rows padded to 4 bytes, one pixel a row included), plus the
// headers and a full palette with room to spare.
constexpr size_t kMaxFileBytes = static_cast<size_t>(kMaxPixels) * 4 + 65536;

bool PlausibleSize(const uint8_t* data, size_t size) {
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t headerSize = Le32(data + 14);
    int64_t w = 0, h = 0;
    if (headerSize == 12) {
        w = data[18] | (data[19] << 8);
        h = data[20] | (data[21] << 8);
    } else {
        w = static_cast<int32_t>(Le32(data + 18));
        h = static_cast<int32_t>(Le32(data + 22));
    }
    if (h < 0) h = -h;
    return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

}  // namespace

Bitmap* LoadBitmapMemory(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0 || size > 0x7FFFFFFF || !PlausibleSize(data, size)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return nullptr;
    return FromSurface(SDL_LoadBMP_RW(rw, 1));
}

Bitmap* LoadBitmapFile(const char* path) {
    if (path == nullptr) return nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, kMaxFileBytes, &bytes)) return nullptr;
    return LoadBitmapMemory(bytes.data(), bytes.size());
}

int32_t BitmapWidth(const Bitmap* bitmap) { return bitmap == nullptr ? 0 : bitmap->width; }
int32_t BitmapHeight(const Bitmap* bitmap) { return bitmap == nullptr ? 0 : bitmap->height; }

uint8_t BitmapPixel(const Bitmap* bitmap, int32_t x, int32_t y) {
    if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return 0;
    return bitmap->indices[static_cast<size_t>(y) * static_cast<size_t>(bitmap->width) + static_cast<size_t>(x)];
}

const uint8_t* BitmapRow(const Bitmap* bitmap, int32_t y) {
    return bitmap->indices.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap->width);
}

void DeleteBitmap(Bitmap* bitmap) { delete bitmap; }

}  // namespace platform
