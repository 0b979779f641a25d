/*
 * Fills the surface slots with the pictures of one scene or the sheets of one fighter. Lists of
 * slot and file pairs are turned at compile time into tables indexed by slot, and each scene
 * loader hands its table to LoadSceneImageSet, which empties the scene slots, loads the files and
 * then sets the colour keys. Fighter sheets go into the slots below and get no keys of their own,
 * so LoadCharacterSheets has to run before the scene load that is to key them.
 */
#include "media/bitmap_sets.h"

#include <cstddef>
#include <cstdio>

#include "fighters/roster_table.h"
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
    // Value initialization leaves each unlisted slot null, which the loader takes as "nothing to
    // load".
    SceneImageSet set{};
    // Slot 17 lands in files[0] and slot 36 in files[19]. An index outside the array is not
    // allowed in a constant expression, hence the build error. A slot listed twice gives none: the
    // later file replaces the earlier.
    for (const SceneImage& image : images) set.files[image.slot - kSlotSceneFirst] = image.file;
    return set;
}

// The order of entries is free, since the slot alone decides the place. Slots 18 and 27 to 29 are
// not listed, so they stay empty during a fight.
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

// The same return label file is listed for slots 17 and 20, so it is loaded once for each.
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

// These must stay constexpr: that forces the tables to be built by the compiler, where a bad slot
// is caught.
constexpr SceneImageSet kFightSet = MakeSceneImageSet(kFightImages);
constexpr SceneImageSet kSelectSet = MakeSceneImageSet(kSelectImages);
constexpr SceneImageSet kTitleSet = MakeSceneImageSet(kTitleImages);
constexpr SceneImageSet kKeyConfigSet = MakeSceneImageSet(kKeyConfigImages);
constexpr SceneImageSet kOverSet = MakeSceneImageSet(kOverImages);
constexpr SceneImageSet kPracticeSet = MakeSceneImageSet(kPracticeImages);

constexpr char kImageRoot[] = "zuvo_gazou/";

// Covers both sides in one pass, slots 3 to 16, and stops before the first scene slot.
void EmptyFighterSheets() {
    for (int32_t slot = kSlotLeftSheets; slot < kSlotSceneFirst; ++slot) EmptySlot(slot);
}

bool LoadSceneImageSet(const SceneImageSet& set) {
    // Needed because null entries are skipped below: the over set fills just 21 and 22, and
    // without this the previous scene's pictures would remain in the other slots.
    ReleaseSceneImages();
    char path[128];
    for (int32_t k = 0; k < kSceneSlotCount; ++k) {
        if (set.files[k] == nullptr) continue;
        std::snprintf(path, sizeof path, "%s%s", kImageRoot, set.files[k]);
        LoadSlot(kSlotSceneFirst + k, path);
    }
    // Comes after the loop so that the new pictures are keyed too, along with fighter sheets
    // loaded earlier.
    SetColorKeys();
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
    // Leaves the slots below 17 alone, so the fighters' sheets outlast a change of scene set.
    for (int32_t slot = kSlotSceneFirst; slot < kSurfaceSlotCount; ++slot) EmptySlot(slot);
}

bool LoadCharacterSheets(int32_t characterId, SheetSide side) {
    // Looked up before any slot is emptied, so an unknown id leaves the side's present sheets in
    // place.
    const RosterEntry* character = FindRosterEntry(characterId);
    if (character == nullptr) return false;
    const int32_t firstSlot = side == SheetSide::kLeft ? kSlotLeftSheets : kSlotRightSheets;
    // Six suffixes are the same for each character; the seventh comes from the roster row and
    // fills the side's last slot, 9 or 16.
    const char* suffixes[7] = {"A.bmp", "S.bmp", "AT1.bmp", "AT2.bmp", "AT3.bmp", "AT4.bmp", character->sheetNine};
    for (int32_t k = 0; k < 7; ++k) EmptySlot(firstSlot + k);
    char path[128];
    for (int32_t k = 0; k < 7; ++k) {
        // With folder "abc" and letter 'Z', k = 2 gives "zuvo_gazou/fight/abc/ZAT1.bmp", which
        // goes to slot 5 on the left or 12 on the right.
        std::snprintf(path, sizeof path, "%sfight/%s/%c%s", kImageRoot, character->folder, character->fileLetter,
                      suffixes[k]);
        LoadSlot(firstSlot + k, path);
    }
    return true;
}

}  // namespace zuvo
