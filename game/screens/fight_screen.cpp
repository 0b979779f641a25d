// The bout screens: the fight (intro, fight and result scenes) and practice.
#include <cstdio>

#include "game/combo_list.h"
#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/presentation_draw.h"
#include "game/screens/screen_parts.h"
#include "media/bitmap_sets.h"
#include "media/blits.h"
#include "media/display.h"
#include "media/surface_table.h"

namespace zuvo {

namespace {

constexpr ScreenRect kCutInDestination{251, 151, 550, 450};

// The cut-in pictures are the cells of the cut-in sheets, and the first
// number past them means none.
static_assert(kNoCutIn == FightSlots::kCutInSheets * kCutInCellCount);

void DrawCutIn(int32_t picture) {
    if (picture < 0 || picture >= kNoCutIn) return;
    BlitSlot(FightSlots::kCutIns + picture / kCutInCellCount, CutInCell(picture % kCutInCellCount), kCutInDestination);
}

void DrawRingOutText(ScreenRect box, const char* text) {
    SetTextRgb(180, 180, 180);
    CentredText(ScreenRect{box.left + 5, box.top + 5, box.right + 5, box.bottom + 5}, text);
    SetTextRgb(200, 0, 0);
    CentredText(box, text);
}

// Slot n of each of the three kinds.
void DrawSparkSlot(const BoxEffectSet& sparks, int32_t n, int32_t originX, int32_t originY) {
    sparks.elements[n].DrawSpark(originX, originY);
    sparks.elements[3 + n].DrawSpark(originX, originY);
    sparks.elements[6 + n].DrawSpark(originX, originY);
}

}  // namespace

void GameContext::DrawStageAndFighters() const {
    DrawStage(cameraX, shakeY, shakeX);
    // The larger draw key goes behind; on equal keys the left fighter does.
    if (gLeft.Current().drawKey >= gRight.Current().drawKey) {
        DrawFighterLeft(gLeft, leftScreenX);
        DrawFighterRight(gRight, rightScreenX);
    } else {
        DrawFighterRight(gRight, rightScreenX);
        DrawFighterLeft(gLeft, leftScreenX);
    }
}

void GameContext::DrawFight(platform::Window* window) const {
    const int32_t cutIn = ChooseCutIn(hitStop);
    FillBackBufferWhite();
    if (cutIn == kNoCutIn) {
        DrawStageAndFighters();
    } else {
        DrawCutIn(cutIn);
    }
    DrawFightOverlay();
    DrawGaugeFrames();
    DrawLabelWithShadow(FightSlots::kLabelShadow, FightSlots::kReturnLabel);
    DrawNameBar(FightSlots::kNameBars, gLeft.characterId, ScreenRect{200, 400, 399, 429});
    DrawNameBar(FightSlots::kNameBars, gRight.characterId, ScreenRect{400, 400, 599, 429});
    // Each sprite has already moved in this frame's presentation step.
    for (const MessageSprite& scroll : scrolls) scroll.Draw();
    for (const auto& row : banners) {
        for (const MessageSprite& banner : row) banner.Draw();
    }
    PresentFrame(window);
}

void GameContext::DrawFightOverlay() const {
    if (!BeginGdi()) return;
    SelectPen(HudPen::Rule);
    Line(0, 120, 800, 120);
    Line(0, 449, 800, 449);
    DrawGaugeLines();
    SetTransparentText();
    SelectHudFont();
    char count[16];
    DrawRingOutText(ScreenRect{300, 460, 500, 510}, "RingOut");
    std::snprintf(count, sizeof count, "%d", gLeft.ringOuts);
    DrawRingOutText(ScreenRect{250, 460, 400, 510}, count);
    std::snprintf(count, sizeof count, "%d", gRight.ringOuts);
    DrawRingOutText(ScreenRect{400, 460, 550, 510}, count);
    for (int32_t n = 0; n < kBoxSlotsPerKind; ++n) {
        DrawSparkSlot(leftSparks, n, leftScreenX, gLeft.y);
        DrawSparkSlot(rightSparks, n, rightScreenX, gRight.y);
    }
    EndGdi();
}

void GameContext::DrawPractice(platform::Window* window) const {
    FillBackBufferWhite();
    DrawStageAndFighters();
    if (BeginGdi()) {
        // Unlike the fight screen's, these rules follow the stage's shake.
        SelectPen(HudPen::Rule);
        Line(0, 120 + shakeY, 800, 120 + shakeY);
        Line(0, 449 + shakeY, 800, 449 + shakeY);
        SelectHudFont();
        SetTextRgb(255, 0, 0);
        SetTransparentText();
        char life[32];
        std::snprintf(life, sizeof life, "Enemy's HP=%d", gRight.life);
        TextAt(500, 470, life);
        DrawComboList(gLeft.characterId);
        DrawGaugeLines();
        // The dummy's sparks only.
        for (int32_t n = 0; n < kBoxSlotsPerKind; ++n) DrawSparkSlot(rightSparks, n, rightScreenX, gRight.y);
        EndGdi();
    }
    DrawGaugeFrames();
    BlitSlot(PracticeSlots::kPracticeLabel, ScreenRect{0, 0, 269, 29}, ScreenRect{10, 10, 279, 39});
    DrawLabelWithShadow(PracticeSlots::kLabelShadow, PracticeSlots::kReturnLabel);
    PresentFrame(window);
}

void GameContext::DrawComboList(int32_t characterId) const {
    const ComboList list = CombosFor(characterId, gLeft.Current().stance);
    for (int32_t k = 0; k < list.count; ++k) TextAt(450, 10 + 40 * k, list.lines[k]);
}

}  // namespace zuvo
