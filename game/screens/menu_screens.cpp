// The title, main-menu and character-select screens. They have no colour
// fill: the full-screen title picture covers all but the last column and row.
#include "fighters/roster_table.h"
#include "game/presentation_draw.h"
#include "game/screens/screen_parts.h"
#include "game/screens/screens.h"
#include "media/bitmap_sets.h"

namespace zuvo {

namespace {

constexpr ScreenRect kShadowSource{0, 0, 199, 29};

// The title set's full-screen picture, or the select set's copy of it.
void DrawTitlePicture(int32_t slot) { BlitSlot(slot, ScreenRect{0, 0, 799, 599}, ScreenRect{0, 0, 799, 599}); }

// One roster column: shadows, then the names; the chosen name stands 100
// pixels to the right.
void DrawRoster(int32_t chosenId, int32_t shadowX, int32_t shadowY, int32_t nameX, int32_t nameY) {
    for (int32_t j = 0; j < kCharacterCount; ++j) {
        BlitSlot(SelectSlots::kNameShadow, kShadowSource,
                 ScreenRect{shadowX, shadowY + 40 * j, shadowX + 199, shadowY + 29 + 40 * j});
    }
    for (int32_t j = 0; j < kCharacterCount; ++j) {
        const int32_t x = j == chosenId - 1 ? nameX + 100 : nameX;
        DrawNameBar(SelectSlots::kNames, j + 1, ScreenRect{x, nameY + 40 * j, x + 199, nameY + 29 + 40 * j});
    }
}

}  // namespace

void DrawTitle(platform::Window* window) {
    DrawTitlePicture(TitleSlots::kTitlePicture);
    PresentFrame(window);
}

void DrawMenu(const MatchRecord& match, platform::Window* window) {
    const int32_t mode = match.context.mode;
    // The menu goes on with the title's set.
    DrawTitlePicture(TitleSlots::kTitlePicture);
    for (int32_t j = 0; j < kMenuEntryCount; ++j) {
        BlitSlot(TitleSlots::kEntryShadow, kShadowSource, ScreenRect{70, 105 + 40 * j, 269, 134 + 40 * j});
    }
    for (int32_t j = 0; j < kMenuEntryCount; ++j) {
        const int32_t x = kFirstMenuMode + j == mode ? 150 : 50;
        BlitSlot(TitleSlots::kMenuEntries, ScreenRect{0, 30 * j, 199, 30 * j + 30},
                 ScreenRect{x, 100 + 40 * j, x + 199, 129 + 40 * j});
    }
    DrawLabelWithShadow(TitleSlots::kLabelShadow, TitleSlots::kEndLabel);
    PresentFrame(window);
}

void DrawSelect(const MatchRecord& match, platform::Window* window) {
    DrawTitlePicture(SelectSlots::kTitlePicture);
    DrawRoster(match.left.characterId, 70, 40, 30, 30);
    // A computer opponent (or the practice dummy) is not chosen here.
    if (match.right.cpuLevel == 0) DrawRoster(match.right.characterId, 590, 90, 550, 80);
    DrawLabelWithShadow(SelectSlots::kLabelShadow, SelectSlots::kReturnLabel);
    PresentFrame(window);
}

}  // namespace zuvo
