// One step of a fighter outside hit stun: motion, regeneration, the phase's
// frame count and the link followed at its end or inside it.
#include "fighters/fighter.h"

namespace zuvo {
namespace {

constexpr bool IsValidLink(int32_t linkIndex) { return linkIndex >= 0 && linkIndex < kLinkCount; }
constexpr bool IsValidRef(PhaseRef ref) { return ref >= 0 && ref < kPhaseCount; }

// The stand of a stance; anything but stance S counts as stance A so that a
// stray stance value never leaves the table.
constexpr PhaseRef StandOf(int32_t stance) {
    return MakePhaseRef(stance == kStanceS ? kStanceS : kStanceA, kMoveStand, 0);
}

constexpr bool Regenerates(int32_t kind) {
    return kind == kKindStand || kind == kKindGuard || kind == kKindDash || kind == kKindBackStep;
}

}  // namespace

bool Fighter::CanAfford(int32_t linkIndex) const {
    if (!IsValidLink(linkIndex)) return false;
    const PhaseRef target = Current().links[linkIndex];
    if (!IsValidRef(target)) return false;
    return stamina - At(target).cost > 0;
}

void Fighter::FallBackToStand() {
    attackLive = 0;
    if (Current().kind != kKindFall) phase = StandOf(hitStance);
}

int32_t Fighter::Step(Fighter& opponent, RandomGenerator& random) {
    int32_t cue = 0;
    MoveAndRegen(opponent);
    const int32_t frames = Current().frames;
    if (cpuLevel == 0) {
        // A remembered LA/RA/guard survives only through attacks and the
        // victory pose.
        if (Current().kind < kKindAttack && bufferedLink >= kLinkGuard) bufferedLink = 0;
        if (tick < frames) {
            ++tick;
            CheckQuickLink(opponent, &cue);
        } else {
            tick = 0;
            EndPhase(opponent, &cue);
        }
    } else {
        if (tick < frames) {
            ++tick;
        } else {
            tick = 0;
            CpuDecide(opponent, random, &cue);
        }
    }
    return cue;
}

void Fighter::MoveAndRegen(const Fighter& opponent) {
    const Phase& cur = Current();
    // Fighters facing each other in different stances may close in further.
    const int32_t gap = cur.stance == opponent.Current().stance ? 80 : 60;
    if (playerNumber == 1) {
        const int32_t nx = x + cur.dx;
        if (nx < opponent.x - gap) x = nx;
    } else if (playerNumber == 2) {
        const int32_t nx = x - cur.dx;
        if (nx > opponent.x + gap) x = nx;
    }
    y += cur.dy;
    if (Regenerates(cur.kind)) {
        // Clamped to the ceiling even from above it: a guarded knock-down
        // lowers the ceiling below the life left, and the first resting step
        // then takes the difference.
        life = life + lifeRegen < lifeCeiling ? life + lifeRegen : lifeCeiling;
        stamina = stamina + staminaRegen < maxStamina ? stamina + staminaRegen : maxStamina;
    }
}

namespace {

// Enters a linked phase: its cost is paid, its arming applied and the cue of
// the phase left reported. A link that leads nowhere drops the fighter into
// the stand of the stance it was last hit in instead. True when it entered.
bool EnterLinkedPhase(Fighter& f, PhaseRef target, int32_t* cue) {
    if (!IsValidRef(target)) {
        f.phase = StandOf(f.hitStance);
        return false;
    }
    const Phase& next = f.At(target);
    f.stamina -= next.cost;
    if (next.arm == kArmClear) f.attackLive = 0;
    else if (next.arm == kArmSet) f.attackLive = 1;
    if (cue != nullptr) *cue = f.Current().cue;
    f.phase = target;
    return true;
}

}  // namespace

void Fighter::FollowLink(int32_t linkIndex, int32_t* cue) {
    const PhaseRef target = IsValidLink(linkIndex) ? Current().links[linkIndex] : -1;
    if (EnterLinkedPhase(*this, target, cue) && Current().kind == kKindStand) y = groundY;
}

// A link taken from the phase ahead leaves the height as it is.
void Fighter::FollowLinkAhead(int32_t linkIndex, int32_t* cue) {
    const PhaseRef ahead = Current().links[kLinkNone];
    const PhaseRef target = IsValidRef(ahead) && IsValidLink(linkIndex) ? At(ahead).links[linkIndex] : -1;
    EnterLinkedPhase(*this, target, cue);
}

void Fighter::EndPhase(Fighter& /*opponent*/, int32_t* cue) {
    if (CanAfford(link)) {
        FollowLink(link, cue);
    } else {
        // No stamina charged, no cue; a knock-out fall simply runs again.
        FallBackToStand();
    }
}

void Fighter::CheckQuickLink(Fighter& /*opponent*/, int32_t* cue) {
    const Phase& cur = Current();
    if (bufferedLink > kLinkGuard) {
        if (bufferedLink <= kLinkBoth && cur.quick[bufferedLink - kLinkGuard] != 0 && CanAfford(bufferedLink)) {
            tick = 0;
            FollowLink(bufferedLink, cue);
            bufferedLink = 0;
        }
        return;
    }
    if (link >= kLinkGuard && link <= kLinkBoth) {
        if (cur.quick[link - kLinkGuard] != 0) {
            // Unaffordable: nothing happens and nothing is remembered.
            if (CanAfford(link)) {
                tick = 0;
                FollowLink(link, cue);
            }
        } else {
            bufferedLink = link;
        }
    }
}

}  // namespace zuvo
