#include "media/bitmap_sets.h"

#include <cstdio>

#include "media/display.h"
#include "media/surface_table.h"

namespace zuvo {
namespace {

// Paths below "zuvo_gazou/", for slots 17 to 36 in order.
constexpr SceneImageSet kFightSet{{
    "fight/Return.bmp", nullptr, "fight/Stage.bmp", "fight/messages/mSTART.bmp",
    "fight/messages/mFIGHT.bmp", "fight/messages/gMESSAGE1.bmp", "select/NameBar.bmp",
    "fight/messages/gMESSAGE3.bmp", "fight/messages/gMESSAGE4.bmp", "fight/messages/gMESSAGE5.bmp",
    nullptr, nullptr, nullptr, "fight/gray.bmp", "fight/gages_v.bmp", "fight/gages_s.bmp",
    "fight/KOFS1.bmp", "fight/KOFS2.bmp", "fight/KOFS3.bmp", "fight/KOFS4.bmp",
}};

constexpr SceneImageSet kSelectSet{{
    "start/Zuvo_Title.bmp", "select/NameBar.bmp", "select/ShadowBar.bmp", "select/Return.bmp",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "select/gray.bmp", nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
}};

constexpr SceneImageSet kTitleSet{{
    "start/Zuvo_Title.bmp", "start/StartBar.bmp", "start/ShadowBar.bmp", "start/End.bmp",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "start/gray.bmp", nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
}};

constexpr SceneImageSet kKeyConfigSet{{
    "key/setumei.bmp", "key/button_array.bmp", "key/cursor.bmp", "key/ButtonCtrl.bmp",
    "key/decide.bmp", "key/Joypad.bmp", "key/Return.bmp", "key/gray.bmp", nullptr, nullptr,
    nullptr, nullptr, nullptr, "gray.bmp", "key/m1PCOM.bmp", "key/m2PCOM.bmp",
    nullptr, nullptr, nullptr, nullptr,
}};

constexpr SceneImageSet kOverSet{{
    nullptr, nullptr, nullptr, nullptr, "over/over1.bmp", "over/over2.bmp", nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
}};

constexpr SceneImageSet kPracticeSet{{
    "fight/Return.bmp", "fight/Practice.bmp", "fight/Stage.bmp", "fight/Return.bmp",
    "fight/messages/mFIGHT.bmp", "fight/messages/gMESSAGE1.bmp", "fight/messages/gMESSAGE2.bmp",
    "fight/messages/gMESSAGE3.bmp", "fight/messages/gMESSAGE4.bmp", "fight/messages/gMESSAGE5.bmp",
    nullptr, nullptr, nullptr, "fight/gray.bmp", "fight/gages_v.bmp", "fight/gages_s.bmp",
    nullptr, nullptr, nullptr, nullptr,
}};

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

constexpr CharacterSheets kCharacterSheets[11] = {
    {"p_mamu", 'm', "AT4.bmp"},  // sheet 9 repeats sheet 8
    {"p_horn", 'h', "AT5.bmp"},   {"p_hyou", 'y', "AT5.bmp"},   {"p_venom", 'v', "AT5.bmp"},
    {"p_tori", 't', "AT5.bmp"},   {"p_doku", 'd', "AT5.bmp"},
    {"p_carni", 'f', "AT1.bmp"},  // sheet 9 repeats sheet 5; no phase uses it
    {"p_august", 'o', "AT5.bmp"}, {"p_toguro", 'g', "AT5.bmp"}, {"p_syamo", 'k', "AT5.bmp"},
    {"p_karasu", 'q', "AT5.bmp"},
};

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
