#include "media/bitmap_sets.h"

#include <cstddef>
#include <cstdio>

#include "media/display.h"
#include "media/surface_table.h"

namespace zuvo {
namespace {

// One picture of a set: its slot by name and its path below "zuvo_gazou/".
struct SceneImage {
    int32_t slot;
    const char* file;
};

// A slot outside 17 to 36 stops the build here.
template <size_t N>
constexpr SceneImageSet MakeSceneImageSet(const SceneImage (&images)[N]) {
    SceneImageSet set{};
    for (const SceneImage& image : images) set.files[image.slot - kSlotSceneFirst] = image.file;
    return set;
}

constexpr SceneImage kFightImages[] = {
    {FightSlots::kReturnLabel, "fight/Return.bmp"},
    {FightSlots::kStage, "fight/Stage.bmp"},
    {FightSlots::kIntroBanners, "fight/messages/mSTART.bmp"},
    {FightSlots::kHitBanners, "fight/messages/mFIGHT.bmp"},
    {FightSlots::kRingOutScroll, "fight/messages/gMESSAGE1.bmp"},
    {FightSlots::kNameBars, "select/NameBar.bmp"},
    {FightSlots::kMessage3, "fight/messages/gMESSAGE3.bmp"},
    {FightSlots::kKnockOutScroll, "fight/messages/gMESSAGE4.bmp"},
    {FightSlots::kLossScroll, "fight/messages/gMESSAGE5.bmp"},
    {FightSlots::kLabelShadow, "fight/gray.bmp"},
    {FightSlots::kGaugeFrameLife, "fight/gages_v.bmp"},
    {FightSlots::kGaugeFrameStamina, "fight/gages_s.bmp"},
    {FightSlots::kCutIns + 0, "fight/KOFS1.bmp"},
    {FightSlots::kCutIns + 1, "fight/KOFS2.bmp"},
    {FightSlots::kCutIns + 2, "fight/KOFS3.bmp"},
    {FightSlots::kCutIns + 3, "fight/KOFS4.bmp"},
};

constexpr SceneImage kSelectImages[] = {
    {SelectSlots::kTitlePicture, "start/Zuvo_Title.bmp"}, {SelectSlots::kNames, "select/NameBar.bmp"},
    {SelectSlots::kNameShadow, "select/ShadowBar.bmp"},   {SelectSlots::kReturnLabel, "select/Return.bmp"},
    {SelectSlots::kLabelShadow, "select/gray.bmp"},
};

constexpr SceneImage kTitleImages[] = {
    {TitleSlots::kTitlePicture, "start/Zuvo_Title.bmp"}, {TitleSlots::kMenuEntries, "start/StartBar.bmp"},
    {TitleSlots::kEntryShadow, "start/ShadowBar.bmp"},   {TitleSlots::kEndLabel, "start/End.bmp"},
    {TitleSlots::kLabelShadow, "start/gray.bmp"},
};

constexpr SceneImage kKeyConfigImages[] = {
    {KeyConfigSlots::kHelp, "key/setumei.bmp"},
    {KeyConfigSlots::kButtonLabels, "key/button_array.bmp"},
    {KeyConfigSlots::kCursorSprites, "key/cursor.bmp"},
    {KeyConfigSlots::kActions, "key/ButtonCtrl.bmp"},
    {KeyConfigSlots::kDecideCaption, "key/decide.bmp"},
    {KeyConfigSlots::kJoypadCaption, "key/Joypad.bmp"},
    {KeyConfigSlots::kReturnCaption, "key/Return.bmp"},
    {KeyConfigSlots::kSpareShadow, "key/gray.bmp"},
    {KeyConfigSlots::kShadow, "gray.bmp"},  // from the top folder
    {KeyConfigSlots::kLeftJoystickLabel, "key/m1PCOM.bmp"},
    {KeyConfigSlots::kRightJoystickLabel, "key/m2PCOM.bmp"},
};

constexpr SceneImage kOverImages[] = {
    {OverSlots::kEnding, "over/over1.bmp"},
    {OverSlots::kGameOver, "over/over2.bmp"},
};

constexpr SceneImage kPracticeImages[] = {
    {PracticeSlots::kSpareReturnLabel, "fight/Return.bmp"},
    {PracticeSlots::kPracticeLabel, "fight/Practice.bmp"},
    {PracticeSlots::kStage, "fight/Stage.bmp"},
    {PracticeSlots::kReturnLabel, "fight/Return.bmp"},
    {PracticeSlots::kHitBanners, "fight/messages/mFIGHT.bmp"},
    {PracticeSlots::kRingOutScroll, "fight/messages/gMESSAGE1.bmp"},
    {PracticeSlots::kMessage2, "fight/messages/gMESSAGE2.bmp"},
    {PracticeSlots::kMessage3, "fight/messages/gMESSAGE3.bmp"},
    {PracticeSlots::kKnockOutScroll, "fight/messages/gMESSAGE4.bmp"},
    {PracticeSlots::kLossScroll, "fight/messages/gMESSAGE5.bmp"},
    {PracticeSlots::kLabelShadow, "fight/gray.bmp"},
    {PracticeSlots::kGaugeFrameLife, "fight/gages_v.bmp"},
    {PracticeSlots::kGaugeFrameStamina, "fight/gages_s.bmp"},
};

constexpr SceneImageSet kFightSet = MakeSceneImageSet(kFightImages);
constexpr SceneImageSet kSelectSet = MakeSceneImageSet(kSelectImages);
constexpr SceneImageSet kTitleSet = MakeSceneImageSet(kTitleImages);
constexpr SceneImageSet kKeyConfigSet = MakeSceneImageSet(kKeyConfigImages);
constexpr SceneImageSet kOverSet = MakeSceneImageSet(kOverImages);
constexpr SceneImageSet kPracticeSet = MakeSceneImageSet(kPracticeImages);

constexpr char kImageRoot[] = "zuvo_gazou/";

void EmptyFighterSheets() {
    for (int32_t slot = kSlotLeftSheets; slot < kSlotSceneFirst; ++slot) EmptySlot(slot);
}

bool LoadSceneImageSet(const SceneImageSet& set) {
    ReleaseSceneImages();
    char path[128];
    for (int32_t k = 0; k < kSceneSlotCount; ++k) {
        if (set.files[k] == nullptr) continue;
        std::snprintf(path, sizeof path, "%s%s", kImageRoot, set.files[k]);
        LoadSlot(kSlotSceneFirst + k, path);
    }
    SetColorKeys();
    return true;
}

// A character's sheet files: "zuvo_gazou/fight/<folder>/<letter><suffix>".
struct CharacterSheets {
    const char* folder;
    char letter;
    const char* sheet9;  // the suffix of sheet 9's file
};

// clang-format off
constexpr CharacterSheets kCharacterSheets[11] = {
    {"p_mamu", 'm', "AT4.bmp"},  // sheet 9 repeats sheet 8
    {"p_horn", 'h', "AT5.bmp"},   {"p_hyou", 'y', "AT5.bmp"},   {"p_venom", 'v', "AT5.bmp"},
    {"p_tori", 't', "AT5.bmp"},   {"p_doku", 'd', "AT5.bmp"},
    {"p_carni", 'f', "AT1.bmp"},  // sheet 9 repeats sheet 5; no phase uses it
    {"p_august", 'o', "AT5.bmp"}, {"p_toguro", 'g', "AT5.bmp"}, {"p_syamo", 'k', "AT5.bmp"},
    {"p_karasu", 'q', "AT5.bmp"},
};
// clang-format on

bool LoadSheets(int32_t characterId, int32_t firstSlot) {
    const CharacterSheets& c = kCharacterSheets[characterId - 1];
    const char* suffixes[7] = {"A.bmp", "S.bmp", "AT1.bmp", "AT2.bmp", "AT3.bmp", "AT4.bmp", c.sheet9};
    for (int32_t k = 0; k < 7; ++k) EmptySlot(firstSlot + k);
    char path[128];
    for (int32_t k = 0; k < 7; ++k) {
        std::snprintf(path, sizeof path, "%sfight/%s/%c%s", kImageRoot, c.folder, c.letter, suffixes[k]);
        LoadSlot(firstSlot + k, path);
    }
    return true;
}

}  // namespace

bool LoadFightImages() { return LoadSceneImageSet(kFightSet); }
bool LoadSelectImages() { return LoadSceneImageSet(kSelectSet); }
bool LoadKeyConfigImages() { return LoadSceneImageSet(kKeyConfigSet); }
bool LoadPracticeImages() { return LoadSceneImageSet(kPracticeSet); }

// No fighter sheets stay loaded on the title, menu, ending and game-over
// screens.
bool LoadTitleImages() {
    EmptyFighterSheets();
    return LoadSceneImageSet(kTitleSet);
}
bool LoadOverImages() {
    EmptyFighterSheets();
    return LoadSceneImageSet(kOverSet);
}

void ReleaseSceneImages() {
    for (int32_t slot = kSlotSceneFirst; slot < kSurfaceSlotCount; ++slot) EmptySlot(slot);
}

bool LoadMamuSheetsLeft() { return LoadSheets(1, kSlotLeftSheets); }
bool LoadMamuSheetsRight() { return LoadSheets(1, kSlotRightSheets); }
bool LoadHornSheetsLeft() { return LoadSheets(2, kSlotLeftSheets); }
bool LoadHornSheetsRight() { return LoadSheets(2, kSlotRightSheets); }
bool LoadHyouSheetsLeft() { return LoadSheets(3, kSlotLeftSheets); }
bool LoadHyouSheetsRight() { return LoadSheets(3, kSlotRightSheets); }
bool LoadVenomSheetsLeft() { return LoadSheets(4, kSlotLeftSheets); }
bool LoadVenomSheetsRight() { return LoadSheets(4, kSlotRightSheets); }
bool LoadToriSheetsLeft() { return LoadSheets(5, kSlotLeftSheets); }
bool LoadToriSheetsRight() { return LoadSheets(5, kSlotRightSheets); }
bool LoadDokuSheetsLeft() { return LoadSheets(6, kSlotLeftSheets); }
bool LoadDokuSheetsRight() { return LoadSheets(6, kSlotRightSheets); }
bool LoadCarniSheetsLeft() { return LoadSheets(7, kSlotLeftSheets); }
bool LoadCarniSheetsRight() { return LoadSheets(7, kSlotRightSheets); }
bool LoadAugustSheetsLeft() { return LoadSheets(8, kSlotLeftSheets); }
bool LoadAugustSheetsRight() { return LoadSheets(8, kSlotRightSheets); }
bool LoadToguroSheetsLeft() { return LoadSheets(9, kSlotLeftSheets); }
bool LoadToguroSheetsRight() { return LoadSheets(9, kSlotRightSheets); }
bool LoadSyamoSheetsLeft() { return LoadSheets(10, kSlotLeftSheets); }
bool LoadSyamoSheetsRight() { return LoadSheets(10, kSlotRightSheets); }
bool LoadKarasuSheetsLeft() { return LoadSheets(11, kSlotLeftSheets); }
bool LoadKarasuSheetsRight() { return LoadSheets(11, kSlotRightSheets); }

bool LoadCharacterSheets(int32_t characterId, SheetSide side) {
    using Loader = bool (*)();
    static constexpr Loader kLoaders[11][2] = {
        {LoadMamuSheetsLeft, LoadMamuSheetsRight},     {LoadHornSheetsLeft, LoadHornSheetsRight},
        {LoadHyouSheetsLeft, LoadHyouSheetsRight},     {LoadVenomSheetsLeft, LoadVenomSheetsRight},
        {LoadToriSheetsLeft, LoadToriSheetsRight},     {LoadDokuSheetsLeft, LoadDokuSheetsRight},
        {LoadCarniSheetsLeft, LoadCarniSheetsRight},   {LoadAugustSheetsLeft, LoadAugustSheetsRight},
        {LoadToguroSheetsLeft, LoadToguroSheetsRight}, {LoadSyamoSheetsLeft, LoadSyamoSheetsRight},
        {LoadKarasuSheetsLeft, LoadKarasuSheetsRight},
    };
    if (characterId < 1 || characterId > 11) return false;
    return kLoaders[characterId - 1][side == SheetSide::kLeft ? 0 : 1]();
}

}  // namespace zuvo
