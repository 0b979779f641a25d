#pragma once
// The six scene image sets (slots 17 to 36) and the characters' sheet
// loader (slots 3 to 16).
#include <cstdint>

#include "media/surface_table.h"

namespace zuvo {

// Where each scene image set puts its pictures: one map per set, naming the
// slots by what their pictures are. The set's loader fills the slots by these
// names and the screens draw by them, so a set changes here and in its list
// of files only.

// The slots both bout sets (fight and practice) fill alike, for what both bout
// screens draw: the stage blit, the gauge frames and the label's shadow.
struct BoutSlots {
    static constexpr int32_t kStage = 19;  // 1400 x 400, scrolled
    static constexpr int32_t kLabelShadow = 30;
    static constexpr int32_t kGaugeFrameLife = 31;     // big frames, one column per side
    static constexpr int32_t kGaugeFrameStamina = 32;  // small frames likewise
};

// LoadFightImages: the fight intro, the fight and the bout result.
struct FightSlots {
    static constexpr int32_t kReturnLabel = 17;
    static constexpr int32_t kStage = BoutSlots::kStage;
    static constexpr int32_t kIntroBanners = 20;  // the intro's three banners, 60 rows each
    static constexpr int32_t kHitBanners = 21;    // the counter-hit and the hit banner side by side
    static constexpr int32_t kRingOutScroll = 22;
    static constexpr int32_t kNameBars = 23;  // 30 rows per character
    static constexpr int32_t kMessage3 = 24;  // shown by image 5, which no preset launches
    static constexpr int32_t kKnockOutScroll = 25;
    static constexpr int32_t kLossScroll = 26;  // the ring-out loss
    static constexpr int32_t kLabelShadow = BoutSlots::kLabelShadow;
    static constexpr int32_t kGaugeFrameLife = BoutSlots::kGaugeFrameLife;
    static constexpr int32_t kGaugeFrameStamina = BoutSlots::kGaugeFrameStamina;
    static constexpr int32_t kCutIns = 33;  // four knock-out cut-in pictures, 33 to 36
    static constexpr int32_t kCutInSheets = 4;
};

// LoadPracticeImages. The practice screen shows no message sprites, so the
// pictures in 21 to 26 stay unseen there.
struct PracticeSlots {
    static constexpr int32_t kSpareReturnLabel = 17;  // the label the screen draws is slot 20's
    static constexpr int32_t kPracticeLabel = 18;
    static constexpr int32_t kStage = BoutSlots::kStage;
    static constexpr int32_t kReturnLabel = 20;
    static constexpr int32_t kHitBanners = 21;
    static constexpr int32_t kRingOutScroll = 22;
    static constexpr int32_t kMessage2 = 23;
    static constexpr int32_t kMessage3 = 24;
    static constexpr int32_t kKnockOutScroll = 25;
    static constexpr int32_t kLossScroll = 26;
    static constexpr int32_t kLabelShadow = BoutSlots::kLabelShadow;
    static constexpr int32_t kGaugeFrameLife = BoutSlots::kGaugeFrameLife;
    static constexpr int32_t kGaugeFrameStamina = BoutSlots::kGaugeFrameStamina;
};

// LoadTitleImages: the title, and the main menu, which loads none of its own.
struct TitleSlots {
    static constexpr int32_t kTitlePicture = 17;  // full screen
    static constexpr int32_t kMenuEntries = 18;   // 30 rows per entry
    static constexpr int32_t kEntryShadow = 19;
    static constexpr int32_t kEndLabel = 20;
    static constexpr int32_t kLabelShadow = 30;
};

// LoadSelectImages: the character select.
struct SelectSlots {
    static constexpr int32_t kTitlePicture = 17;
    static constexpr int32_t kNames = 18;  // 30 rows per character
    static constexpr int32_t kNameShadow = 19;
    static constexpr int32_t kReturnLabel = 20;
    static constexpr int32_t kLabelShadow = 30;
};

// LoadKeyConfigImages: the key configuration.
struct KeyConfigSlots {
    static constexpr int32_t kHelp = 17;           // loaded, never drawn
    static constexpr int32_t kButtonLabels = 18;   // 30 rows per button
    static constexpr int32_t kCursorSprites = 19;  // the left player's, then the right player's
    static constexpr int32_t kActions = 20;        // guard, LA, RA: 30 rows each
    static constexpr int32_t kDecideCaption = 21;
    static constexpr int32_t kJoypadCaption = 22;
    static constexpr int32_t kReturnCaption = 23;
    static constexpr int32_t kSpareShadow = 24;  // loaded, never drawn
    static constexpr int32_t kShadow = 30;
    static constexpr int32_t kLeftJoystickLabel = 31;
    static constexpr int32_t kRightJoystickLabel = 32;
};

// LoadOverImages: the ending and the game over.
struct OverSlots {
    static constexpr int32_t kEnding = 21;
    static constexpr int32_t kGameOver = 22;
};

// One scene's images: the file for each of slots 17 to 36 (paths below
// "zuvo_gazou/"), or null to leave the slot empty.
constexpr int32_t kSceneSlotCount = kSurfaceSlotCount - kSlotSceneFirst;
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

enum class SheetSide : int32_t { kLeft = 0, kRight = 1 };

// Empties the side's seven slots (3 to 9 left, 10 to 16 right) and loads
// the seven sheets of characterId's row of the roster (fighters/roster_table.h)
// into them; no colour keys are set (the scene set loaded next keys them).
// True, whatever was loaded; false, and nothing touched, for an id the
// roster does not hold.
bool LoadCharacterSheets(int32_t characterId, SheetSide side);

}  // namespace zuvo
