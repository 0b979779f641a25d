#pragma once
// The eleven characters' vitals, ground lines, sprite sheet files and the
// attack moves each stance defines: one row a character, read by the set-up,
// the sheet loader and the asset generator.
#include <cstdint>

namespace zuvo {

constexpr int32_t kCharacterCount = 11;

struct RosterEntry {
    int32_t characterId;
    const char* className;
    // The seven sheet files are "fight/<folder>/<fileLetter><suffix>" below the
    // picture folder, the suffixes "A.bmp", "S.bmp", "AT1.bmp" to "AT4.bmp"
    // and, for sheet 9, sheetNine: "AT5.bmp", or an earlier sheet's suffix
    // where the character repeats that sheet.
    const char* folder;
    char fileLetter;
    const char* sheetNine;
    int32_t life;
    int32_t stamina;
    int32_t lifeRegen;
    int32_t staminaRegen;
    int32_t groundY;
    int32_t firstAttackA;
    int32_t lastAttackA;
    int32_t firstAttackS;
    int32_t lastAttackS;
};

inline constexpr RosterEntry kRoster[kCharacterCount] = {
    {1, "Mamu", "p_mamu", 'm', "AT4.bmp", 4500, 460, 8, 5, 290, 12, 19, 12, 18},  // sheet 9 repeats sheet 8
    {2, "Horn", "p_horn", 'h', "AT5.bmp", 4500, 440, 8, 5, 280, 12, 18, 12, 19},
    {3, "Hyou", "p_hyou", 'y', "AT5.bmp", 4400, 420, 8, 5, 280, 12, 19, 12, 19},
    {4, "Venom", "p_venom", 'v', "AT5.bmp", 4600, 400, 8, 5, 280, 12, 19, 12, 18},
    {5, "Tori", "p_tori", 't', "AT5.bmp", 4400, 450, 8, 5, 280, 12, 19, 12, 19},
    {6, "Doku", "p_doku", 'd', "AT5.bmp", 4600, 410, 8, 5, 280, 12, 20, 12, 19},
    {7, "Carni", "p_carni", 'f', "AT1.bmp", 4600, 420, 8, 3, 290, 12, 18, 12, 19},  // sheet 9 repeats sheet 5, unused
    {8, "August", "p_august", 'o', "AT5.bmp", 4100, 390, 8, 5, 290, 12, 19, 12, 19},
    {9, "Toguro", "p_toguro", 'g', "AT5.bmp", 4700, 370, 8, 5, 290, 12, 21, 13, 20},
    {10, "Syamo", "p_syamo", 'k', "AT5.bmp", 3800, 360, 8, 5, 290, 12, 20, 12, 17},
    {11, "Karasu", "p_karasu", 'q', "AT5.bmp", 4400, 400, 8, 5, 290, 12, 19, 12, 19},
};

// The roster entry of a CharacterId, or null outside 1 to 11.
inline const RosterEntry* FindRosterEntry(int32_t characterId) {
    if (characterId < 1 || characterId > kCharacterCount) return nullptr;
    return &kRoster[characterId - 1];
}

}  // namespace zuvo
