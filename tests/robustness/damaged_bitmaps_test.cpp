// Every picture of the game damaged the same way at once, then a tour of
// every screen. A picture that cannot be read leaves its slot empty and the
// screens draw without it; a picture of another size or depth is loaded as
// it is. The game never stops, and writes nothing but the button maps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/surface_table.h"
#include "platform/headless_display.h"
#include "tests/robustness/bmp_encoder.h"
#include "tests/robustness/tour.h"

namespace zuvo::robust {
namespace {

enum class Damage {
    kMissing,
    kEmpty,
    kHeaderOnly,  // the 54 bytes of the file and info headers
    kHalf,        // the first half of the file
    kLastRowCut,  // all but the last 100 bytes
    kTiny,        // a 17 x 13 picture
    kLong,        // a 3000 x 4 picture
    kMono,
    kFour,
    kRgb555,
    kRgb24,
    kRgb32,
    kRle8,
    kTopDown8,
};

enum class Outcome {
    kSlotsEmpty,  // nothing can be read
    kOwnSize,     // loaded at the file's own (unexpected) size
    kSameSize,    // loaded at the original's size
};

struct DamageCase {
    const char* name;
    Damage damage;
    Outcome outcome;
};

void DamageFile(const fs::path& path, Damage damage) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    const Picture original = DecodePicture(bytes);
    switch (damage) {
        case Damage::kMissing: fs::remove(path); return;
        case Damage::kEmpty: bytes.clear(); break;
        case Damage::kHeaderOnly: bytes.resize(54); break;
        case Damage::kHalf: bytes.resize(bytes.size() / 2); break;
        case Damage::kLastRowCut: bytes.resize(bytes.size() - 100); break;
        case Damage::kTiny:
        case Damage::kLong: {
            Picture p;
            p.width = damage == Damage::kTiny ? 17 : 3000;
            p.height = damage == Damage::kTiny ? 13 : 4;
            for (int32_t i = 0; i < p.width * p.height; ++i)
                p.pixels.push_back(original.pixels[static_cast<size_t>(i) % original.pixels.size()]);
            bytes = EncodePicture(p, BmpLayout::kRgb24);
            break;
        }
        case Damage::kMono: bytes = EncodePicture(original, BmpLayout::kMono); break;
        case Damage::kFour: bytes = EncodePicture(original, BmpLayout::kFour); break;
        case Damage::kRgb555: bytes = EncodePicture(original, BmpLayout::kRgb555); break;
        case Damage::kRgb24: bytes = EncodePicture(original, BmpLayout::kRgb24); break;
        case Damage::kRgb32: bytes = EncodePicture(original, BmpLayout::kRgb32); break;
        case Damage::kRle8: bytes = EncodePicture(original, BmpLayout::kRle8); break;
        case Damage::kTopDown8: bytes = EncodePicture(original, BmpLayout::kTopDown8); break;
    }
    WriteBytes(path, bytes);
}

// The fight's slots and the files they are loaded from (the versus bout of
// the tour: p_hyou on the left, p_august on the right).
struct SlotFile {
    int32_t slot;
    const char* file;
};
const SlotFile kFightSlots[] = {
    {0, "fight/DOWN.bmp"},           {1, "fight/DAMAGER.bmp"},
    {2, "fight/DAMAGEL.bmp"},        {3, "fight/p_hyou/yA.bmp"},
    {4, "fight/p_hyou/yS.bmp"},      {5, "fight/p_hyou/yAT1.bmp"},
    {9, "fight/p_hyou/yAT5.bmp"},    {10, "fight/p_august/oA.bmp"},
    {16, "fight/p_august/oAT5.bmp"}, {17, "fight/Return.bmp"},
    {19, "fight/Stage.bmp"},         {20, "fight/messages/mSTART.bmp"},
    {23, "select/NameBar.bmp"},      {26, "fight/messages/gMESSAGE5.bmp"},
    {30, "fight/gray.bmp"},          {31, "fight/gages_v.bmp"},
    {32, "fight/gages_s.bmp"},       {33, "fight/KOFS1.bmp"},
    {36, "fight/KOFS4.bmp"},
};
constexpr int32_t kFightSlotsLoaded = 33;  // 3 shared, 2 x 7 sheets, 16 of the fight set

struct TourRecord {
    bool finished = false;
    bool sawEnding = false;
    bool sawGameOver = false;
    std::vector<std::string> faults;
    std::set<int32_t> scenes;
    int64_t frames = 0;
    int64_t flips = 0;
    int32_t fightSlotsLoaded = -1;
    std::vector<std::pair<int32_t, int32_t>> fightSlotSizes;  // per kFightSlots entry; 0 x 0 when empty
};

TourRecord Tour() {
    TourDirector tour;
    TourRecord r;
    tour.observe = [&r](const GameContext& gc, int64_t inScene) {
        if (gc.scene == kSceneFight && inScene == 3 && r.fightSlotsLoaded < 0) {
            r.fightSlotsLoaded = 0;
            for (platform::Surface* s : gDevices.surfaces) r.fightSlotsLoaded += s != nullptr ? 1 : 0;
            for (const SlotFile& f : kFightSlots) {
                platform::Surface* s = gDevices.surfaces[f.slot];
                r.fightSlotSizes.emplace_back(platform::SurfaceWidth(s), platform::SurfaceHeight(s));
            }
        }
    };
    r.finished = tour.Play(kTourFrameBudget) && tour.finished();
    r.sawEnding = tour.sawEnding();
    r.sawGameOver = tour.sawGameOver();
    r.faults = tour.faults();
    r.scenes = tour.scenesSeen();
    r.frames = tour.frames();
    r.flips = hl::FlipCount();
    return r;
}

class DamagedBitmaps : public GameFolderTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedBitmaps, EveryScreenRunsAndShowsWhatCouldBeRead) {
    const DamageCase& c = GetParam();
    std::vector<std::pair<int32_t, int32_t>> originalSizes;
    for (const SlotFile& f : kFightSlots) {
        const Picture p = DecodePicture(ReadBytes(folder() / "zuvo_gazou" / f.file));
        originalSizes.emplace_back(p.width, p.height);
    }
    for (const fs::path& name : GameBitmaps()) DamageFile(folder() / name, c.damage);
    const FolderState before = ReadFolderState(folder());

    const TourRecord r = Tour();

    EXPECT_TRUE(r.finished) << "the tour did not finish in " << kTourFrameBudget << " frames";
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    EXPECT_EQ(r.scenes, (std::set<int32_t>{kSceneTitle, kSceneMenu, kSceneKeyConfig, kSceneSelect, kSceneIntro,
                                           kSceneFight, kSceneResult, kSceneOver, kScenePractice}));
    EXPECT_TRUE(r.sawEnding);
    EXPECT_TRUE(r.sawGameOver);
    // A picture that cannot be read is not reported.
    for (const auto& m : hl::ShownMessages()) ADD_FAILURE() << "message: " << m.text;
    // Every frame is flipped, whatever it could draw.
    EXPECT_GE(r.flips, r.frames - 1);
    EXPECT_EQ(FolderChanges(before, ReadFolderState(folder())),
              (std::vector<std::string>{"+player1.jba", "+player2.jba"}));

    switch (c.outcome) {
        case Outcome::kSlotsEmpty: EXPECT_EQ(r.fightSlotsLoaded, 0); break;
        case Outcome::kOwnSize: {
            EXPECT_EQ(r.fightSlotsLoaded, kFightSlotsLoaded);
            const std::pair<int32_t, int32_t> size = c.damage == Damage::kTiny ? std::pair{17, 13} : std::pair{3000, 4};
            for (const auto& s : r.fightSlotSizes) EXPECT_EQ(s, size);
            break;
        }
        case Outcome::kSameSize:
            EXPECT_EQ(r.fightSlotsLoaded, kFightSlotsLoaded);
            EXPECT_EQ(r.fightSlotSizes, originalSizes);
            break;
    }
}

const DamageCase kDamageCases[] = {
    {"Missing", Damage::kMissing, Outcome::kSlotsEmpty},
    {"Empty", Damage::kEmpty, Outcome::kSlotsEmpty},
    {"HeaderOnly", Damage::kHeaderOnly, Outcome::kSlotsEmpty},
    {"Half", Damage::kHalf, Outcome::kSlotsEmpty},
    {"LastRowCut", Damage::kLastRowCut, Outcome::kSlotsEmpty},
    {"Tiny", Damage::kTiny, Outcome::kOwnSize},
    {"Long", Damage::kLong, Outcome::kOwnSize},
    {"Mono", Damage::kMono, Outcome::kSameSize},
    {"FourBits", Damage::kFour, Outcome::kSameSize},
    {"Rgb555", Damage::kRgb555, Outcome::kSameSize},
    {"Rgb24", Damage::kRgb24, Outcome::kSameSize},
    {"Rgb32", Damage::kRgb32, Outcome::kSameSize},
    {"Rle8", Damage::kRle8, Outcome::kSameSize},
    {"TopDown8", Damage::kTopDown8, Outcome::kSameSize},
};

INSTANTIATE_TEST_SUITE_P(AllPictures, DamagedBitmaps, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The layouts that can hold every colour of the palette give exactly the
// picture of the game's own 8-bit file.
TEST(PictureLayouts, LosslessLayoutsDecodeToTheSamePicture) {
    for (const fs::path& name : GameBitmaps()) {
        const Picture original = DecodePicture(ReadBytes(RunFolder() / name));
        ASSERT_GT(original.width, 0) << name;
        for (BmpLayout layout : {BmpLayout::kRgb24, BmpLayout::kRgb32, BmpLayout::kRle8, BmpLayout::kTopDown8}) {
            EXPECT_TRUE(DecodePicture(EncodePicture(original, layout)) == original)
                << name << " in layout " << static_cast<int32_t>(layout);
        }
    }
}

}  // namespace
}  // namespace zuvo::robust
