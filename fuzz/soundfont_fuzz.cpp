// A soundfont of any contents through the planning of the view the synth is
// shown of it, for a few sets of presets and keys: the view is made of
// pieces that follow each other and lie inside the file or its own memory,
// the sample ranges it reads lie inside the file's samples, sorted and
// apart, and a view whose instrument tables were cut is itself a soundfont
// that plans to the same ranges and the same tables.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sdl/soundfont_plan.h"

namespace {

using platform::sdl::MemorySource;
using platform::sdl::PresetKeys;
using platform::sdl::SoundfontLayout;
using platform::sdl::SoundfontView;

// A check that names itself when it fails.
#define REQUIRE(holds)                                                  \
    do {                                                                \
        if (!(holds)) {                                                 \
            std::fprintf(stderr, "soundfont view: %s fails\n", #holds); \
            std::abort();                                               \
        }                                                               \
    } while (false)

PresetKeys Use(int32_t bank, int32_t program, int32_t lo, int32_t hi) {
    PresetKeys use;
    use.bank = bank;
    use.program = program;
    for (int32_t k = lo; k <= hi; ++k) use.keys.set(static_cast<size_t>(k));
    return use;
}

// The view's bytes as the synth reads them; of the samples only the ranges.
std::vector<uint8_t> ViewBytes(const uint8_t* data, const SoundfontView& view) {
    std::vector<uint8_t> bytes(static_cast<size_t>(view.size), 0);
    for (const auto& piece : view.pieces) {
        uint8_t* out = bytes.data() + piece.begin;
        if (piece.fileAt < 0) {
            std::copy(piece.bytes, piece.bytes + (piece.end - piece.begin), out);
            continue;
        }
        for (int64_t at = piece.fileAt; at < piece.fileAt + (piece.end - piece.begin); ++at) {
            bool read = !view.partial || at < view.samplesBegin || at >= view.samplesEnd;
            for (const auto& [first, last] : view.ranges) read = read || (at >= first && at < last);
            if (read) out[at - piece.fileAt] = data[at];
        }
    }
    return bytes;
}

// Whether [p, p + n) lies inside buffer.
bool Inside(const uint8_t* p, int64_t n, const std::vector<uint8_t>& buffer) {
    return p >= buffer.data() && n >= 0 && p + n <= buffer.data() + buffer.size();
}

void Check(const uint8_t* data, size_t size, const std::vector<PresetKeys>& uses) {
    const MemorySource file(data, size);
    SoundfontView view;
    PlanSoundfontView(file, uses, &view);
    const auto fileSize = static_cast<int64_t>(size);
    int64_t at = 0;
    for (const auto& piece : view.pieces) {
        REQUIRE(piece.begin == at && piece.end >= piece.begin);
        const int64_t n = piece.end - piece.begin;
        if (piece.fileAt >= 0) REQUIRE(piece.fileAt + n <= fileSize);
        else REQUIRE(Inside(piece.bytes, n, view.header) || Inside(piece.bytes, n, view.hydra));
        at = piece.end;
    }
    REQUIRE(at == view.size && view.size <= fileSize + static_cast<int64_t>(view.hydra.size()));
    if (!view.partial) {
        REQUIRE(view.pieces.size() == 1);
        return;
    }
    REQUIRE(0 <= view.samplesBegin && view.samplesBegin <= view.samplesEnd && view.samplesEnd <= fileSize);
    int64_t last = view.samplesBegin - 1;
    for (const auto& [first, end] : view.ranges) {
        REQUIRE(first > last && first < end && end <= view.samplesEnd);
        REQUIRE((first - view.samplesBegin) % 2 == 0 && (end - view.samplesBegin) % 2 == 0);
        last = end;
    }
    if (view.pieces.size() == 1) return;  // the tables shown as they are

    const std::vector<uint8_t> cut = ViewBytes(data, view);
    const MemorySource cutFile(cut.data(), cut.size());
    SoundfontLayout layout;
    REQUIRE(platform::sdl::ReadSoundfontLayout(cutFile, &layout));
    SoundfontView again;
    PlanSoundfontView(cutFile, uses, &again);
    REQUIRE(again.partial && again.pieces.size() == view.pieces.size());
    REQUIRE(again.ranges == view.ranges && again.hydra == view.hydra && again.size == view.size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Melodic presets, a drum kit, and numbers the file may lack, so that
    // the synth's stand-ins are chosen.
    static const std::vector<PresetKeys> uses = {Use(0, 0, 0, 127), Use(128, 0, 35, 81), Use(0, 1, 60, 72),
                                                 Use(8, 5, 0, 127), Use(128, 16, 36, 36)};
    Check(data, size, uses);
    Check(data, size, {uses[0]});
    Check(data, size, {uses[1], uses[2]});
    Check(data, size, {});
    return 0;
}
