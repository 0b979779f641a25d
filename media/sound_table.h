#pragma once
// The sound effects, written once: each player's sounds with the hit codes
// that play them, and the menus' sounds. The effect buffers
// (gDevices.soundBuffers) are made in this order, the left player's set,
// the right player's, then the menus', and every place and the count follow
// from the tables, so a new sound is a new row here.
#include <cstdint>
#include <iterator>

#include "fighters/fighter.h"

namespace zuvo {

// One sound of each player's set, and the hit codes, firstCode to lastCode,
// that play it.
struct PlayerSoundRow {
    const char* resource;
    HitCode firstCode;
    HitCode lastCode;
};

constexpr PlayerSoundRow kPlayerSounds[] = {
    {"P_HIT", kHitCodeLight, kHitCodeKnockDown},                    // a hit taken
    {"P_COUNTER", kHitCodeCounterLight, kHitCodeCounterKnockDown},  // a counter-hit taken
    {"P_SWITCH", kHitCodeSwitch, kHitCodeSwitch},                   // cue of a move's phase
    {"P_GUARD", kHitCodeGuard, kHitCodeGuard},                      // a hit guarded
    {"P_ATTACK1", kHitCodeAttack, kHitCodeAttack},                  // cue of a move's phase
    {"P_CRUSH", kHitCodeCrush, kHitCodeCrush},                      // a guard crushed
};
constexpr int32_t kPlayerSoundCount = static_cast<int32_t>(std::size(kPlayerSounds));

// Where each set starts in gDevices.soundBuffers.
constexpr int32_t kSoundLeftSet = 0;
constexpr int32_t kSoundRightSet = kSoundLeftSet + kPlayerSoundCount;
constexpr int32_t kSoundMenuSet = kSoundRightSet + kPlayerSoundCount;

// The menus' sounds by their place in gDevices.soundBuffers.
enum MenuSound : int32_t {
    kSoundDecide = kSoundMenuSet,  // a decision in the menus
    kSoundSelect,                  // a cursor move in the menus
    kSoundAhhh,                    // entering the main menu
    kSoundMenuEnd,                 // no sound: the end of the buffers
};

struct MenuSoundRow {
    MenuSound sound;
    const char* resource;
};

constexpr MenuSoundRow kMenuSounds[] = {
    {kSoundDecide, "P_DECIDE"},
    {kSoundSelect, "P_SELECT"},
    {kSoundAhhh, "P_AHHH"},
};
constexpr int32_t kMenuSoundCount = static_cast<int32_t>(std::size(kMenuSounds));

constexpr int32_t kSoundBufferCount = kSoundMenuSet + kMenuSoundCount;

// The resource of each buffer, null for a place outside them.
constexpr const char* SoundResourceName(int32_t entry) {
    if (entry < 0 || entry >= kSoundBufferCount) return nullptr;
    if (entry < kSoundMenuSet) return kPlayerSounds[entry % kPlayerSoundCount].resource;
    return kMenuSounds[entry - kSoundMenuSet].resource;
}

// Each menu sound has its row at its own place, and no hit code plays two of
// a player's sounds.
constexpr bool SoundTablesConsistent() {
    if (kSoundMenuEnd != kSoundBufferCount) return false;
    for (int32_t k = 0; k < kMenuSoundCount; ++k) {
        if (kMenuSounds[k].sound != kSoundMenuSet + k) return false;
    }
    for (int32_t a = 0; a < kPlayerSoundCount; ++a) {
        if (kPlayerSounds[a].firstCode > kPlayerSounds[a].lastCode) return false;
        for (int32_t b = a + 1; b < kPlayerSoundCount; ++b) {
            if (kPlayerSounds[a].firstCode <= kPlayerSounds[b].lastCode &&
                kPlayerSounds[b].firstCode <= kPlayerSounds[a].lastCode) {
                return false;
            }
        }
    }
    return true;
}
static_assert(SoundTablesConsistent(),
              "kMenuSounds must list every MenuSound in order, and kPlayerSounds' hit codes must not overlap");

}  // namespace zuvo
