#pragma once
// The six scene image sets (slots 17 to 36) and the per-character sheet
// loaders (slots 3 to 16).
#include <cstdint>

namespace zuvo {

// One scene's images: the file for each of slots 17 to 36 (paths below
// "zuvo_gazou/"), or null to leave the slot empty.
constexpr int32_t kSceneSlotCount = 20;
struct SceneImageSet {
    const char* files[kSceneSlotCount];
};

// Each empties slots 17 to 36, loads its files, keys every loaded surface and
// returns true whatever was loaded. The title and over sets first empty the
// fighters' slots 3 to 16.
bool LoadFightImages();
bool LoadSelectImages();
bool LoadTitleImages();
bool LoadKeyConfigImages();
bool LoadOverImages();
bool LoadPracticeImages();

// Empties every loaded slot from 17 to 36.
void ReleaseSceneImages();

// The sheet loaders: one per CharacterId and side. Each empties the side's
// seven slots and loads the character's seven sheets into them; no colour
// keys are set (the scene set loaded next keys them). Each returns true.
bool LoadMamuSheetsLeft();
bool LoadMamuSheetsRight();
bool LoadHornSheetsLeft();
bool LoadHornSheetsRight();
bool LoadHyouSheetsLeft();
bool LoadHyouSheetsRight();
bool LoadVenomSheetsLeft();
bool LoadVenomSheetsRight();
bool LoadToriSheetsLeft();
bool LoadToriSheetsRight();
bool LoadDokuSheetsLeft();
bool LoadDokuSheetsRight();
bool LoadCarniSheetsLeft();
bool LoadCarniSheetsRight();
bool LoadAugustSheetsLeft();
bool LoadAugustSheetsRight();
bool LoadToguroSheetsLeft();
bool LoadToguroSheetsRight();
bool LoadSyamoSheetsLeft();
bool LoadSyamoSheetsRight();
bool LoadKarasuSheetsLeft();
bool LoadKarasuSheetsRight();

enum class SheetSide : int32_t { kLeft = 0, kRight = 1 };

// Runs the sheet loader of characterId (1 to 11) for the side. False, and
// nothing loaded, for an id outside 1 to 11.
bool LoadCharacterSheets(int32_t characterId, SheetSide side);

}  // namespace zuvo
