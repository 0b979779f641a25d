/*
 * Works out how little of a soundfont a synth needs for the presets and keys in use, and describes
 * a view of the file to match. PlanSoundfontView reads the chunk layout, resolves each use to a
 * preset, and follows preset zones to instrument zones to sample headers, gathering the byte
 * ranges of sample data on the way. It then tries to cut the preset tables down to the presets
 * found and to join them to the untouched sample data as pieces. Where a step meets something it
 * cannot follow, the plan falls back to a larger view, at worst the whole file.
 */
#include "sdl/soundfont_plan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::sdl {
namespace {

// Sample points read on either side of a played sample's data and loop: the
// synth's interpolation looks a few points past the ends, and a voice may
// run a little past its sample's end within a block.
constexpr int64_t kMarginPoints = 1024;
// The limit holds for each sub-chunk of the hydra, not for their sum.
constexpr uint32_t kMaxHydraBytes = 64u << 20;

// Each byte is widened before its shift, so a top byte of 0x80 or more does not run into the sign
// bit of an int. Reading by bytes also works at odd addresses.
uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
using Layout = SoundfontLayout;

}  // namespace

bool MemorySource::ReadAt(int64_t at, void* out, size_t n) const {
    // The order matters: once at is known to be no larger than size_, the subtraction cannot wrap.
    // Reading 0 bytes exactly at the end succeeds.
    if (at < 0 || static_cast<uint64_t>(at) > size_ || n > size_ - static_cast<size_t>(at)) return false;
    // memcpy must not be given a null pointer even for 0 bytes, so an empty read skips it.
    if (n > 0) std::memcpy(out, bytes_ + at, n);
    return true;
}

// Walks the top-level chunks and, inside the sdta and pdta lists, their sub-chunks. Only the
// position of the samples is noted, while the hydra's tables are copied into memory. A false
// return can leave out partly filled.
bool ReadSoundfontLayout(const ByteSource& file, Layout* out) {
    uint8_t head[12];
    if (!file.ReadAt(0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0)
        return false;
    // The RIFF size leaves out the 8 bytes of tag and size before it. A file shorter than it
    // claims is refused below.
    const int64_t riffEnd = 8 + int64_t{Le32(head + 4)};
    const int64_t fileSize = file.Size();
    if (fileSize < 0) return false;
    out->fileSize = fileSize;
    out->riffEnd = riffEnd;
    if (riffEnd > out->fileSize) return false;
    bool samples = false, hydra = false;
    for (int64_t at = 12; at + 12 <= riffEnd;) {
        uint8_t chunk[12];
        if (!file.ReadAt(at, chunk, 12)) return false;
        // Sizes are held in 64 bits, so a 32-bit size added to a position cannot overflow.
        const int64_t size = Le32(chunk + 4), end = at + 8 + size;
        if (std::memcmp(chunk, "LIST", 4) == 0) {
            const bool isSdta = std::memcmp(chunk + 8, "sdta", 4) == 0;
            const bool isPdta = std::memcmp(chunk + 8, "pdta", 4) == 0;
            if (isPdta) {
                if (hydra) return false;  // a second one
                out->hydraBegin = at;
                // An odd-sized chunk is followed by a pad byte, which belongs to the span being
                // replaced, unless the RIFF ends before it.
                out->hydraEnd = std::min(riffEnd, end + (size & 1));
            }
            for (int64_t sub = at + 12; (isSdta || isPdta) && sub + 8 <= end;) {
                uint8_t h[8];
                if (!file.ReadAt(sub, h, 8)) return false;
                const int64_t subSize = Le32(h + 4);
                // Its size is believed only as far as the file goes.
                if (sub + 8 + subSize > end || sub + 8 + subSize > out->fileSize) return false;
                const std::string name(reinterpret_cast<const char*>(h), 4);
                if (isSdta && name == "smpl") {
                    out->samplesBegin = sub + 8;
                    out->samplesEnd = sub + 8 + subSize;
                    samples = true;
                } else if (isSdta && name == "sm24") {
                    out->has24 = true;
                } else if (isPdta) {
                    // Tested before the resize, so a larger size field never turns into an
                    // allocation.
                    if (subSize > kMaxHydraBytes) return false;
                    std::vector<uint8_t>& bytes = out->hydra[name];
                    bytes.resize(static_cast<size_t>(subSize));
                    if (subSize > 0 && !file.ReadAt(sub + 8, bytes.data(), bytes.size())) return false;
                    // One pdta sub-chunk is enough here. PlanSoundfontView checks that the tables
                    // it needs are all present.
                    hydra = true;
                }
                // Sub-chunks start on even offsets from one another: a size of 7 moves on by 8 + 7
                // + 1 = 16 bytes.
                sub += 8 + subSize + (subSize & 1);
            }
        }
        at = end + (size & 1);
    }
    return samples && hydra;
}

namespace {

// The hydra's records, each kind checked for its size.
struct Hydra {
    // These point into the layout's map, so a Hydra is usable only as long as its SoundfontLayout
    // lives.
    const std::vector<uint8_t>*phdr, *pbag, *pgen, *inst, *ibag, *igen, *shdr;
    // Rounds down, so an incomplete record at the end of a table is not counted.
    size_t Count(const std::vector<uint8_t>* v, size_t size) const { return v->size() / size; }
};

constexpr uint16_t kKeyRange = 43, kInstrument = 41, kSampleId = 53;

bool IsAddressOffset(uint16_t op) { return op <= 3; }
bool IsCoarseAddressOffset(uint16_t op) { return op == 4 || op == 12 || op == 45 || op == 50; }

// One zone's generators: its key range, the instrument or sample it names
// (-1 for none, a global zone), and how far its address offsets may move the
// sample's points.
struct Zone {
    // A zone without a key range answers to all 128 keys.
    int32_t lo = 0, hi = 127;
    int32_t target = -1;
    int64_t reach = 0;
};

// A range that runs backwards or past the table yields fewer generators or none, not an error. A
// repeated key range or target replaces the earlier one, while address offsets add up.
Zone ReadZone(const std::vector<uint8_t>& gens, size_t first, size_t last, uint16_t targetOp) {
    Zone z;
    for (size_t g = first; g < last && (g + 1) * 4 <= gens.size(); ++g) {
        const uint8_t* r = gens.data() + g * 4;
        const uint16_t op = Le16(r);
        const int32_t amount = static_cast<int16_t>(Le16(r + 2));
        if (op == kKeyRange) {
            z.lo = r[2];
            z.hi = r[3];
        } else if (op == targetOp) {
            // Read unsigned, unlike amount: an index above 32767 must not turn negative and pass
            // for a global zone.
            z.target = Le16(r + 2);
        } else if (IsAddressOffset(op)) {
            // Absolute values are summed whatever end of the sample they move, so reach is an
            // upper bound in both directions. A fine offset of 100 and a coarse one of -1 make 100
            // + 32768 = 32868 points.
            z.reach += std::abs(amount);
        } else if (IsCoarseAddressOffset(op)) {
            z.reach += 32768 * int64_t{std::abs(amount)};
        }
    }
    return z;
}

std::bitset<128> KeysOf(const Zone& z) {
    std::bitset<128> keys;
    // The bytes from the file can go up to 255, hence the limit at 127. A range with lo above hi
    // gives no keys.
    for (int32_t k = std::max(0, z.lo); k <= std::min(127, z.hi); ++k) keys.set(static_cast<size_t>(k));
    return keys;
}

// The preset the synth plays for bank and program: the first of that
// number, else its stand-in as the synth picks one; -1 for none.
int32_t FindPreset(const Hydra& h, int32_t bank, int32_t program) {
    const size_t presets = h.Count(h.phdr, 38);
    auto find = [&](int32_t b, int32_t p) -> int32_t {
        // The last header is a terminal record that only closes the one before, so it is never a
        // match. Callers may therefore read the header after any index returned.
        for (size_t i = 0; i + 1 < presets; ++i) {
            const uint8_t* r = h.phdr->data() + i * 38;
            if (Le16(r + 20) == p && Le16(r + 22) == b) return static_cast<int32_t>(i);
        }
        return -1;
    };
    int32_t found = find(bank, program);
    // Bank 128 falls back only to its own program 0. Other banks try the same program in bank 0,
    // then program 0 there: bank 8, program 30 tries 8/30, 0/30, 0/0.
    if (found < 0 && bank == 128) found = find(128, 0);
    if (found < 0 && bank != 128) found = find(0, program);
    if (found < 0 && bank != 128) found = find(0, 0);
    return found;
}

// Adds the byte ranges of the samples that preset plays for keys.
bool AddPresetRanges(const Hydra& h, const Layout& layout, int32_t preset, const std::bitset<128>& keys,
                     std::vector<std::pair<int64_t, int64_t>>* ranges) {
    const size_t pbags = h.Count(h.pbag, 4), ibags = h.Count(h.ibag, 4), insts = h.Count(h.inst, 22),
                 samples = h.Count(h.shdr, 46);
    const uint8_t* ph = h.phdr->data() + static_cast<size_t>(preset) * 38;
    // A header stores only its first zone; its zones end where those of the next header begin.
    const size_t bagFirst = Le16(ph + 24), bagLast = Le16(ph + 38 + 24);
    // bagLast itself must be a record, since the last zone's generators end where that record
    // says.
    if (bagFirst > bagLast || bagLast >= pbags) return false;
    int64_t presetReach = 0;
    for (size_t b = bagFirst; b < bagLast; ++b) {
        const Zone pz = ReadZone(*h.pgen, Le16(h.pbag->data() + b * 4), Le16(h.pbag->data() + (b + 1) * 4),
                                 kInstrument);
        if (pz.target < 0) {
            // A zone without an instrument is global: its offsets widen the reach of the zones
            // after it.
            presetReach += pz.reach;
            continue;
        }
        const std::bitset<128> zoneKeys = keys & KeysOf(pz);
        if (zoneKeys.none()) continue;
        // The last instrument header is the terminal record, so naming it counts as broken, as
        // does any index beyond it.
        if (static_cast<size_t>(pz.target) + 1 >= insts) return false;
        const uint8_t* in = h.inst->data() + static_cast<size_t>(pz.target) * 22;
        const size_t ibFirst = Le16(in + 20), ibLast = Le16(in + 22 + 20);
        if (ibFirst > ibLast || ibLast >= ibags) return false;
        int64_t instReach = 0;
        for (size_t ib = ibFirst; ib < ibLast; ++ib) {
            const Zone iz = ReadZone(*h.igen, Le16(h.ibag->data() + ib * 4), Le16(h.ibag->data() + (ib + 1) * 4),
                                     kSampleId);
            if (iz.target < 0) {
                instReach += iz.reach;
                continue;
            }
            // A sample is wanted only if some key lies in the preset zone, the instrument zone and
            // the caller's set together.
            if ((zoneKeys & KeysOf(iz)).none()) continue;
            if (static_cast<size_t>(iz.target) + 1 >= samples) return false;
            const uint8_t* s = h.shdr->data() + static_cast<size_t>(iz.target) * 46;
            if ((Le16(s + 44) & 0x8000) != 0) continue;  // in a ROM: never played
            const int64_t start = Le32(s + 20), end = Le32(s + 24), loopStart = Le32(s + 28), loopEnd = Le32(s + 32);
            // Offsets from both levels, global and own, can apply to one voice, so they are added
            // up before the margin is laid on both sides.
            const int64_t reach = kMarginPoints + presetReach + pz.reach + instReach + iz.reach;
            const int64_t points = (layout.samplesEnd - layout.samplesBegin) / 2;
            // The loop may lie outside start and end, so the outermost points count. With start
            // 5000, end 9000, a loop inside and no offsets, points 3976 to 10024 are taken, bytes
            // 7952 to 20048 from samplesBegin if the data reach that far.
            const int64_t first = std::clamp<int64_t>(std::min(start, loopStart) - reach, 0, points);
            const int64_t last = std::clamp<int64_t>(std::max(end, loopEnd) + reach, 0, points);
            if (first < last) ranges->emplace_back(layout.samplesBegin + 2 * first, layout.samplesBegin + 2 * last);
        }
    }
    return true;
}

// Overwrites two bytes already in the vector, low byte first, and drops anything above 16 bits.
void Put16(std::vector<uint8_t>* out, size_t at, uint32_t v) {
    (*out)[at] = static_cast<uint8_t>(v);
    (*out)[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Writes no pad byte. The hydra's record sizes (38, 4, 10, 22 and 46) are all even, so the bodies
// made here are too.
void PutChunk(std::vector<uint8_t>* out, const char* name, const std::vector<uint8_t>& body) {
    out->insert(out->end(), name, name + 4);
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int32_t i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(n >> (8 * i)));
    out->insert(out->end(), body.begin(), body.end());
}

// One level of the hydra (presets over instruments, or instruments over
// samples) cut to the kept headers: each kept header with its zones, their
// generators and modulators, the generator naming the level below renumbered
// through below (-1: dropped). The terminal records are kept as they were.
struct Level {
    // The bytes of each table as they will stand in the file, in the order of the kept headers.
    std::vector<uint8_t> headers, bags, mods, gens;
};

// A kept index must not be the terminal header, because the header after it is read for the end of
// its zones. On false, out may hold a partial cut and is not to be used.
bool CutLevel(const std::vector<uint8_t>& headers, size_t headerSize, size_t bagAt, const std::vector<uint8_t>& bags,
              const std::vector<uint8_t>& mods, const std::vector<uint8_t>& gens, const std::vector<int32_t>& kept,
              uint16_t targetOp, const std::vector<int32_t>& below, Level* out) {
    const size_t headerCount = headers.size() / headerSize, bagCount = bags.size() / 4, modCount = mods.size() / 10,
                 genCount = gens.size() / 4;
    if (headerCount == 0 || bagCount == 0 || modCount == 0 || genCount == 0) return false;
    for (int32_t h : kept) {
        const uint8_t* r = headers.data() + static_cast<size_t>(h) * headerSize;
        const size_t first = Le16(r + bagAt), last = Le16(r + headerSize + bagAt);
        if (first > last || last >= bagCount) return false;
        out->headers.insert(out->headers.end(), r, r + headerSize);
        // The copied header still has its old zone index. It is pointed at the zones about to be
        // appended: if the first kept header had 2 zones, the second gets index 2.
        Put16(&out->headers, out->headers.size() - headerSize + bagAt, static_cast<uint32_t>(out->bags.size() / 4));
        for (size_t b = first; b < last; ++b) {
            const size_t g0 = Le16(bags.data() + b * 4), g1 = Le16(bags.data() + (b + 1) * 4);
            const size_t m0 = Le16(bags.data() + b * 4 + 2), m1 = Le16(bags.data() + (b + 1) * 4 + 2);
            if (g0 > g1 || g1 >= genCount || m0 > m1 || m1 >= modCount) return false;
            out->bags.resize(out->bags.size() + 4);
            // The zone record is written before its generators and modulators are copied, so the
            // current counts are where they will begin.
            Put16(&out->bags, out->bags.size() - 4, static_cast<uint32_t>(out->gens.size() / 4));
            Put16(&out->bags, out->bags.size() - 2, static_cast<uint32_t>(out->mods.size() / 10));
            for (size_t g = g0; g < g1; ++g) {
                out->gens.insert(out->gens.end(), gens.data() + g * 4, gens.data() + g * 4 + 4);
                if (Le16(gens.data() + g * 4) != targetOp) continue;
                const size_t target = Le16(gens.data() + g * 4 + 2);
                // Fails when the generator names something that was not kept, since no new number
                // exists for it.
                if (target >= below.size() || below[target] < 0) return false;
                Put16(&out->gens, out->gens.size() - 2, static_cast<uint32_t>(below[target]));
            }
            out->mods.insert(out->mods.end(), mods.data() + m0 * 10, mods.data() + m1 * 10);
            // Headers that share zones repeat them; the cut's records must
            // still be counted in 16 bits.
            if (out->bags.size() / 4 > 0xFFFF || out->gens.size() / 4 > 0xFFFF || out->mods.size() / 10 > 0xFFFF)
                return false;
        }
    }
    // The new terminal header and zone carry the final counts, which close the last kept header
    // and its last zone. Their other records are copied unchanged.
    const uint8_t* terminal = headers.data() + (headerCount - 1) * headerSize;
    out->headers.insert(out->headers.end(), terminal, terminal + headerSize);
    Put16(&out->headers, out->headers.size() - headerSize + bagAt, static_cast<uint32_t>(out->bags.size() / 4));
    out->bags.resize(out->bags.size() + 4);
    Put16(&out->bags, out->bags.size() - 4, static_cast<uint32_t>(out->gens.size() / 4));
    Put16(&out->bags, out->bags.size() - 2, static_cast<uint32_t>(out->mods.size() / 10));
    out->gens.insert(out->gens.end(), gens.data() + (genCount - 1) * 4, gens.data() + genCount * 4);
    out->mods.insert(out->mods.end(), mods.data() + (modCount - 1) * 10, mods.data() + modCount * 10);
    return true;
}

// The indexes that the zones of the kept headers name with targetOp.
std::vector<int32_t> NamedBelow(const std::vector<uint8_t>& headers, size_t headerSize, size_t bagAt,
                                const std::vector<uint8_t>& bags, const std::vector<uint8_t>& gens,
                                const std::vector<int32_t>& kept, uint16_t targetOp) {
    // Looks at all zones of the kept headers, whatever their keys, because CutLevel copies all of
    // them and needs a new number for each target.
    std::vector<int32_t> named;
    const size_t bagCount = bags.size() / 4, genCount = gens.size() / 4;
    for (int32_t h : kept) {
        const uint8_t* r = headers.data() + static_cast<size_t>(h) * headerSize;
        const size_t first = Le16(r + bagAt), last = Le16(r + headerSize + bagAt);
        // Indexes past the tables are skipped here without complaint; CutLevel goes over the same
        // zones later and refuses them.
        for (size_t b = first; b < last && b + 1 < bagCount; ++b)
            for (size_t g = Le16(bags.data() + b * 4); g < Le16(bags.data() + (b + 1) * 4) && g < genCount; ++g)
                if (Le16(gens.data() + g * 4) == targetOp) named.push_back(Le16(gens.data() + g * 4 + 2));
    }
    // Sorted and without repeats, so an entry's place in the list can serve as its new number.
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    return named;
}

// New numbers for the kept indexes of a list of count (-1 for the others).
std::vector<int32_t> Renumber(const std::vector<int32_t>& kept, size_t count) {
    // Kept indexes 2 and 5 of 7 give -1, -1, 0, -1, -1, 1, -1.
    std::vector<int32_t> to(count, -1);
    for (size_t i = 0; i < kept.size(); ++i)
        if (static_cast<size_t>(kept[i]) < count) to[static_cast<size_t>(kept[i])] = static_cast<int32_t>(i);
    return to;
}

// A hydra of the kept presets alone, with the instruments and samples they
// name: the synth then reads and builds only those. The sample headers keep
// their points, so the samples stay where they are.
bool CutHydra(const Hydra& h, const Layout& layout, std::vector<int32_t> presets, std::vector<uint8_t>* out) {
    // Two uses may resolve to the same preset, for example through the fallback to bank 0, and it
    // must be written once.
    std::sort(presets.begin(), presets.end());
    presets.erase(std::unique(presets.begin(), presets.end()), presets.end());
    const auto& pmod = layout.hydra.at("pmod");
    const auto& imod = layout.hydra.at("imod");
    // The cut goes from the top down: the presets decide the instruments, and those decide the
    // samples.
    const std::vector<int32_t> insts = NamedBelow(*h.phdr, 38, 24, *h.pbag, *h.pgen, presets, kInstrument);
    for (int32_t i : insts)
        if (static_cast<size_t>(i) + 1 >= h.Count(h.inst, 22)) return false;
    const std::vector<int32_t> samples = NamedBelow(*h.inst, 22, 20, *h.ibag, *h.igen, insts, kSampleId);
    const size_t sampleCount = h.Count(h.shdr, 46);
    if (sampleCount == 0) return false;  // not even the terminal record
    for (int32_t i : samples)
        if (static_cast<size_t>(i) + 1 >= sampleCount) return false;
    Level top, middle;
    if (!CutLevel(*h.phdr, 38, 24, *h.pbag, pmod, *h.pgen, presets, kInstrument, Renumber(insts, h.Count(h.inst, 22)),
                  &top) ||
        !CutLevel(*h.inst, 22, 20, *h.ibag, imod, *h.igen, insts, kSampleId, Renumber(samples, sampleCount), &middle))
        return false;
    const std::vector<int32_t> sampleTo = Renumber(samples, sampleCount);
    std::vector<uint8_t> shdr;
    for (int32_t i : samples) {
        shdr.insert(shdr.end(), h.shdr->data() + static_cast<size_t>(i) * 46,
                    h.shdr->data() + static_cast<size_t>(i) * 46 + 46);
        // A header can link to a partner sample, which needs its new number too. A link to a
        // sample that was not kept becomes 0.
        const size_t link = Le16(h.shdr->data() + static_cast<size_t>(i) * 46 + 42);
        Put16(&shdr, shdr.size() - 4,
              link < sampleCount && sampleTo[link] >= 0 ? static_cast<uint32_t>(sampleTo[link]) : 0);
    }
    const uint8_t* terminal = h.shdr->data() + (sampleCount - 1) * 46;
    shdr.insert(shdr.end(), terminal, terminal + 46);
    std::vector<uint8_t> body = {'p', 'd', 't', 'a'};
    PutChunk(&body, "phdr", top.headers);
    PutChunk(&body, "pbag", top.bags);
    PutChunk(&body, "pmod", top.mods);
    PutChunk(&body, "pgen", top.gens);
    PutChunk(&body, "inst", middle.headers);
    PutChunk(&body, "ibag", middle.bags);
    PutChunk(&body, "imod", middle.mods);
    PutChunk(&body, "igen", middle.gens);
    PutChunk(&body, "shdr", shdr);
    // out is touched only here, after all checks, so a failed cut leaves it as it was.
    out->clear();
    PutChunk(out, "LIST", body);
    return true;
}

}  // namespace

// Ranges are appended and partial is only ever set, so plan should come in freshly made.
void PlanSoundfontView(const ByteSource& file, const std::vector<PresetKeys>& uses, SoundfontView* plan) {
    Layout layout;
    const bool laidOut = ReadSoundfontLayout(file, &layout);
    plan->size = layout.fileSize;
    // Once the layout has been read, this is the whole file in one piece, and the early returns
    // below leave it that way.
    plan->pieces = {{0, layout.fileSize, 0, nullptr}};
    // The ranges cover the smpl chunk alone, so a font with an sm24 chunk as well is not narrowed.
    if (!laidOut || layout.has24) return;
    Hydra h{};
    const std::pair<const char*, const std::vector<uint8_t>**> parts[] = {
        {"phdr", &h.phdr}, {"pbag", &h.pbag}, {"pgen", &h.pgen}, {"inst", &h.inst},
        {"ibag", &h.ibag}, {"igen", &h.igen}, {"shdr", &h.shdr}};
    for (const auto& [name, slot] : parts) {
        auto it = layout.hydra.find(name);
        if (it == layout.hydra.end()) return;
        *slot = &it->second;
    }
    if (layout.hydra.count("pmod") == 0 || layout.hydra.count("imod") == 0) return;
    // Compressed samples are not laid out as points.
    for (size_t i = 0; i + 1 < h.Count(h.shdr, 46); ++i)
        if ((Le16(h.shdr->data() + i * 46 + 44) & 0x10) != 0) return;
    // Gathered locally, so a refusal halfway through the uses leaves no ranges in the plan.
    std::vector<std::pair<int64_t, int64_t>> ranges;
    std::vector<int32_t> presets;
    for (const PresetKeys& use : uses) {
        const int32_t preset = FindPreset(h, use.bank, use.program);
        if (preset < 0) continue;
        if (!AddPresetRanges(h, layout, preset, use.keys, &ranges)) return;
        presets.push_back(preset);
    }
    // Merging compares each range only with the last one kept, so they must be in order of their
    // start. 100-200, 150-180 and 200-260 become 100-260.
    std::sort(ranges.begin(), ranges.end());
    for (const auto& r : ranges) {
        if (!plan->ranges.empty() && r.first <= plan->ranges.back().second)
            plan->ranges.back().second = std::max(plan->ranges.back().second, r.second);
        else plan->ranges.push_back(r);
    }
    // The ranges count from here on, even if the hydra cannot be cut and the view remains the
    // whole file.
    plan->samplesBegin = layout.samplesBegin;
    plan->samplesEnd = layout.samplesEnd;
    plan->partial = true;
    // The hydra is cut when it lies after the samples, as it does in the
    // files the format describes; the view then ends with it.
    if (layout.hydraBegin < layout.samplesEnd || layout.hydraEnd != layout.riffEnd ||
        !CutHydra(h, layout, presets, &plan->hydra))
        return;
    // The new RIFF size again leaves out its first 8 bytes: a hydra of 5000 bytes at 1000000 gives
    // 1004992 for a view of 1005000 bytes.
    const int64_t riffSize = layout.hydraBegin + static_cast<int64_t>(plan->hydra.size()) - 8;
    if (riffSize > 0xFFFFFFFFll) return;
    plan->header = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 's', 'f', 'b', 'k'};
    for (int32_t i = 0; i < 4; ++i)
        plan->header[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(riffSize >> (8 * i));
    // The middle piece keeps its file offsets, so sample positions and ranges are the same in view
    // and file. The outer two point into plan's own header and hydra, which must stay in place and
    // unchanged while the pieces are used.
    plan->pieces = {
        {0, 12, -1, plan->header.data()},
        {12, layout.hydraBegin, 12, nullptr},
        {layout.hydraBegin, layout.hydraBegin + static_cast<int64_t>(plan->hydra.size()), -1, plan->hydra.data()}};
    plan->size = plan->pieces.back().end;
}

}  // namespace platform::sdl
