// The view of a soundfont the synth is shown when only some presets play:
// the tiny soundfont of our own, as it is and damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdl/soundfont_plan.h"
#include "sdl/soundfont_subset.h"
#include "tools/tiny_soundfont.h"

namespace {

using platform::sdl::MemorySource;
using platform::sdl::PresetKeys;
using platform::sdl::SoundfontView;
using zuvo::tools::TinySoundfont;

// Both ends of the key range count: Use(0, 0, 60, 60) sets the single key 60, and Use(0, 1, 0,
// 127) sets 128 keys.
PresetKeys Use(int32_t bank, int32_t program, int32_t lo, int32_t hi) {
    PresetKeys use;
    use.bank = bank;
    use.program = program;
    for (int32_t k = lo; k <= hi; ++k) use.keys.set(static_cast<size_t>(k));
    return use;
}

// The view's bytes, of the samples only the ranges read.
std::vector<uint8_t> ViewBytes(const std::vector<uint8_t>& file, const SoundfontView& view) {
    // Starts as zeros, so a sample byte that no range covers stays 0 and shows up as a difference
    // wherever the file holds something else there.
    std::vector<uint8_t> bytes(static_cast<size_t>(view.size), 0);
    for (const auto& piece : view.pieces)
        for (int64_t at = piece.begin; at < piece.end; ++at) {
            // The sample bounds and the ranges are offsets in the file, not in the view, so the
            // position is carried over first: five bytes into a piece is fileAt + 5. A negative
            // fileAt marks a piece that brings its own bytes, and then this value goes unused.
            const int64_t in = piece.fileAt + (at - piece.begin);
            if (piece.fileAt < 0) bytes[static_cast<size_t>(at)] = piece.bytes[at - piece.begin];
            else if (!view.partial || in < view.samplesBegin || in >= view.samplesEnd)
                bytes[static_cast<size_t>(at)] = file[static_cast<size_t>(in)];
            else
                for (const auto& [first, last] : view.ranges)
                    if (in >= first && in < last) bytes[static_cast<size_t>(at)] = file[static_cast<size_t>(in)];
        }
    return bytes;
}

// With its only preset in use nothing is left out, so the pieces put together must give back the
// file byte for byte.
TEST(SoundfontPlan, AFileWhosePresetPlaysIsShownAsItIsWithItsSampleRead) {
    const std::vector<uint8_t> file = TinySoundfont().Bytes();
    SoundfontView view;
    platform::sdl::PlanSoundfontView(MemorySource(file.data(), file.size()), {Use(0, 0, 60, 60)}, &view);
    ASSERT_TRUE(view.partial);
    ASSERT_EQ(view.pieces.size(), 3u);  // the header, the file up to the tables, the tables cut
    // The sample and the margin past its points: the whole of the samples.
    ASSERT_EQ(view.ranges.size(), 1u);
    EXPECT_EQ(view.ranges[0], std::make_pair(view.samplesBegin, view.samplesEnd));
    EXPECT_EQ(ViewBytes(file, view), file);
}

TEST(SoundfontPlan, PresetsNotPlayedAreCutWithTheirInstrumentsAndSamples) {
    // Each resize keeps the first record or records of a table and drops the terminal one, which
    // is added again after the new record. The terminal's index closes the last real entry, so it
    // must be one past it: EOP names bag 2 because the new preset owns bag 1.
    TinySoundfont font;
    // A second preset, program 1 over instrument 1 over sample 1, between
    // the first and the terminal records.
    font.phdr.resize(38);
    font.AddPreset("Other", 1, 0, 1);
    font.AddPreset("EOP", 0, 0, 2);
    font.pbag.resize(4);
    TinySoundfont::AddBag(&font.pbag, 1, 0);
    TinySoundfont::AddBag(&font.pbag, 2, 0);
    font.pgen.resize(4);
    TinySoundfont::AddGen(&font.pgen, 41, 1);
    TinySoundfont::AddGen(&font.pgen, 0, 0);
    font.inst.resize(22);
    font.AddInstrument("Other", 1);
    font.AddInstrument("EOI", 2);
    font.ibag.resize(4);
    // The first instrument's zone keeps generators 0 and 1, the 8 bytes left in igen below, so the
    // new zone starts at generator 2 and the terminal bag at 3.
    TinySoundfont::AddBag(&font.ibag, 2, 0);
    TinySoundfont::AddBag(&font.ibag, 3, 0);
    font.igen.resize(8);
    TinySoundfont::AddGen(&font.igen, 53, 1);
    TinySoundfont::AddGen(&font.igen, 0, 0);
    font.shdr.resize(46);
    font.AddSample("Other", 3000, 3008, 3002, 3006, 1);
    font.AddSample("EOS", 0, 0, 0, 0, 0);
    // 3100 points of two bytes each. The new sample ends at point 3008, so the margin behind it is
    // cut short by the end of the samples.
    font.smpl.resize(2 * 3100, 0);
    const std::vector<uint8_t> file = font.Bytes();

    SoundfontView view;
    platform::sdl::PlanSoundfontView(MemorySource(file.data(), file.size()), {Use(0, 1, 0, 127)}, &view);
    ASSERT_TRUE(view.partial);
    ASSERT_EQ(view.pieces.size(), 3u);
    // Sample 1 alone with its margin; the tables name it as sample 0.
    ASSERT_EQ(view.ranges.size(), 1u);
    // The margin in front is 1024 points: 3000 - 1024 = 1976, which is 3952 bytes into the
    // samples.
    EXPECT_EQ(view.ranges[0], std::make_pair(view.samplesBegin + 2 * (3000 - 1024), view.samplesEnd));
    const std::vector<uint8_t> shown = ViewBytes(file, view);
    platform::sdl::SoundfontLayout layout;
    // Reading the view back with the layout reader shows that the cut tables still form a
    // soundfont, before single records are looked at.
    ASSERT_TRUE(platform::sdl::ReadSoundfontLayout(MemorySource(shown.data(), shown.size()), &layout));
    ASSERT_EQ(layout.hydra["phdr"].size(), 2u * 38);
    EXPECT_EQ(layout.hydra["phdr"][20], 1);  // program 1
    ASSERT_EQ(layout.hydra["shdr"].size(), 2u * 46);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(layout.hydra["shdr"].data())), "Other");
    // Generator 53 names the sample. Its amount was 1 in the font and must be 0 here, since the
    // first sample's header is gone and the kept one moved up.
    EXPECT_EQ(layout.hydra["igen"], (std::vector<uint8_t>{53, 0, 0, 0, 0, 0, 0, 0}));
}

// A 32-bit size in a file.
void Set32(std::vector<uint8_t>* file, size_t at, uint32_t v) {
    // Lowest byte first: 0x10000 is written as 0, 0, 1, 0.
    for (size_t i = 0; i < 4; ++i) (*file)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const std::vector<uint8_t>& file, size_t at) {
    // The top byte is made unsigned before the shift, as 128 or more shifted by 24 does not fit a
    // signed int.
    return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (static_cast<uint32_t>(file[at + 3]) << 24);
}

// Damaged files that the plan reads: none breaks it, and those it cannot
// cut are shown with their tables as they are, the damaged layouts whole.
TEST(SoundfontPlan, DamagedFilesAreShownWithTheirTablesAsTheyAre) {
    struct Case {
        const char* what;
        // Changes the tables before the file is put together, while the next function patches the
        // finished bytes and may be null.
        void (*font)(TinySoundfont*);
        void (*file)(std::vector<uint8_t>*);
        // False demands a view that is not partial; true accepts either kind.
        bool partial;
        bool played;  // whether the preset plays, or none
    };
    const Case cases[] = {
        {"no sample headers", [](TinySoundfont* f) { f->shdr.clear(); }, nullptr, true, false},
        {"samples that run past the end of the file", [](TinySoundfont* f) { f->tablesFirst = true; },
         [](std::vector<uint8_t>* file) {
             // The last list, the samples, and its one chunk grow.
             const char name[] = "smpl";
             // The list header takes the 12 bytes before the chunk name: LIST, a 32-bit size and
             // the type. Both sizes therefore sit 4 bytes after their names, and both grow alike
             // so that the chunk still fits its list while the file stays short.
             const size_t smpl = static_cast<size_t>(std::search(file->begin(), file->end(), name, name + 4) -
                                                     file->begin()),
                          sdta = smpl - 12;
             Set32(file, sdta + 4, Get32(*file, sdta + 4) + 0x10000);
             Set32(file, smpl + 4, Get32(*file, smpl + 4) + 0x10000);
         },
         false, true},
        {"instruments sharing more generators than 16 bits count",
         [](TinySoundfont* f) {
             // The preset gets two zones, one over instrument 0 and one over instrument 2.
             // Instrument 1 is not played, so the tables cannot simply be kept as a cut.
             f->pgen.clear();
             TinySoundfont::AddGen(&f->pgen, 41, 0);
             TinySoundfont::AddGen(&f->pgen, 41, 2);
             TinySoundfont::AddGen(&f->pgen, 0, 0);
             f->pbag.resize(4);
             TinySoundfont::AddBag(&f->pbag, 1, 0);
             TinySoundfont::AddBag(&f->pbag, 2, 0);
             f->phdr.resize(38);
             f->AddPreset("EOP", 0, 0, 2);
             f->inst.clear();
             f->AddInstrument("One", 0);
             f->AddInstrument("Two", 1);  // between One and Three, which share a zone
             f->AddInstrument("Three", 0);
             f->AddInstrument("EOI", 1);
             f->igen.clear();
             // The shared zone holds 40001 generators, which a 16-bit index can still count.
             // Written out once for each of the two instruments it would take 80002, past 65535.
             for (int32_t g = 0; g < 40000; ++g) TinySoundfont::AddGen(&f->igen, 48, 0);
             TinySoundfont::AddGen(&f->igen, 53, 0);
             TinySoundfont::AddGen(&f->igen, 0, 0);
             f->ibag.clear();
             TinySoundfont::AddBag(&f->ibag, 0, 0);
             TinySoundfont::AddBag(&f->ibag, 40001, 0);
         },
         nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TinySoundfont font;
        c.font(&font);
        std::vector<uint8_t> file = font.Bytes();
        if (c.file != nullptr) c.file(&file);
        const std::vector<PresetKeys> uses = c.played ? std::vector<PresetKeys>{Use(0, 0, 0, 127)}
                                                      : std::vector<PresetKeys>{};
        SoundfontView view;
        platform::sdl::PlanSoundfontView(MemorySource(file.data(), file.size()), uses, &view);
        // One piece up to the end of the file means that no table was replaced. The assertion also
        // guards the access to the first piece below.
        ASSERT_EQ(view.pieces.size(), 1u);
        EXPECT_EQ(view.pieces[0].end, static_cast<int64_t>(file.size()));
        EXPECT_TRUE(c.partial || !view.partial);
        // Together with the next check this keeps every range inside the file, even where the
        // chunk sizes claim more.
        for (const auto& [first, last] : view.ranges) EXPECT_LE(last, view.samplesEnd);
        EXPECT_LE(view.samplesEnd, static_cast<int64_t>(file.size()));
    }
}

// A note of the tiny soundfont, loaded through the loader or whole.
std::vector<int16_t> RenderANote(const std::string& path, bool throughTheLoader) {
    // Returns an empty vector when the loader cannot be added or the font does not load, so the
    // caller must tell that from a rendered note.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<int16_t> samples;
    if (!throughTheLoader || platform::sdl::AddSoundfontSubsetLoader(synth, settings)) {
        const int id = throughTheLoader ? platform::sdl::LoadSoundfontSubset(synth, path.c_str(), {Use(0, 0, 60, 60)})
                                        : fluid_synth_sfload(synth, path.c_str(), 1);
        if (id != FLUID_FAILED) {
            fluid_synth_noteon(synth, 0, 60, 127);
            samples.resize(2 * 4096);
            // Left and right share one buffer: left fills the even places and right the odd ones,
            // 4096 frames in 8192 values.
            fluid_synth_write_s16(synth, 4096, samples.data(), 0, 2, samples.data(), 1, 2);
        }
    }
    // The synth was made from the settings and goes before them.
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return samples;
}

TEST(SoundfontPlan, TheTinySoundfontPlaysThroughTheLoaderAsItDoesWhole) {
    char dir[] = "/tmp/zuvo_tiny_soundfont_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/tiny.sf2";
    const std::vector<uint8_t> file = TinySoundfont().Bytes();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(file.data(), 1, file.size(), out);
    // Closed before rendering, so that buffered bytes are in the file when the synth opens it.
    std::fclose(out);
    const std::vector<int16_t> partial = RenderANote(path, true), whole = RenderANote(path, false);
    unlink(path.c_str());
    rmdir(dir);
    ASSERT_FALSE(whole.empty());
    // Two silent renderings would be equal as well, so the whole font must first give at least one
    // sample that is not zero.
    EXPECT_NE(std::count(whole.begin(), whole.end(), int16_t{0}), static_cast<std::ptrdiff_t>(whole.size()));
    EXPECT_EQ(partial, whole);
}

}  // namespace
