#pragma once
// The fighters' sprite sheets: a 4 x 3 grid of 200-pixel cells, each figure
// facing right with the fighter point at cell pixel (100, 100), on magenta.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/sheet_plan.h"

namespace assets {

constexpr int32_t kSheetWidth = 800;
constexpr int32_t kSheetHeight = 600;

// The files of a character's sheets 3-9, by sheet. Where two sheets read
// one file (a character whose sheet 9 re-reads an earlier sheet) the names
// repeat.
std::vector<std::string> CharacterSheetFiles(int32_t characterId);

// One sheet file of a character: every sheet that reads the file adds its
// cells. groundY is the character's ground line.
Canvas DrawCharacterSheetFile(int32_t characterId, int32_t groundY, const SheetPlan& plan,
                              const std::vector<int32_t>& sheets);

// A shared reaction or fall sheet (0-2), with the plain figure.
Canvas DrawSharedSheet(int32_t sheet, const SheetPlan& plan);

}  // namespace assets
