#pragma once
// How a SoundFont 2 file is shown to the synth when only some presets play
// for some keys: a view of the file with its instrument tables cut to those
// presets (and the instruments and samples they name), of whose sample data
// only the byte ranges those keys reach are read. Pure: it reads the file
// through a ByteSource and knows nothing of the synth.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

// A preset (bank 128 is the drum kits) and the keys it may play.
struct PresetKeys {
    int32_t bank = 0;
    int32_t program = 0;
    std::bitset<128> keys;
};

// The bytes of a file.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual bool ReadAt(int64_t at, void* out, size_t n) const = 0;
    virtual int64_t Size() const = 0;  // negative when it cannot be told
};

// Bytes in memory as a file.
class MemorySource final : public ByteSource {
public:
    MemorySource(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
    bool ReadAt(int64_t at, void* out, size_t n) const override;
    int64_t Size() const override { return static_cast<int64_t>(size_); }

private:
    const uint8_t* bytes_;
    size_t size_;
};

// The chunks of a file that a view needs.
struct SoundfontLayout {
    int64_t fileSize = 0, riffEnd = 0;
    int64_t samplesBegin = 0, samplesEnd = 0;  // the smpl chunk's data
    int64_t hydraBegin = 0, hydraEnd = 0;      // the pdta list, header and padding included
    bool has24 = false;
    std::map<std::string, std::vector<uint8_t>> hydra;  // pdta's sub-chunks by name
};

// Whether file is laid out as a SoundFont 2 file with samples and a hydra
// that all lie inside it.
bool ReadSoundfontLayout(const ByteSource& file, SoundfontLayout* out);

// One piece of a view: bytes of the file or of memory.
struct ViewPiece {
    int64_t begin = 0, end = 0;  // in the view
    int64_t fileAt = -1;         // where it starts in the file; -1: from memory
    const uint8_t* bytes = nullptr;
};

// A file of its own made of pieces. Within the file's samples only the byte
// ranges listed are read (sorted and apart), unless partial is false. The
// pieces from memory point into header and hydra, so a view stays where it
// was made.
struct SoundfontView {
    SoundfontView() = default;
    SoundfontView(const SoundfontView&) = delete;
    SoundfontView& operator=(const SoundfontView&) = delete;

    std::vector<ViewPiece> pieces;
    int64_t size = 0;
    bool partial = false;
    int64_t samplesBegin = 0, samplesEnd = 0;  // the smpl chunk's data in the file
    std::vector<std::pair<int64_t, int64_t>> ranges;
    std::vector<uint8_t> header, hydra;  // pieces from memory
};

// Plans the view of file for uses into out (freshly made). A file this
// cannot plan for (24-bit or compressed samples, an odd layout) is shown
// whole: one piece, not partial.
void PlanSoundfontView(const ByteSource& file, const std::vector<PresetKeys>& uses, SoundfontView* out);

}  // namespace platform::sdl
