#pragma once
// Pieces several screens share.
#include <cstdint>

#include "fighters/fighter.h"
#include "game/presentation_draw.h"

namespace zuvo {

// The bottom-right label from labelSlot with its gray shadow from shadowSlot
// 15 pixels right and 5 down.
void DrawLabelWithShadow(int32_t shadowSlot, int32_t labelSlot);

// Source rows of a character's name in the name bars' picture, whose layout
// media/scene_picture_files.h gives. False for an id the roster does not hold.
bool NameRow(int32_t characterId, ScreenRect* source);

// A character's name from the name image in slot to destination.
void DrawNameBar(int32_t slot, int32_t characterId, ScreenRect destination);

// The knock-out cut-in a fight frame shows instead of stage and fighters, or
// kNoCutIn for the normal scene: during a hit-stop, the winner's picture of a
// fighter whose life went below 0; with both below 0 the left fighter's
// picture wins.
constexpr int32_t kNoCutIn = 16;
int32_t ChooseCutIn(const Fighter& left, const Fighter& right, int32_t hitStop);

}  // namespace zuvo
