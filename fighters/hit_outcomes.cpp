// Whether a live attack lands, and what each kind of defender suffers.
#include "fighters/fighter.h"

namespace zuvo {
namespace {

constexpr bool IsLight(int32_t hitType) { return hitType >= kHitLight1 && hitType <= kHitLight3; }

// The light reactions: phase 0, 2 or 4 of move 6 for hit types 1, 2, 3.
constexpr int32_t LightReactionPhase(int32_t hitType) { return (hitType - kHitLight1) * 2; }

// The gate every outcome shares. True when the attack lands: it is spent
// from then on, whatever the outcome makes of it.
bool Lands(Fighter& attacker, const Fighter& defender) {
    const Phase& a = attacker.Current();
    if (!IsAttackKind(a.kind) || attacker.attackLive != 1 || a.reachNear + a.reachFar == 0) return false;
    const Phase& d = defender.Current();
    attacker.hitScratch = attacker.HitTest(d.bodyLeft, d.bodyRight, defender.x);
    if (attacker.hitScratch <= 0) return false;
    attacker.attackLive = 0;
    attacker.hitScratch = 0;
    return true;
}

constexpr int32_t kNoReaction = -1;

// Applies a landed hit to the defender. reactionMove/Phase name a phase of
// the stance the defender was hit in; kNoReaction leaves its phase as it is.
void Apply(Fighter& defender, int32_t damage, int32_t stun, int32_t knock, int32_t ceilingLoss, int32_t reactionMove,
           int32_t reactionPhase) {
    defender.life -= damage;
    defender.stunFrames = stun;
    defender.knockback = knock;
    defender.tick = 0;
    defender.hitStance = defender.Current().stance;
    defender.y = defender.groundY;
    defender.lifeCeiling -= ceilingLoss;
    if (reactionMove != kNoReaction) {
        const int32_t stance = defender.hitStance == kStanceS ? kStanceS : kStanceA;
        defender.phase = MakePhaseRef(stance, reactionMove, reactionPhase);
    }
}

// The counter hits, the same whichever outcome deals them: the damage is
// raised by 3/10, and a light one still picks its reaction by hit type.
int32_t CounterLight(Fighter& defender, const Phase& a) {
    const int32_t d = a.damage;
    Apply(defender, d * 13 / 10, a.stun, a.knock, d / 3, kMoveLightReaction, LightReactionPhase(a.hitType));
    return kHitCodeCounterLight;
}

int32_t CounterHeavy(Fighter& defender, const Phase& a) {
    const int32_t d = a.damage;
    Apply(defender, d * 13 / 10, a.stun, a.knock, d, kMoveHeavyReaction, 0);
    return kHitCodeCounterHeavy;
}

// A knock-down is not raised.
int32_t CounterKnockDown(Fighter& defender, const Phase& a) {
    const int32_t d = a.damage;
    Apply(defender, d, a.stun, a.knock, d * 2 / 3, kMoveKnockDownReaction, 0);
    return kHitCodeCounterKnockDown;
}

}  // namespace

int32_t Fighter::HitTest(int32_t bodyLeft, int32_t bodyRight, int32_t defenderX) const {
    const Phase& p = Current();
    int32_t nearEnd = 0;
    int32_t farEnd = 0;
    int32_t low = 0;
    int32_t high = 0;
    if (playerNumber == 1) {
        nearEnd = x + p.reachNear;
        farEnd = x + p.reachFar;
        low = defenderX + bodyLeft;
        high = defenderX + bodyRight;
    } else if (playerNumber == 2) {
        nearEnd = x - p.reachFar;
        farEnd = x - p.reachNear;
        low = defenderX - bodyRight;
        high = defenderX - bodyLeft;
    } else {
        return 0;
    }
    // Only the two ends count: a reach that spans the whole body misses.
    const bool nearIn = low < nearEnd && nearEnd < high;
    const bool farIn = low < farEnd && farEnd < high;
    return nearIn || farIn ? 1 : 0;
}

int32_t Fighter::HitGuarding(Fighter& defender) {
    if (!Lands(*this, defender)) return kHitCodeNone;
    const Phase& a = Current();
    const int32_t d = a.damage;
    if (a.hitType == kHitKnockDown) {
        Apply(defender, d * 2 / 9, a.stun, a.knock, d * 2 / 3, kMoveKnockDownReaction, 0);
        return kHitCodeKnockDown;
    }
    const int32_t ceilingLoss = a.hitType == kHitHeavy ? d * 2 / 9 : d / 15;
    if (a.crush != 0) {
        Apply(defender, d / 3, a.stun / 3, a.knock / 3, ceilingLoss, kMoveStand, 1);
        return kHitCodeCrush;
    }
    Apply(defender, d / 3, a.stun / 3, a.knock / 3, ceilingLoss, kMoveGuard, 1);
    return kHitCodeGuard;
}

int32_t Fighter::HitPlain(Fighter& defender) {
    if (!Lands(*this, defender)) return kHitCodeNone;
    const Phase& a = Current();
    const int32_t d = a.damage;
    if (IsLight(a.hitType)) {
        Apply(defender, d, a.stun, a.knock, d / 5, kMoveLightReaction, LightReactionPhase(a.hitType));
        return kHitCodeLight;
    }
    if (a.hitType == kHitHeavy) {
        Apply(defender, d, a.stun, a.knock, d * 2 / 3, kMoveHeavyReaction, 0);
        return kHitCodeHeavy;
    }
    if (a.hitType == kHitKnockDown) {
        Apply(defender, d / 3, a.stun, a.knock, d * 2 / 9, kMoveKnockDownReaction, 0);
        return kHitCodeKnockDown;
    }
    Apply(defender, d, a.stun, a.knock, d / 5, kNoReaction, 0);
    return kHitCodeNone;
}

int32_t Fighter::HitArmored(Fighter& defender) {
    if (!Lands(*this, defender)) return kHitCodeNone;
    const Phase& a = Current();
    if (a.hitType == kHitHeavy) return CounterHeavy(defender, a);
    if (a.hitType == kHitKnockDown) return CounterKnockDown(defender, a);
    // Light hits are shrugged off, but the attack is spent.
    return kHitCodeNone;
}

int32_t Fighter::HitCounter(Fighter& defender) {
    if (!Lands(*this, defender)) return kHitCodeNone;
    const Phase& a = Current();
    const int32_t d = a.damage;
    if (IsLight(a.hitType)) return CounterLight(defender, a);
    if (a.hitType == kHitHeavy) return CounterHeavy(defender, a);
    if (a.hitType == kHitKnockDown) return CounterKnockDown(defender, a);
    Apply(defender, d * 13 / 10, a.stun, a.knock, d / 3, kNoReaction, 0);
    return kHitCodeNone;
}

int32_t Fighter::HitAttacking(Fighter& defender) {
    if (!Lands(*this, defender)) return kHitCodeNone;
    const Phase& a = Current();
    if (IsLight(a.hitType)) return CounterLight(defender, a);
    if (a.hitType == kHitHeavy) return CounterHeavy(defender, a);
    if (a.hitType == kHitKnockDown) return kHitCodeNone;  // a trading attack rides out a knock-down
    Apply(defender, a.damage * 13 / 10, a.stun, a.knock, 0, kNoReaction, 0);
    return kHitCodeNone;
}

int32_t Fighter::StepStun() {
    const int32_t kind = Current().kind;
    if (kind < kKindGuardStun || kind > kKindKnockDownStun) return 0;
    // Pushed away from the opponent on the first six steps only.
    if (tick <= 5) {
        if (playerNumber == 1) x -= knockback;
        else if (playerNumber == 2) x += knockback;
    }
    if (tick < stunFrames) {
        ++tick;
        return 0;
    }
    const int32_t stance = hitStance == kStanceS ? kStanceS : kStanceA;
    if (life > 0) {
        // As on every other way back to the stand. A hit spends only the
        // attacker's flag, so a fighter countered in its own attack is still
        // marked live here; kept, it would arm the next attack phase that
        // keeps the flag as it finds it.
        attackLive = 0;
        phase = MakePhaseRef(stance, kMoveStand, 0);
        tick = 0;
        return 0;
    }
    const int32_t fall = kind == kKindHeavyStun ? kMoveFallB : kind == kKindKnockDownStun ? kMoveFallC : kMoveFallA;
    phase = MakePhaseRef(stance, fall, 0);
    attackLive = 0;
    tick = 1;
    return 1;
}

}  // namespace zuvo
