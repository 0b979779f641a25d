// The bout screens: the fight (intro, fight and result scenes) and practice.
#include <cstdio>

#include "game/combo_list.h"
#include "game/presentation_draw.h"
#include "game/screens/screen_parts.h"
#include "game/screens/screens.h"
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

// The stage at the camera, then the fighters in draw-key order: the larger
// draw key goes behind; on equal keys the left fighter does.
void DrawStageAndFighters(const MatchRecord& match) {
    const GameContext& c = match.context;
    DrawStage(c.cameraX, c.shakeY, c.shakeX);
    if (match.left.Current().drawKey >= match.right.Current().drawKey) {
        DrawFighterLeft(match.left, c.leftScreenX);
        DrawFighterRight(match.right, c.rightScreenX);
    } else {
        DrawFighterRight(match.right, c.rightScreenX);
        DrawFighterLeft(match.left, c.leftScreenX);
    }
}

// The fight screen's GDI section.
void DrawFightOverlay(const MatchRecord& match) {
    if (!BeginGdi()) return;
    const GameContext& c = match.context;
    SelectPen(HudPen::Rule);
    Line(0, 120, 800, 120);
    Line(0, 449, 800, 449);
    c.DrawGaugeLines();
    SetTransparentText();
    SelectHudFont();
    char count[16];
    DrawRingOutText(ScreenRect{300, 460, 500, 510}, "RingOut");
    std::snprintf(count, sizeof count, "%d", match.left.ringOuts);
    DrawRingOutText(ScreenRect{250, 460, 400, 510}, count);
    std::snprintf(count, sizeof count, "%d", match.right.ringOuts);
    DrawRingOutText(ScreenRect{400, 460, 550, 510}, count);
    for (int32_t n = 0; n < kBoxSlotsPerKind; ++n) {
        DrawSparkSlot(c.leftSparks, n, c.leftScreenX, match.left.y);
        DrawSparkSlot(c.rightSparks, n, c.rightScreenX, match.right.y);
    }
    EndGdi();
}

// The practising player's combos for the stance they stand in.
void DrawComboList(const Fighter& player) {
    const ComboList list = CombosFor(player.characterId, player.Current().stance);
    for (int32_t k = 0; k < list.count; ++k) TextAt(450, 10 + 40 * k, list.lines[k]);
}

}  // namespace

void DrawFight(const MatchRecord& match, platform::Window* window) {
    const GameContext& c = match.context;
    const int32_t cutIn = ChooseCutIn(match.left, match.right, c.hitStop);
    FillBackBufferWhite();
    if (cutIn == kNoCutIn) {
        DrawStageAndFighters(match);
    } else {
        DrawCutIn(cutIn);
    }
    DrawFightOverlay(match);
    c.DrawGaugeFrames();
    DrawLabelWithShadow(FightSlots::kLabelShadow, FightSlots::kReturnLabel);
    DrawNameBar(FightSlots::kNameBars, match.left.characterId, ScreenRect{200, 400, 399, 429});
    DrawNameBar(FightSlots::kNameBars, match.right.characterId, ScreenRect{400, 400, 599, 429});
    // Each sprite has already moved in this frame's presentation step.
    for (const MessageSprite& scroll : c.scrolls) scroll.Draw();
    for (const auto& row : c.banners) {
        for (const MessageSprite& banner : row) banner.Draw();
    }
    PresentFrame(window);
}

void DrawPractice(const MatchRecord& match, platform::Window* window) {
    const GameContext& c = match.context;
    FillBackBufferWhite();
    DrawStageAndFighters(match);
    if (BeginGdi()) {
        // Unlike the fight screen's, these rules follow the stage's shake.
        SelectPen(HudPen::Rule);
        Line(0, 120 + c.shakeY, 800, 120 + c.shakeY);
        Line(0, 449 + c.shakeY, 800, 449 + c.shakeY);
        SelectHudFont();
        SetTextRgb(255, 0, 0);
        SetTransparentText();
        char life[32];
        std::snprintf(life, sizeof life, "Enemy's HP=%d", match.right.life);
        TextAt(500, 470, life);
        DrawComboList(match.left);
        c.DrawGaugeLines();
        // The dummy's sparks only.
        for (int32_t n = 0; n < kBoxSlotsPerKind; ++n) {
            DrawSparkSlot(c.rightSparks, n, c.rightScreenX, match.right.y);
        }
        EndGdi();
    }
    c.DrawGaugeFrames();
    BlitSlot(PracticeSlots::kPracticeLabel, ScreenRect{0, 0, 269, 29}, ScreenRect{10, 10, 279, 39});
    DrawLabelWithShadow(PracticeSlots::kLabelShadow, PracticeSlots::kReturnLabel);
    PresentFrame(window);
}

}  // namespace zuvo
