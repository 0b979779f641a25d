#pragma once
// The eleven characters' vitals, ground lines, sprite folders and the attack
// moves each stance defines.
#include <cstdint>

namespace zuvo {

constexpr int32_t kCharacterCount = 11;

struct RosterEntry {
    int32_t characterId;
    const char* className;
    const char* folder;
    char fileLetter;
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
    {1, "Mamu", "p_mamu", 'm', 4500, 460, 8, 5, 290, 12, 19, 12, 18},
    {2, "Horn", "p_horn", 'h', 4500, 440, 8, 5, 280, 12, 18, 12, 19},
    {3, "Hyou", "p_hyou", 'y', 4400, 420, 8, 5, 280, 12, 19, 12, 19},
    {4, "Venom", "p_venom", 'v', 4600, 400, 8, 5, 280, 12, 19, 12, 18},
    {5, "Tori", "p_tori", 't', 4400, 450, 8, 5, 280, 12, 19, 12, 19},
    {6, "Doku", "p_doku", 'd', 4600, 410, 8, 5, 280, 12, 20, 12, 19},
    {7, "Carni", "p_carni", 'f', 4600, 420, 8, 3, 290, 12, 18, 12, 19},
    {8, "August", "p_august", 'o', 4100, 390, 8, 5, 290, 12, 19, 12, 19},
    {9, "Toguro", "p_toguro", 'g', 4700, 370, 8, 5, 290, 12, 21, 13, 20},
    {10, "Syamo", "p_syamo", 'k', 3800, 360, 8, 5, 290, 12, 20, 12, 17},
    {11, "Karasu", "p_karasu", 'q', 4400, 400, 8, 5, 290, 12, 19, 12, 19},
};

// The roster entry of a CharacterId, or null outside 1 to 11.
inline const RosterEntry* FindRosterEntry(int32_t characterId) {
    if (characterId < 1 || characterId > kCharacterCount) return nullptr;
    return &kRoster[characterId - 1];
}

}  // namespace zuvo
