/*
 * Cuts and places pictures by slot number, so a caller must pass slots of the scene set then
 * loaded; NameRow's id check lets DrawNameBar draw nothing for an unknown character.
 */
#include "game/screens/screen_parts.h"

#include "fighters/roster_table.h"
#include "media/scene_picture_files.h"

namespace zuvo {

namespace {

constexpr ScreenRect kLabelSource{0, 0, 269, 29};

}  // namespace

void DrawLabelWithShadow(int32_t shadowSlot, int32_t labelSlot) {
    // Shadow first, so the label covers it where the two overlap.
    BlitSlot(shadowSlot, kLabelSource, ScreenRect{525, 565, 794, 594});
    BlitSlot(labelSlot, kLabelSource, ScreenRect{510, 560, 779, 589});
}

bool NameRow(int32_t characterId, ScreenRect* source) {
    if (characterId < 1 || characterId > kCharacterCount) return false;
    const int32_t top = kNameBarHeight * NameBarRow(characterId);
    *source = ScreenRect{0, top, 199, top + kNameBarHeight};
    return true;
}

void DrawNameBar(int32_t slot, int32_t characterId, ScreenRect destination) {
    ScreenRect source{};
    if (NameRow(characterId, &source)) BlitSlot(slot, source, destination);
}

int32_t ChooseCutIn(const Fighter& left, const Fighter& right, int32_t hitStop) {
    int32_t picture = kNoCutIn;
    if (hitStop > 0) {
        // With both lives below 0 the second test overwrites the first; a life of exactly 0 sets
        // no picture.
        if (left.life < 0) picture = right.Current().koPicture;
        if (right.life < 0) picture = left.Current().koPicture;
    }
    return picture;
}

}  // namespace zuvo
