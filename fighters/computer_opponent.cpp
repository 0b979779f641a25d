// The computer opponent: at each phase end it picks the link to follow from
// the phase's decision data, the distance, both fighters' kinds, its
// pressing mode and random draws. The two levels differ only in the tables.
#include "fighters/fighter.h"

namespace zuvo {
namespace {

// A table cell that means the stage window: back step (link 1) while it
// stays well inside the stage, else guard (link 5).
constexpr int32_t kStageWindow = -1;

// [pressing][level - 1][rand() % 5]
using DrawTable = int32_t[2][2][5];

constexpr DrawTable kFromGuard = {
    {{kLinkGuard, kStageWindow, kLinkGuard, kLinkGuard, kLinkNone},
     {kLinkNone, kLinkGuard, kLinkGuard, kLinkGuard, kStageWindow}},
    {{kLinkUp, kLinkUp, kLinkNone, kLinkToward, kLinkToward},
     {kLinkNone, kLinkUp, kLinkToward, kLinkToward, kLinkToward}},
};

constexpr DrawTable kFromStandFar = {
    {{kLinkNone, kLinkGuard, kLinkGuard, kLinkUp, kLinkUp}, {kLinkGuard, kLinkGuard, kLinkGuard, kLinkGuard, kLinkUp}},
    {{kLinkGuard, kLinkToward, kLinkToward, kLinkToward, kLinkNone},
     {kLinkToward, kLinkToward, kLinkToward, kLinkGuard, kLinkGuard}},
};

// Tenths of maxStamina below which pressing stops, by v.
constexpr int32_t kReserveByValue[10] = {2, 3, 4, 4, 5, 5, 5, 6, 6, 7};
// Tenths of maxStamina above which pressing resumes, by v, and the range of
// the draw that picks the new reserve.
constexpr int32_t kThresholdByValue[10] = {4, 5, 5, 6, 6, 7, 7, 8, 8, 9};
constexpr int32_t kReserveDrawRange[10] = {2, 4, 4, 7, 7, 9, 9, 10, 10, 10};

bool IsComputerLevel(int32_t level) { return level == 1 || level == 2; }

bool IsValidLink(int32_t linkIndex) { return linkIndex >= 0 && linkIndex < kLinkCount; }

// The stored dx of the phase a link leads to (0 for a link that leads
// nowhere), added with its sign whatever the fighter's side.
int32_t LinkTargetDx(const Fighter& f, int32_t linkIndex) {
    const PhaseRef target = f.Current().links[linkIndex];
    return target >= 0 && target < kPhaseCount ? f.At(target).dx : 0;
}

void TakeLink(Fighter& f, int32_t linkIndex, int32_t* cue) {
    // Unaffordable: nothing; the phase, whose tick is 0 again, runs again.
    if (f.CanAfford(linkIndex)) f.FollowLink(linkIndex, cue);
}

void TakeStageWindow(Fighter& f, int32_t* cue) {
    const int32_t nx = f.x + LinkTargetDx(f, kLinkAway);
    TakeLink(f, nx > 380 && nx < 1028 ? kLinkAway : kLinkGuard, cue);
}

void TakeFromTable(Fighter& f, const DrawTable& table, RandomGenerator& random, int32_t* cue) {
    const int32_t r = random.Next() % 5;  // drawn whatever the level
    if (!IsComputerLevel(f.cpuLevel)) return;
    const int32_t choice = table[f.cpuPressing != 0 ? 1 : 0][f.cpuLevel - 1][r];
    if (choice == kStageWindow) TakeStageWindow(f, cue);
    else TakeLink(f, choice, cue);
}

}  // namespace

void Fighter::CpuDecide(const Fighter& opponent, RandomGenerator& random, int32_t* cue) {
    const Phase& cur = Current();
    if (cur.cpuDecide != 1) {
        if (CanAfford(kLinkNone)) FollowLink(kLinkNone, cue);
        else FallBackToStand();
        return;
    }
    const int32_t distance = x - opponent.x;
    const bool far = distance >= 200 || distance <= -200;
    switch (cur.kind) {
        case kKindStand: {
            if (far) {
                CpuFromStandFar(random, cue);
                break;
            }
            const Phase& theirs = opponent.Current();
            if (theirs.kind < kKindAttack || theirs.hitType == kHitKnockDown) CpuFromStandNear(random, cue);
            else CpuFromStandThreat(random, cue);
            break;
        }
        case kKindGuard: CpuFromGuard(random, cue); break;
        case kKindStagger:
            if (far) {
                if (IsComputerLevel(cpuLevel)) TakeLink(*this, kLinkGuard, cue);
            } else if (cpuLevel == 1) {
                TakeLink(*this, kLinkNone, cue);
            } else if (cpuLevel == 2) {
                TakeLink(*this, kLinkGuard, cue);
            }
            break;
        case kKindDash: CpuFromDash(cue); break;
        case kKindBackStep: CpuFromBackStep(cue); break;
        case kKindAttack:
        case kKindArmoredAttack:
        case kKindTradingAttack: CpuPickCandidate(random, cue); break;
        default: break;
    }
}

void Fighter::CpuFromGuard(RandomGenerator& random, int32_t* cue) { TakeFromTable(*this, kFromGuard, random, cue); }

void Fighter::CpuFromStandFar(RandomGenerator& random, int32_t* cue) {
    TakeFromTable(*this, kFromStandFar, random, cue);
}

void Fighter::CpuFromDash(int32_t* cue) { TakeLink(*this, cpuPressing != 0 ? kLinkNone : kLinkToward, cue); }

void Fighter::CpuFromBackStep(int32_t* cue) { TakeLink(*this, cpuPressing != 0 ? kLinkAway : kLinkNone, cue); }

void Fighter::CpuFromStandNear(RandomGenerator& random, int32_t* cue) {
    if (cpuPressing != 0) {
        CpuPickCandidate(random, cue);
    } else if (cpuLevel == 2) {
        if (x + LinkTargetDx(*this, kLinkAway) < 1028) TakeLink(*this, kLinkAway, cue);
    } else if (cpuLevel == 1) {
        TakeLink(*this, kLinkNone, cue);
    }
}

void Fighter::CpuFromStandThreat(RandomGenerator& random, int32_t* cue) {
    if (cpuPressing != 0) CpuPickCandidate(random, cue);
    else if (cpuLevel == 2) TakeLink(*this, kLinkGuard, cue);
    else if (cpuLevel == 1) TakeLink(*this, kLinkNone, cue);
}

void Fighter::CpuPickCandidate(RandomGenerator& random, int32_t* cue) {
    const int32_t r = random.Next() % 10;
    const int32_t pick = r <= 4 ? Current().cpuPick[0] : r <= 8 ? Current().cpuPick[1] : Current().cpuPick[2];
    const int32_t reserve = cpuReserve * maxStamina / 10;
    // The test reads this phase's own link; the phase entered is the pick of
    // the phase that follows, whose cost is paid untested.
    bool enter = false;
    if (IsValidLink(pick)) {
        const PhaseRef target = Current().links[pick];
        enter = target >= 0 && target < kPhaseCount && stamina - At(target).cost > reserve;
    }
    if (enter) {
        FollowLinkAhead(pick, cue);
        return;
    }
    FallBackToStand();
    if (stamina < reserve) {
        cpuPressing = 0;
        CpuRedrawThresholds(random, random.Next() % 10);
    }
}

void Fighter::CpuUpdatePressing(const Fighter& /*opponent*/) {
    if (cpuPressing == 0 && pressThreshold * maxStamina / 10 < stamina) cpuPressing = 1;
}

void Fighter::CpuSetReserve(int32_t v) {
    if (v < 0 || v > 9) return;
    cpuReserve = kReserveByValue[v];
}

void Fighter::CpuRedrawThresholds(RandomGenerator& random, int32_t v) {
    if (v < 0 || v > 9) return;
    pressThreshold = kThresholdByValue[v];
    CpuSetReserve(random.Next() % kReserveDrawRange[v]);
}

}  // namespace zuvo
