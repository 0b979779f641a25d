/*
 * Lays out six slot-to-file tables at compile time and fills the surface slots from them at run
 * time. A scene loader passes its table to LoadSceneImageSet, which empties the scene slots, loads
 * the named files and then sets the colour keys. Character sheets live in the slots below and get
 * their keys from that same pass, so they have to be loaded before the scene set. The title and
 * over loaders drop those sheets, and a bout after them needs the sheets loaded again.
 */
#include "media/bitmap_sets.h"

#include <cstddef>
#include <cstdio>

#include "fighters/roster_table.h"
#include "media/display.h"
#include "media/scene_picture_files.h"
#include "media/surface_table.h"

namespace zuvo {
namespace {

// One picture of a set: its slot by name and its path below "zuvo_gazou/".
struct SceneImage {
    // The absolute slot number, not an index into the set's array.
    int32_t slot;
    const char* file;
};

// A slot outside 17 to 36 stops the build here.
template <size_t N>
constexpr SceneImageSet MakeSceneImageSet(const SceneImage (&images)[N]) {
    // Zeroed first, so a slot that no image names stays null and is skipped on loading.
    SceneImageSet set{};
    // Slot 17 goes to files[0] and slot 36 to files[19]. A slot listed twice still compiles, and
    // the later entry wins.
    for (const SceneImage& image : images) set.files[image.slot - kSlotSceneFirst] = image.file;
    return set;
}

// The cut-ins take 33 to 36, the last scene slots, so a fifth one would not build.
constexpr SceneImage kFightImages[] = {
    {FightSlots::kReturnLabel, scene_files::kBoutReturnLabel},
    {FightSlots::kStage, scene_files::kStage},
    {FightSlots::kIntroBanners, scene_files::kIntroBanners},
    {FightSlots::kHitBanners, scene_files::kHitBanners},
    {FightSlots::kRingOutScroll, scene_files::kRingOutScroll},
    {FightSlots::kNameBars, scene_files::kNameBars},
    {FightSlots::kMessage3, scene_files::kMessage3},
    {FightSlots::kKnockOutScroll, scene_files::kKnockOutScroll},
    {FightSlots::kLossScroll, scene_files::kLossScroll},
    {FightSlots::kLabelShadow, scene_files::kBoutLabelShadow},
    {FightSlots::kGaugeFrameLife, scene_files::kLifeFrames},
    {FightSlots::kGaugeFrameStamina, scene_files::kStaminaFrames},
    {FightSlots::kCutIns + 0, scene_files::kCutIns[0]},
    {FightSlots::kCutIns + 1, scene_files::kCutIns[1]},
    {FightSlots::kCutIns + 2, scene_files::kCutIns[2]},
    {FightSlots::kCutIns + 3, scene_files::kCutIns[3]},
};

// The name bars sit in slot 18 here but in 23 for a fight: a slot number means something only
// together with its set.
constexpr SceneImage kSelectImages[] = {
    {SelectSlots::kTitlePicture, scene_files::kTitlePicture},
    {SelectSlots::kNames, scene_files::kNameBars},
    {SelectSlots::kNameShadow, scene_files::kNameShadow},
    {SelectSlots::kReturnLabel, scene_files::kSelectReturnLabel},
    {SelectSlots::kLabelShadow, scene_files::kSelectLabelShadow},
};

constexpr SceneImage kTitleImages[] = {
    {TitleSlots::kTitlePicture, scene_files::kTitlePicture},    {TitleSlots::kMenuEntries, scene_files::kMenuEntries},
    {TitleSlots::kEntryShadow, scene_files::kMenuEntryShadow},  {TitleSlots::kEndLabel, scene_files::kEndLabel},
    {TitleSlots::kLabelShadow, scene_files::kTitleLabelShadow},
};

constexpr SceneImage kKeyConfigImages[] = {
    {KeyConfigSlots::kHelp, scene_files::kKeyHelp},
    {KeyConfigSlots::kButtonLabels, scene_files::kKeyButtonLabels},
    {KeyConfigSlots::kCursorSprites, scene_files::kKeyCursors},
    {KeyConfigSlots::kActions, scene_files::kKeyActions},
    {KeyConfigSlots::kDecideCaption, scene_files::kKeyDecideCaption},
    {KeyConfigSlots::kJoypadCaption, scene_files::kKeyJoypadCaption},
    {KeyConfigSlots::kReturnCaption, scene_files::kKeyReturnCaption},
    {KeyConfigSlots::kSpareShadow, scene_files::kKeySpareShadow},
    {KeyConfigSlots::kShadow, scene_files::kKeyShadow},
    {KeyConfigSlots::kLeftJoystickLabel, scene_files::kKeyLeftJoystickLabel},
    {KeyConfigSlots::kRightJoystickLabel, scene_files::kKeyRightJoystickLabel},
};

constexpr SceneImage kOverImages[] = {
    {OverSlots::kEnding, scene_files::kEnding},
    {OverSlots::kGameOver, scene_files::kGameOver},
};

// Slot 23 holds a message picture here and the name bars in a fight, so drawing code shared by
// both bouts should take its slots from BoutSlots.
constexpr SceneImage kPracticeImages[] = {
    {PracticeSlots::kSpareReturnLabel, scene_files::kBoutReturnLabel},
    {PracticeSlots::kPracticeLabel, scene_files::kPracticeLabel},
    {PracticeSlots::kStage, scene_files::kStage},
    {PracticeSlots::kReturnLabel, scene_files::kBoutReturnLabel},
    {PracticeSlots::kHitBanners, scene_files::kHitBanners},
    {PracticeSlots::kRingOutScroll, scene_files::kRingOutScroll},
    {PracticeSlots::kMessage2, scene_files::kMessage2},
    {PracticeSlots::kMessage3, scene_files::kMessage3},
    {PracticeSlots::kKnockOutScroll, scene_files::kKnockOutScroll},
    {PracticeSlots::kLossScroll, scene_files::kLossScroll},
    {PracticeSlots::kLabelShadow, scene_files::kBoutLabelShadow},
    {PracticeSlots::kGaugeFrameLife, scene_files::kLifeFrames},
    {PracticeSlots::kGaugeFrameStamina, scene_files::kStaminaFrames},
};

// constexpr forces evaluation during the build, which is what turns a slot outside the array into
// a compile error.
constexpr SceneImageSet kFightSet = MakeSceneImageSet(kFightImages);
constexpr SceneImageSet kSelectSet = MakeSceneImageSet(kSelectImages);
constexpr SceneImageSet kTitleSet = MakeSceneImageSet(kTitleImages);
constexpr SceneImageSet kKeyConfigSet = MakeSceneImageSet(kKeyConfigImages);
constexpr SceneImageSet kOverSet = MakeSceneImageSet(kOverImages);
constexpr SceneImageSet kPracticeSet = MakeSceneImageSet(kPracticeImages);

constexpr char kImageRoot[] = "zuvo_gazou/";

// Covers both sides in one loop, which relies on the left, right and scene ranges following each
// other without a gap.
void EmptyFighterSheets() {
    for (int32_t slot = kSlotLeftSheets; slot < kSlotSceneFirst; ++slot) EmptySlot(slot);
}

bool LoadSceneImageSet(const SceneImageSet& set) {
    // Comes first so that slots this set leaves null do not keep the previous scene's pictures.
    ReleaseSceneImages();
    // The root takes 11 characters and the terminator one, leaving 116 for the file's path;
    // snprintf cuts anything longer.
    char path[128];
    for (int32_t k = 0; k < kSceneSlotCount; ++k) {
        if (set.files[k] == nullptr) continue;
        std::snprintf(path, sizeof path, "%s%s", kImageRoot, set.files[k]);
        LoadSlot(kSlotSceneFirst + k, path);
    }
    // Has to follow the loop, since it keys the surfaces loaded by then, including fighter sheets
    // still in slots 3 to 16.
    SetColorKeys();
    return true;
}

}  // namespace

// These four leave the fighters' slots alone, so sheets loaded beforehand stay for the scene.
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

bool LoadCharacterSheets(int32_t characterId, SheetSide side) {
    // Looked up before any slot is emptied, so an unknown id leaves the side's present sheets in
    // place.
    const RosterEntry* character = FindRosterEntry(characterId);
    if (character == nullptr) return false;
    const int32_t firstSlot = side == SheetSide::kLeft ? kSlotLeftSheets : kSlotRightSheets;
    // The position here is the offset from the side's first slot: S.bmp goes to slot 4 or 11, the
    // roster's own seventh sheet to 9 or 16.
    const char* suffixes[7] = {"A.bmp", "S.bmp", "AT1.bmp", "AT2.bmp", "AT3.bmp", "AT4.bmp", character->sheetNine};
    // A separate loop, so the old character's sheets are all gone before the first new one is
    // loaded.
    for (int32_t k = 0; k < 7; ++k) EmptySlot(firstSlot + k);
    char path[128];
    for (int32_t k = 0; k < 7; ++k) {
        // With folder f and letter X, k = 0 gives zuvo_gazou/fight/f/XA.bmp.
        std::snprintf(path, sizeof path, "%sfight/%s/%c%s", kImageRoot, character->folder, character->fileLetter,
                      suffixes[k]);
        LoadSlot(firstSlot + k, path);
    }
    return true;
}

}  // namespace zuvo
