#pragma once
// Which pose each cell of a fighter's sheets shows, found from the move
// tables: every phase a fighter can reach names a sheet and cell, and the
// cell takes the pose of the most telling phase that uses it (an attack's
// hit over its wind-up, a stand over the rest frames that share it).
#include <cstdint>

#include "fighters/fighter.h"
#include "tools/assets/fighter_pose.h"

namespace assets {

constexpr int32_t kSheetCount = 10;
constexpr int32_t kCellCount = 12;

struct CellPlan {
    bool used = false;
    int32_t priority = -1;
    int32_t stance = 0;  // whose accent the figure wears
    Pose pose;
};

struct SheetPlan {
    CellPlan cells[kSheetCount][kCellCount];
};

// Every phase reachable from the stands, the reactions and the falls.
void ReachablePhases(const zuvo::Fighter& f, bool reachable[zuvo::kPhaseCount]);

// The plan of one set-up fighter (its character id picks the strike limbs).
void PlanSheets(const zuvo::Fighter& f, SheetPlan* plan);

}  // namespace assets
