/*
 * Fills a fighter's sheet plan by letting reached phases bid for the cell they are drawn with.
 * ReachablePhases follows the phase links first, and PlanSheets then walks the marked phases by
 * stance, move and index, handing attacks to PlanAttack and other moves to PlanBasic. Both choose
 * a pose and pass it to Offer, which settles competing bids by priority. Equal bids normally go to
 * the first comer, so the walking order affects the result.
 */
#include "tools/assets/sheet_plan.h"

#include <algorithm>

#include "tools/assets/pose_library.h"

namespace assets {

namespace {

using zuvo::MakePhaseRef;
using zuvo::PhaseRef;

// Cell priorities: the higher one names the pose of a shared cell.
constexpr int32_t kPriorityActive = 10;
constexpr int32_t kPriorityStand = 9;
constexpr int32_t kPriorityGuard = 8;
constexpr int32_t kPriorityVictory = 7;
constexpr int32_t kPriorityMove = 6;
constexpr int32_t kPriorityReaction = 5;
// The phases around a hit rank below the basic poses, so a recovery that borrows the stand's cell
// (2 against 9) leaves it showing the stand.
constexpr int32_t kPriorityLeadIn = 4;
constexpr int32_t kPriorityFollow = 3;
constexpr int32_t kPriorityRecovery = 2;

// A phase whose sheet or cell is out of range is dropped silently and leaves the plan unchanged.
void Offer(SheetPlan* plan, const zuvo::Phase& phase, int32_t priority, int32_t stance, const Pose& pose) {
    if (phase.sheet < 0 || phase.sheet >= kSheetCount || phase.cell < 0 || phase.cell >= kCellCount) return;
    CellPlan& cell = plan->cells[phase.sheet][phase.cell];
    // This must come before the general priority test, which would reject the second hit as a tie.
    // Only the reach widens: 20-50 and 30-70 become 20-70, while limb, height and stance stay
    // those of the first hit.
    if (cell.used && priority == kPriorityActive && cell.priority == kPriorityActive) {
        // Two hits drawn by one cell: the streak covers both reaches.
        cell.pose.reachNear = std::min(cell.pose.reachNear, pose.reachNear);
        cell.pose.reachFar = std::max(cell.pose.reachFar, pose.reachFar);
        return;
    }
    if (cell.used && cell.priority >= priority) return;
    cell.used = true;
    cell.priority = priority;
    cell.stance = stance;
    cell.pose = pose;
}

void PlanBasic(SheetPlan* plan, const zuvo::Phase& phase, int32_t stance, int32_t move, int32_t index) {
    switch (phase.kind) {
        case zuvo::kKindStand: Offer(plan, phase, kPriorityStand, stance, BasicPose(BasicRole::kStand, stance)); break;
        case zuvo::kKindGuard:
        case zuvo::kKindGuardStun:
            Offer(plan, phase, kPriorityGuard, stance, BasicPose(BasicRole::kGuard, stance));
            break;
        case zuvo::kKindDash: Offer(plan, phase, kPriorityMove, stance, BasicPose(BasicRole::kDash, stance)); break;
        case zuvo::kKindBackStep:
            Offer(plan, phase, kPriorityMove, stance, BasicPose(BasicRole::kBackStep, stance));
            break;
        case zuvo::kKindSwitch: Offer(plan, phase, kPriorityMove, stance, BasicPose(BasicRole::kSwitch, stance)); break;
        case zuvo::kKindStagger:
            Offer(plan, phase, kPriorityMove, stance, BasicPose(BasicRole::kStagger, stance));
            break;
        case zuvo::kKindVictory:
            Offer(plan, phase, kPriorityVictory, stance,
                  BasicPose(index == 0 ? BasicRole::kVictoryOne : BasicRole::kVictoryTwo, stance));
            break;
        // The move number, not the kind, decides here: a filler phase outside the three falls
        // makes no bid.
        case zuvo::kKindFall:
        case zuvo::kKindFiller:
            if (move >= zuvo::kMoveFallA && move <= zuvo::kMoveFallC) {
                Offer(plan, phase, kPriorityReaction, stance, FallPose(move, index));
            }
            break;
        default:
            if (phase.kind >= zuvo::kKindLightReaction && phase.kind <= zuvo::kKindKnockDownStun) {
                Offer(plan, phase, kPriorityReaction, stance, ReactionPose(move, index, stance));
            }
            break;
    }
}

// A leg that strikes keeps its place so the kick still reaches; only the other foot is pulled up.
// Any other strike tucks both feet.
Pose Airborne(Pose p, bool airborne) {
    if (!airborne) return p;
    const bool frontStrikes = p.strike && p.strikeLimb == Limb::kFrontLeg;
    const bool backStrikes = p.strike && p.strikeLimb == Limb::kBackLeg;
    if (!frontStrikes) p.frontFoot = {14, -30};
    if (!backStrikes) p.backFoot = {-12, -22};
    return p;
}

// Works in two passes, because every pose depends on the strike, and the strike is known only once
// the first reachable armed phase is found.
void PlanAttack(SheetPlan* plan, const zuvo::Fighter& f, const bool* reachable, int32_t stance, int32_t move) {
    int32_t last = -1;
    int32_t active = -1;
    for (int32_t i = 0; i < zuvo::kPhasesPerMove; ++i) {
        if (!reachable[MakePhaseRef(stance, move, i)]) continue;
        last = i;
        if (active < 0 && f.PhaseAt(stance, move, i).arm == zuvo::kArmSet) active = i;
    }
    if (last < 0) return;
    if (active < 0) active = last;  // an attack without a hit still has its strongest frame
    const zuvo::Phase& hit = f.PhaseAt(stance, move, active);
    // The far reach is raised to at least the near one before clamping, so the range is never
    // inverted: near 40 with far 0 gives 40-40.
    const Strike strike = ChooseStrike(f.characterId, stance, move, hit.hitType, std::clamp(hit.reachNear, 0, 99),
                                       std::clamp(std::max(hit.reachFar, hit.reachNear), 0, 99));
    // A move that rises on the way to its hit is a jumping attack: the
    // figure tucks its legs while the game lifts it.
    bool jumps = false;
    for (int32_t i = 0; i <= active; ++i) jumps = jumps || f.PhaseAt(stance, move, i).dy < 0;
    for (int32_t i = 0; i <= last; ++i) {
        if (!reachable[MakePhaseRef(stance, move, i)]) continue;
        const zuvo::Phase& phase = f.PhaseAt(stance, move, i);
        if (i < active) {
            // The division is sound because i < active means active is at least 1. With the hit at
            // phase 3, the phases before it get 1/3, 2/3 and 1, ending on the full wind-up.
            const double progress = static_cast<double>(i + 1) / active;
            Offer(plan, phase, kPriorityLeadIn, stance, Airborne(LeadInPose(strike, stance, progress), jumps));
        } else if (i == active) {
            Offer(plan, phase, kPriorityActive, stance, Airborne(ActivePose(strike, stance), jumps));
        } else if (zuvo::IsAttackKind(phase.kind)) {
            // After the hit the legs stay tucked only while the phase still moves vertically;
            // recovery poses are never tucked.
            Offer(plan, phase, kPriorityFollow, stance,
                  Airborne(FollowThroughPose(strike, stance), jumps && phase.dy != 0));
        } else {
            Offer(plan, phase, kPriorityRecovery, stance, RecoveryPose(strike, stance));
        }
    }
}

}  // namespace

// A breadth-first search over the links; the caller's array needs no clearing beforehand.
void ReachablePhases(const zuvo::Fighter& f, bool reachable[zuvo::kPhaseCount]) {
    std::fill(reachable, reachable + zuvo::kPhaseCount, false);
    PhaseRef queue[zuvo::kPhaseCount];
    int32_t head = 0;
    int32_t tail = 0;
    auto push = [&](PhaseRef ref) {
        // Marking a phase as it is queued lets it in only once, so looping links still end and the
        // queue cannot outgrow its kPhaseCount slots. Out-of-range links are ignored.
        if (ref < 0 || ref >= zuvo::kPhaseCount || reachable[ref]) return;
        reachable[ref] = true;
        queue[tail++] = ref;
    };
    // The game enters these phases itself: the stands, the guard stun and the
    // stagger, the victory, every reaction's entry and the falls.
    const int32_t seeds[][2] = {{0, 0}, {0, 1}, {1, 1}, {4, 0}, {5, 0},  {6, 0}, {6, 2},
                                {6, 4}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}};
    for (int32_t s = 0; s < zuvo::kStanceCount; ++s) {
        for (const auto& seed : seeds) push(MakePhaseRef(s, seed[0], seed[1]));
    }
    while (head < tail) {
        const zuvo::Phase& p = f.At(queue[head++]);
        for (int32_t i = 0; i < zuvo::kLinkCount; ++i) push(p.links[i]);
    }
}

void PlanSheets(const zuvo::Fighter& f, SheetPlan* plan) {
    *plan = SheetPlan{};
    bool reachable[zuvo::kPhaseCount];
    ReachablePhases(f, reachable);
    for (int32_t s = 0; s < zuvo::kStanceCount; ++s) {
        for (int32_t m = 0; m < zuvo::kMovesPerStance; ++m) {
            if (m >= zuvo::kMoveFirstAttack) {
                PlanAttack(plan, f, reachable, s, m);
                continue;
            }
            for (int32_t i = 0; i < zuvo::kPhasesPerMove; ++i) {
                if (reachable[MakePhaseRef(s, m, i)]) PlanBasic(plan, f.PhaseAt(s, m, i), s, m, i);
            }
        }
    }
}

}  // namespace assets
