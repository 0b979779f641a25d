#include "core/frame_convert.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/cpu_features.h"
#include "core/palette_layout.h"
#include "platform/display.h"

#if defined(ZUVO_AVX2_LOOPS)
#include <immintrin.h>
#endif

namespace platform {

const uint32_t* PaletteArgb() {
    static const std::array<uint32_t, kPaletteSize> table = [] {
        std::array<uint32_t, kPaletteSize> t{};
        const PaletteEntry* p = FixedPalette();
        for (int32_t i = 0; i < kPaletteSize; ++i) {
            t[static_cast<size_t>(i)] = 0xFF000000u | (uint32_t{p[i].r} << 16) | (uint32_t{p[i].g} << 8) |
                                        uint32_t{p[i].b};
        }
        return t;
    }();
    return table.data();
}

void ConvertRowByTable(const uint8_t* __restrict in, uint32_t* __restrict out, int32_t count) {
    const uint32_t* __restrict argb = PaletteArgb();
    for (int32_t x = 0; x < count; ++x) out[x] = argb[in[x]];
}

#if defined(ZUVO_AVX2_LOOPS)
namespace {

namespace layout = palette_layout;

// A table lookup costs a load a pixel, which is what bounds the conversion.
// Computed from the layout instead, 32 pixels go through byte shuffles
// (sixteen-entry lookups by each byte's low four bits) and compares at once:
//   red   = i / side^2, first guessed from i's high four bits; the guess is
//           at most one short, since sixteen indices never span two reds;
//   green = (i - red * side^2) / side, guessed the same way from that rest's
//           bits above its low two (four values never span two greens);
//   blue  = the rest less green * side;
//   grey  = its first level + (i - its first index) * 8, modulo 256;
//   extra = a lookup by i - 240, their slots being the table's last.
// Every pixel computes all three and keeps the one its range asks for.
// Bytes compare signed, so an index is compared with its top bit flipped.
constexpr int32_t kSide = layout::kCubeSide;
constexpr int32_t kSideSquared = kSide * kSide;
static_assert(kSideSquared >= 16 && kSide >= 4 && kSide <= 16, "the guesses above are at most one short");
static_assert(layout::kGreyLevelStep == 8, "the ramp is computed with a shift by three");
static_assert(layout::kExtrasFirstIndex >= kPaletteSize - 16, "the extras fit in one sixteen-entry table");

using Table16 = std::array<uint8_t, 16>;

constexpr uint8_t Flipped(int32_t v) { return static_cast<uint8_t>((v ^ 0x80) & 0xFF); }

template <typename F>
constexpr Table16 Make(F f) {
    Table16 t{};
    for (int32_t k = 0; k < 16; ++k) t[static_cast<size_t>(k)] = static_cast<uint8_t>(f(k) & 0xFF);
    return t;
}

// By i's high four bits h: the red guess, and the last index of its level
// (flipped; 255 where the guess is the last level there can be).
constexpr Table16 kRedGuess = Make([](int32_t h) { return 16 * h / kSideSquared; });
constexpr Table16 kRedLastIndex = Make(
    [](int32_t h) { return Flipped(std::min(kSideSquared * (16 * h / kSideSquared + 1), 256) - 1); });
constexpr Table16 kTimesSideSquared = Make([](int32_t k) { return k * kSideSquared; });
// By the rest's bits above its low two, q: the green guess and its level's
// last rest (the rest is under 128, so it compares as it stands).
constexpr Table16 kGreenGuess = Make([](int32_t q) { return 4 * q / kSide; });
constexpr Table16 kGreenLastRest = Make([](int32_t q) { return kSide * (4 * q / kSide + 1) - 1; });
constexpr Table16 kTimesSide = Make([](int32_t k) { return k * kSide; });
constexpr Table16 kLevel = Make([](int32_t k) { return k < kSide ? k * layout::kCubeLevelStep : 0; });
constexpr int32_t kExtraSlot0 = layout::kExtrasFirstIndex - (kPaletteSize - 16);
template <uint8_t (*kChannel)(ColorRef)>
constexpr Table16 kExtra = Make([](int32_t k) {
    const int32_t e = k - kExtraSlot0;
    return e >= 0 ? kChannel(layout::kExtras[static_cast<size_t>(e)]) : 0;
});
// The grey level is 8 i + this, modulo 256.
constexpr int32_t kGreyOffset = layout::kGreyFirstLevel - layout::kGreyFirstIndex * layout::kGreyLevelStep;

struct Shuffles {
    __m256i redGuess, redLastIndex, timesSideSquared, greenGuess, greenLastRest, timesSide, level;
    __m256i extraRed, extraGreen, extraBlue;
};

__attribute__((target("avx2"))) inline __m256i Broadcast(const Table16& t) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

__attribute__((target("avx2"))) inline __m256i Look(const __m256i& table, __m256i index) {
    return _mm256_shuffle_epi8(table, index);
}

// Each byte shifted right by n (the word shift lets the next byte's low
// bits in; the mask takes them out).
template <int kN>
__attribute__((target("avx2"))) inline __m256i ShiftBytesRight(__m256i v) {
    return _mm256_and_si256(_mm256_srli_epi16(v, kN), _mm256_set1_epi8(static_cast<char>(0xFF >> kN)));
}

// One channel: the cube's level, the grey or the extra, by the index's range.
__attribute__((target("avx2"))) inline __m256i Channel(const __m256i& level, __m256i cube, const __m256i& extras,
                                                       __m256i extra, __m256i grey, __m256i inCube, __m256i inRamp) {
    return _mm256_blendv_epi8(_mm256_blendv_epi8(Look(extras, extra), grey, inRamp), Look(level, cube), inCube);
}

__attribute__((target("avx2"))) inline void Convert32(const Shuffles& s, const uint8_t* in, uint32_t* out) {
    // Dwords in the order the two rounds of unpacking below put back in
    // place: each 128-bit lane unpacks on its own.
    const __m256i i = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)),
                                                  _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
    const __m256i flipped = _mm256_xor_si256(i, _mm256_set1_epi8(static_cast<char>(0x80)));

    const __m256i high = ShiftBytesRight<4>(i);
    const __m256i red = _mm256_sub_epi8(Look(s.redGuess, high), _mm256_cmpgt_epi8(flipped, Look(s.redLastIndex, high)));
    const __m256i rest = _mm256_sub_epi8(i, Look(s.timesSideSquared, red));
    const __m256i restHigh = ShiftBytesRight<2>(rest);
    const __m256i green = _mm256_sub_epi8(Look(s.greenGuess, restHigh),
                                          _mm256_cmpgt_epi8(rest, Look(s.greenLastRest, restHigh)));
    const __m256i blue = _mm256_sub_epi8(rest, Look(s.timesSide, green));

    const __m256i grey = _mm256_add_epi8(
        _mm256_and_si256(_mm256_slli_epi16(i, 3), _mm256_set1_epi8(static_cast<char>(0xF8))),
        _mm256_set1_epi8(static_cast<char>(kGreyOffset & 0xFF)));
    const __m256i extra = _mm256_sub_epi8(i, _mm256_set1_epi8(static_cast<char>(kPaletteSize - 16)));

    const __m256i inCube = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(Flipped(layout::kGreyFirstIndex))),
                                             flipped);
    const __m256i inRamp = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(Flipped(layout::kExtrasFirstIndex))),
                                             flipped);
    const __m256i r = Channel(s.level, red, s.extraRed, extra, grey, inCube, inRamp);
    const __m256i g = Channel(s.level, green, s.extraGreen, extra, grey, inCube, inRamp);
    const __m256i b = Channel(s.level, blue, s.extraBlue, extra, grey, inCube, inRamp);

    const __m256i opaque = _mm256_set1_epi8(static_cast<char>(0xFF));
    const __m256i bgLow = _mm256_unpacklo_epi8(b, g), bgHigh = _mm256_unpackhi_epi8(b, g);
    const __m256i raLow = _mm256_unpacklo_epi8(r, opaque), raHigh = _mm256_unpackhi_epi8(r, opaque);
    auto* o = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(o, _mm256_unpacklo_epi16(bgLow, raLow));
    _mm256_storeu_si256(o + 1, _mm256_unpackhi_epi16(bgLow, raLow));
    _mm256_storeu_si256(o + 2, _mm256_unpacklo_epi16(bgHigh, raHigh));
    _mm256_storeu_si256(o + 3, _mm256_unpackhi_epi16(bgHigh, raHigh));
}

__attribute__((target("avx2"))) void ConvertRowAvx2(const uint8_t* __restrict in, uint32_t* __restrict out,
                                                    int32_t count) {
    const Shuffles s = {Broadcast(kRedGuess),     Broadcast(kRedLastIndex),  Broadcast(kTimesSideSquared),
                        Broadcast(kGreenGuess),   Broadcast(kGreenLastRest), Broadcast(kTimesSide),
                        Broadcast(kLevel),        Broadcast(kExtra<RedOf>),  Broadcast(kExtra<GreenOf>),
                        Broadcast(kExtra<BlueOf>)};
    int32_t x = 0;
    for (; x + 32 <= count; x += 32) Convert32(s, in + x, out + x);
    if (x == count) return;
    // The last block again, ending at the row's end: it writes the same
    // words over those already done.
    if (count >= 32) {
        Convert32(s, in + count - 32, out + count - 32);
    } else {
        ConvertRowByTable(in, out, count);
    }
}

}  // namespace
#endif

bool ConvertRowByLayout([[maybe_unused]] const uint8_t* in, [[maybe_unused]] uint32_t* out,
                        [[maybe_unused]] int32_t count) {
#if defined(ZUVO_AVX2_LOOPS)
    if (CpuHasAvx2()) {
        ConvertRowAvx2(in, out, count);
        return true;
    }
#endif
    return false;
}

void ConvertFrameToArgb(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, uint32_t* out,
                        int32_t outPitchBytes) {
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        auto* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                                static_cast<size_t>(y) * static_cast<size_t>(outPitchBytes));
        if (!ConvertRowByLayout(src, dst, width)) ConvertRowByTable(src, dst, width);
    }
}

}  // namespace platform
