/*
 * Turns sheet plans into pictures and names the files they belong in. Each used cell of a plan
 * becomes one figure on a key-coloured canvas, placed by a frame helper that character and shared
 * sheets both use. The finished canvas goes back to the caller, which does the writing.
 */
#include "tools/assets/fighter_sheets.h"

#include "fighters/roster_table.h"
#include "tools/assets/colours.h"
#include "tools/assets/fighter_look.h"
#include "tools/assets/fighter_pose.h"

namespace assets {

namespace {

// Feet at screen row 375 whatever the ground line: the stage floor is drawn
// there.
constexpr int32_t kFeetScreenRow = 375;

CellFrame FrameOfCell(int32_t cell, int32_t groundY) {
    const int32_t left = 200 * (cell % 4);
    const int32_t top = 200 * (cell / 4);
    // The feet row offsets the ground line: groundY 285 gives 375 - 285 = 90, so the feet stand 90
    // rows below the fighter point, at cell row 190.
    return {left + 100, top + 100, top + 100 + (kFeetScreenRow - groundY), left, top, left + 199, top + 199};
}

}  // namespace

std::vector<std::string> CharacterSheetFiles(int32_t characterId) {
    const zuvo::RosterEntry* r = zuvo::FindRosterEntry(characterId);
    // An unknown id gives an empty list.
    if (r == nullptr) return {};
    const std::string base = std::string(r->folder) + "/" + r->fileLetter;
    std::vector<std::string> files = {base + "A.bmp", base + "S.bmp"};
    for (int32_t i = 1; i <= 4; ++i) files.push_back(base + "AT" + std::to_string(i) + ".bmp");
    // Order matters: the caller takes index + 3 as the sheet number, so this seventh name is sheet
    // 9.
    files.push_back(base + r->sheetNine);
    return files;
}

Canvas DrawCharacterSheetFile(int32_t characterId, int32_t groundY, const SheetPlan& plan,
                              const std::vector<int32_t>& sheets) {
    Canvas canvas(kSheetWidth, kSheetHeight, kKey);
    const FighterLook& look = LookOf(characterId);
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const CellPlan* best = nullptr;
        for (int32_t sheet : sheets) {
            const CellPlan& c = plan.cells[sheet][cell];
            // One figure per cell; on equal priority the sheet listed first keeps it.
            if (c.used && (best == nullptr || c.priority > best->priority)) best = &c;
        }
        if (best != nullptr) DrawFighter(canvas, FrameOfCell(cell, groundY), look, best->stance, best->pose);
    }
    return canvas;
}

Canvas DrawSharedSheet(int32_t sheet, const SheetPlan& plan) {
    Canvas canvas(kSheetWidth, kSheetHeight, kKey);
    // Between the two ground lines, so the figure stands on the floor band
    // for every character.
    constexpr int32_t kSharedGroundY = 285;
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const CellPlan& c = plan.cells[sheet][cell];
        if (c.used) DrawFighter(canvas, FrameOfCell(cell, kSharedGroundY), MannequinLook(), c.stance, c.pose);
    }
    return canvas;
}

}  // namespace assets
