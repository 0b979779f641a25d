// Surfaces, clippers, colour keys, blits, fills and the lock.
#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#endif

#include "core/cpu_features.h"
#include "core/surface_internal.h"
#include "platform/fault_switches.h"

namespace platform {
namespace {

int32_t gLiveSurfaces = 0;
constexpr int32_t kMaxSide = 16384;

Rect Whole(const Surface* s) { return {0, 0, s->width, s->height}; }
bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The part of destination d that may be drawn: cut to the clipper when the
// surface has one; without one, d must lie inside the surface.
bool VisiblePart(const Surface* dest, const Rect& d, Rect* visible) {
    const Rect bounds = Whole(dest);
    if (dest->clipper != nullptr && dest->clipper->hasRect) {
        *visible = Intersect(Intersect(d, dest->clipper->rect), bounds);
        return true;
    }
    if (!Inside(d, bounds)) return false;
    *visible = d;
    return true;
}

bool Busy(const Surface* s) { return s->dc != nullptr || s->locked; }

}  // namespace

Surface* NewSurface(int32_t width, int32_t height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto* s = new Surface;
    s->width = width;
    s->height = height;
    s->pitch = (width + 3) & ~3;
    s->pixels.assign(static_cast<size_t>(s->pitch) * static_cast<size_t>(height), 0);
    ++gLiveSurfaces;
    return s;
}

int32_t LiveSurfaces() { return gLiveSurfaces; }

Surface* CreateOffscreenSurface(Display* display, int32_t width, int32_t height) {
    if (display == nullptr || faults::ShouldFail(faults::Failure::kOffscreenSurface)) return nullptr;
    Surface* s = NewSurface(width, height);
    if (s != nullptr) s->display = display;
    return s;
}

void ReleaseSurface(Surface* s) {
    if (s == nullptr || --s->refs > 0) return;
    if (s->dc != nullptr) DetachDeviceContext(s->dc);
    ReleaseClipper(s->clipper);
    if (s->isPrimary) {
        if (s->display != nullptr && s->display->primary == s) s->display->primary = nullptr;
        if (s->backBuffer != nullptr) {
            s->backBuffer->frontOf = nullptr;
            ReleaseSurface(s->backBuffer);
        }
    }
    if (s->frontOf != nullptr) s->frontOf->backBuffer = nullptr;
    --gLiveSurfaces;
    delete s;
}

int32_t SurfaceWidth(const Surface* s) { return s == nullptr ? 0 : s->width; }
int32_t SurfaceHeight(const Surface* s) { return s == nullptr ? 0 : s->height; }

Clipper* CreateClipper(Display* display) {
    if (display == nullptr || faults::ShouldFail(faults::Failure::kClipper)) return nullptr;
    return new Clipper;
}

bool SetClipRect(Clipper* clipper, const Rect& rect) {
    if (clipper == nullptr || Empty(rect)) return false;
    clipper->rect = rect;
    clipper->hasRect = true;
    return true;
}

bool SetClipper(Surface* surface, Clipper* clipper) {
    if (surface == nullptr) return false;
    if (clipper != nullptr) ++clipper->refs;
    ReleaseClipper(surface->clipper);
    surface->clipper = clipper;
    return true;
}

void ReleaseClipper(Clipper* clipper) {
    if (clipper != nullptr && --clipper->refs == 0) delete clipper;
}

bool SetColorKey(Surface* surface, uint32_t pixelValue) {
    if (surface == nullptr) return false;
    surface->hasColorKey = true;
    surface->colorKey = static_cast<uint8_t>(pixelValue & 0xFF);
    return true;
}

bool ClearColorKey(Surface* surface) {
    if (surface == nullptr) return false;
    surface->hasColorKey = false;
    return true;
}

namespace {

// Row copies of the blits. Source and destination never overlap (a blit
// within one surface reads from a copy). The mirrored ones read their source
// backwards from in[0]. Blocks of 16 bytes (32 where the processor has AVX2)
// go at once; a row's last block overlaps the one before it rather than
// leaving a tail, which is harmless as writing a block twice gives the same
// pixels.
#if defined(__SSE2__)
// 16 keyed pixels p onto out: a block with no key pixel is stored whole and a
// block of key pixels only is left alone, as pictures are mostly one or the
// other.
inline void PutKeyed16(uint8_t* out, __m128i p, __m128i keys) {
    const __m128i isKey = _mm_cmpeq_epi8(p, keys);
    const int mask = _mm_movemask_epi8(isKey);
    if (mask == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), p);
    } else if (mask != 0xFFFF) {
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        const __m128i mixed = _mm_or_si128(_mm_and_si128(isKey, old), _mm_andnot_si128(isKey, p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), mixed);
    }
}

inline __m128i Load16(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// The 16 bytes at p in reverse order.
inline __m128i Reversed16(const uint8_t* p) {
    const __m128i v = _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_shufflelo_epi16(Load16(p), 0x1B), 0x1B), 0x4E);
    return _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
}

// The 16 source pixels for out[i..i+15]: forward from in[i], or backward
// from in[-i].
template <bool kMirror>
inline __m128i Block16(const uint8_t* in, int32_t i) {
    if constexpr (kMirror) {
        return Reversed16(in - i - 15);
    } else {
        return Load16(in + i);
    }
}

template <bool kKeyed>
inline void Put16(uint8_t* out, __m128i p, [[maybe_unused]] __m128i keys) {
    if constexpr (kKeyed) {
        PutKeyed16(out, p, keys);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), p);
    }
}
#endif

#if defined(ZUVO_AVX2_LOOPS)
__attribute__((target("avx2"))) inline __m256i Load32(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline void PutKeyed32(uint8_t* out, __m256i p, __m256i keys) {
    const __m256i isKey = _mm256_cmpeq_epi8(p, keys);
    const uint32_t mask = static_cast<uint32_t>(_mm256_movemask_epi8(isKey));
    if (mask == 0) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), p);
    } else if (mask != 0xFFFFFFFFu) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_blendv_epi8(p, Load32(out), isKey));
    }
}

// The 32 bytes at p in reverse order.
__attribute__((target("avx2"))) inline __m256i Reversed32(const uint8_t* p) {
    const __m256i backwards = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11,
                                               10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(Load32(p), backwards), 0x4E);
}

// The 32 source pixels for out[i..i+31]: forward from in[i], or backward
// from in[-i].
template <bool kMirror>
__attribute__((target("avx2"))) inline __m256i Block32(const uint8_t* in, int32_t i) {
    if constexpr (kMirror) {
        return Reversed32(in - i - 31);
    } else {
        return Load32(in + i);
    }
}

template <bool kKeyed>
__attribute__((target("avx2"))) inline void Put32(uint8_t* out, __m256i p, [[maybe_unused]] __m256i keys) {
    if constexpr (kKeyed) {
        PutKeyed32(out, p, keys);
    } else {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), p);
    }
}

// Rows of 32 pixels or more.
template <bool kMirror, bool kKeyed>
__attribute__((target("avx2"))) void CopyRowAvx2(uint8_t* __restrict out, const uint8_t* __restrict in, int32_t count,
                                                 uint8_t key) {
    const __m256i keys = _mm256_set1_epi8(static_cast<char>(key));
    for (int32_t i = 0; i + 32 <= count; i += 32) Put32<kKeyed>(out + i, Block32<kMirror>(in, i), keys);
    if (count % 32 != 0) Put32<kKeyed>(out + count - 32, Block32<kMirror>(in, count - 32), keys);
}
#endif

// out[i] takes in[i], or in[-i] when mirrored; a keyed copy leaves out the
// key pixels.
template <bool kMirror, bool kKeyed>
void CopyRow(uint8_t* __restrict out, const uint8_t* __restrict in, int32_t count, uint8_t key) {
    if constexpr (!kMirror && !kKeyed) {
        std::memcpy(out, in, static_cast<size_t>(count));
        return;
    }
#if defined(ZUVO_AVX2_LOOPS)
    if (count >= 32 && CpuHasAvx2()) {
        CopyRowAvx2<kMirror, kKeyed>(out, in, count, key);
        return;
    }
#endif
#if defined(__SSE2__)
    if (count >= 16) {
        const __m128i keys = _mm_set1_epi8(static_cast<char>(key));
        int32_t i = 0;
        for (; i + 16 <= count; i += 16) Put16<kKeyed>(out + i, Block16<kMirror>(in, i), keys);
        if (i < count) Put16<kKeyed>(out + count - 16, Block16<kMirror>(in, count - 16), keys);
        return;
    }
#endif
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t p = kMirror ? in[-i] : in[i];
        if (!kKeyed || p != key) out[i] = p;
    }
}

}  // namespace

bool Blit(Surface* dest, const Rect* destRect, Surface* src, const Rect* srcRect, uint32_t flags) {
    if (dest == nullptr || src == nullptr || Busy(dest) || Busy(src)) return false;
    const Rect d = destRect != nullptr ? *destRect : Whole(dest);
    const Rect s = srcRect != nullptr ? *srcRect : Whole(src);
    if (Empty(d) || Empty(s) || !Inside(s, Whole(src))) return false;
    Rect v;
    if (!VisiblePart(dest, d, &v)) return false;
    if (Empty(v)) return true;  // wholly clipped away

    // The destination may span more than 32 bits can count: its extents, and
    // every offset into it, are taken in 64 bits.
    const int64_t sw = s.right - s.left, sh = s.bottom - s.top;
    const int64_t dw = int64_t{d.right} - d.left, dh = int64_t{d.bottom} - d.top;
    const bool mirror = (flags & kBlitMirrorLeftRight) != 0;
    const bool keyed = (flags & kBlitKeySource) != 0 && src->hasColorKey;
    const uint8_t key = src->colorKey;

    // A blit within one surface reads from a copy of its source rows.
    std::unique_ptr<uint8_t[]> copy;
    const uint8_t* srcBase = src->pixels.data();
    if (src == dest) {
        copy.reset(new uint8_t[src->pixels.size()]);
        std::memcpy(copy.get(), src->pixels.data(), src->pixels.size());
        srcBase = copy.get();
    }
    const size_t srcPitch = static_cast<size_t>(src->pitch);
    const int32_t count = v.right - v.left;
    // Offset into the cut of the first visible column: v lies inside d.
    const int64_t first = int64_t{v.left} - d.left;

    for (int32_t y = v.top; y < v.bottom; ++y) {
        const int64_t down = int64_t{y} - d.top;
        const int64_t sy = s.top + (sh == dh ? down : down * sh / dh);
        const uint8_t* srow = srcBase + static_cast<size_t>(sy) * srcPitch;
        uint8_t* out = Row(dest, y) + v.left;
        if (sw == dw) {
            // One source pixel a destination pixel across (rows may still be
            // stretched): whole-row copies.
            if (!mirror) {
                const uint8_t* in = srow + s.left + first;
                keyed ? CopyRow<false, true>(out, in, count, key) : CopyRow<false, false>(out, in, count, key);
            } else {
                const uint8_t* in = srow + (s.right - 1 - first);
                keyed ? CopyRow<true, true>(out, in, count, key) : CopyRow<true, false>(out, in, count, key);
            }
            continue;
        }
        // Column i takes source offset (first + i) * sw / dw, stepped without a division a pixel.
        int64_t offset = (first * sw) / dw, rest = (first * sw) % dw;
        const int64_t step = sw / dw, stepRest = sw % dw;
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t p = srow[mirror ? s.right - 1 - offset : s.left + offset];
            if (!(keyed && p == key)) out[i] = p;
            offset += step;
            rest += stepRest;
            if (rest >= dw) {
                rest -= dw;
                ++offset;
            }
        }
    }
    return true;
}

bool FillRect(Surface* dest, const Rect* destRect, uint32_t pixelValue) {
    if (dest == nullptr || Busy(dest)) return false;
    const Rect d = destRect != nullptr ? *destRect : Whole(dest);
    if (Empty(d)) return false;
    Rect v;
    if (!VisiblePart(dest, d, &v)) return false;
    if (Empty(v)) return true;
    const uint8_t p = static_cast<uint8_t>(pixelValue & 0xFF);
    for (int32_t y = v.top; y < v.bottom; ++y)
        std::memset(Row(dest, y) + v.left, p, static_cast<size_t>(v.right - v.left));
    return true;
}

bool LockSurface(Surface* surface, SurfaceLock* out) {
    if (surface == nullptr || out == nullptr || Busy(surface) || faults::ShouldFail(faults::Failure::kLock)) {
        return false;
    }
    surface->locked = true;
    out->pixels = surface->pixels.data();
    out->pitch = surface->pitch;
    out->width = surface->width;
    out->height = surface->height;
    out->bitsPerPixel = 8;
    return true;
}

bool UnlockSurface(Surface* surface) {
    if (surface == nullptr || !surface->locked) return false;
    surface->locked = false;
    return true;
}

}  // namespace platform
