#pragma once
// The scene pictures' files, below "zuvo_gazou/", named once for the scene
// image sets that load them (media/bitmap_sets.cpp) and the asset generator
// that draws them (tools/assets/); and the layout of the name bars' picture,
// which the screens and the generator share.
#include <cstdint>

#include "fighters/roster_table.h"

namespace zuvo::scene_files {

// Title and menu.
inline constexpr char kTitlePicture[] = "start/Zuvo_Title.bmp";
inline constexpr char kMenuEntries[] = "start/StartBar.bmp";
inline constexpr char kMenuEntryShadow[] = "start/ShadowBar.bmp";
inline constexpr char kEndLabel[] = "start/End.bmp";
inline constexpr char kTitleLabelShadow[] = "start/gray.bmp";

// Character select.
inline constexpr char kNameBars[] = "select/NameBar.bmp";
inline constexpr char kNameShadow[] = "select/ShadowBar.bmp";
inline constexpr char kSelectReturnLabel[] = "select/Return.bmp";
inline constexpr char kSelectLabelShadow[] = "select/gray.bmp";

// Key configuration; its shadow is the one picture in the top folder.
inline constexpr char kKeyHelp[] = "key/setumei.bmp";
inline constexpr char kKeyButtonLabels[] = "key/button_array.bmp";
inline constexpr char kKeyCursors[] = "key/cursor.bmp";
inline constexpr char kKeyActions[] = "key/ButtonCtrl.bmp";
inline constexpr char kKeyDecideCaption[] = "key/decide.bmp";
inline constexpr char kKeyJoypadCaption[] = "key/Joypad.bmp";
inline constexpr char kKeyReturnCaption[] = "key/Return.bmp";
inline constexpr char kKeySpareShadow[] = "key/gray.bmp";
inline constexpr char kKeyShadow[] = "gray.bmp";
inline constexpr char kKeyLeftJoystickLabel[] = "key/m1PCOM.bmp";
inline constexpr char kKeyRightJoystickLabel[] = "key/m2PCOM.bmp";

// Fight and practice.
inline constexpr char kBoutReturnLabel[] = "fight/Return.bmp";
inline constexpr char kPracticeLabel[] = "fight/Practice.bmp";
inline constexpr char kBoutLabelShadow[] = "fight/gray.bmp";
inline constexpr char kStage[] = "fight/Stage.bmp";
inline constexpr char kLifeFrames[] = "fight/gages_v.bmp";
inline constexpr char kStaminaFrames[] = "fight/gages_s.bmp";
inline constexpr int32_t kCutInSheets = 4;
inline constexpr const char* kCutIns[kCutInSheets] = {"fight/KOFS1.bmp", "fight/KOFS2.bmp", "fight/KOFS3.bmp",
                                                      "fight/KOFS4.bmp"};
inline constexpr char kIntroBanners[] = "fight/messages/mSTART.bmp";
inline constexpr char kHitBanners[] = "fight/messages/mFIGHT.bmp";
inline constexpr char kRingOutScroll[] = "fight/messages/gMESSAGE1.bmp";
inline constexpr char kMessage2[] = "fight/messages/gMESSAGE2.bmp";
inline constexpr char kMessage3[] = "fight/messages/gMESSAGE3.bmp";
inline constexpr char kKnockOutScroll[] = "fight/messages/gMESSAGE4.bmp";
inline constexpr char kLossScroll[] = "fight/messages/gMESSAGE5.bmp";

// Ending and game over.
inline constexpr char kEnding[] = "over/over1.bmp";
inline constexpr char kGameOver[] = "over/over2.bmp";

// All of them but the cut-in sheets, the full-screen pictures first.
inline constexpr const char* kAll[] = {
    kTitlePicture,
    kStage,
    kMenuEntries,
    kMenuEntryShadow,
    kEndLabel,
    kTitleLabelShadow,
    kNameBars,
    kNameShadow,
    kSelectReturnLabel,
    kSelectLabelShadow,
    kBoutReturnLabel,
    kPracticeLabel,
    kBoutLabelShadow,
    kLifeFrames,
    kStaminaFrames,
    kIntroBanners,
    kHitBanners,
    kRingOutScroll,
    kMessage2,
    kMessage3,
    kKnockOutScroll,
    kLossScroll,
    kKeyHelp,
    kKeyButtonLabels,
    kKeyCursors,
    kKeyActions,
    kKeyDecideCaption,
    kKeyJoypadCaption,
    kKeyReturnCaption,
    kKeySpareShadow,
    kKeyLeftJoystickLabel,
    kKeyRightJoystickLabel,
    kKeyShadow,
    kEnding,
    kGameOver,
};

}  // namespace zuvo::scene_files

namespace zuvo {

// The name bars' picture: one bar of 30 rows per character, CharacterId 1
// to 10 on rows 0 to 9 and 11 on row 11; row 10 is never shown.
constexpr int32_t kNameBarHeight = 30;
constexpr int32_t kNameBarRows = 12;
static_assert(kCharacterCount == 11, "the name bars' picture holds eleven characters: give a new one its row here");

// The bar's row of an id in 1 to kCharacterCount.
constexpr int32_t NameBarRow(int32_t characterId) {
    return characterId == kCharacterCount ? kNameBarRows - 1 : characterId - 1;
}

}  // namespace zuvo
