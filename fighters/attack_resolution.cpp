// Resolves the two fighters' live attacks against each other once a frame.
#include "fighters/attack_resolution.h"

namespace zuvo {
namespace {

// The outcome that fits the defender's kind; 0 for a defender that cannot
// be hit (kind 0) or a kind no phase should have.
int32_t TestAttack(Fighter& attacker, Fighter& defender) {
    switch (defender.Current().kind) {
        case kKindGuard:
        case kKindGuardStun: return attacker.HitGuarding(defender);
        case kKindDash:
        case kKindAttack: return attacker.HitCounter(defender);
        case kKindArmoredAttack: return attacker.HitArmored(defender);
        case kKindTradingAttack: return attacker.HitAttacking(defender);
        case kKindStand:
        case kKindSwitch:
        case kKindLightReaction:
        case kKindHeavyReaction:
        case kKindKnockDownReaction:
        case kKindLightStun:
        case kKindHeavyStun:
        case kKindKnockDownStun:
        case kKindFall:
        case kKindStagger:
        case kKindBackStep:
        case kKindVictory: return attacker.HitPlain(defender);
        default: return kHitCodeNone;
    }
}

// Equal priority is settled by one draw.
bool LeftWinsDraw(RandomGenerator& random) { return random.Next() % 10 < 5; }

bool LeftFirstByLife(const Fighter& left, const Fighter& right, RandomGenerator& random) {
    if (left.life != right.life) return left.life > right.life;
    return LeftWinsDraw(random);
}

// The trade: the first attack is tested, the second only if the first did
// nothing to its defender.
void Trade(Fighter& left, Fighter& right, bool leftFirst, int32_t& leftHitCode, int32_t& rightHitCode) {
    if (leftFirst) {
        rightHitCode = TestLeftHitsRight(left, right);
        if (rightHitCode == kHitCodeNone) leftHitCode = TestRightHitsLeft(left, right);
    } else {
        leftHitCode = TestRightHitsLeft(left, right);
        if (leftHitCode == kHitCodeNone) rightHitCode = TestLeftHitsRight(left, right);
    }
}

// 0 none live, 1 only the left, 2 only the right, 3 both.
int32_t LiveAttacks(const Fighter& left, const Fighter& right) {
    return (left.attackLive == 1 ? 1 : 0) + (right.attackLive == 1 ? 2 : 0);
}

}  // namespace

int32_t TestLeftHitsRight(Fighter& left, Fighter& right) { return TestAttack(left, right); }

int32_t TestRightHitsLeft(Fighter& left, Fighter& right) { return TestAttack(right, left); }

void ResolveAttacks(Fighter& left, Fighter& right, RandomGenerator& random, int32_t& leftHitCode,
                    int32_t& rightHitCode) {
    const int32_t distance = right.x - left.x;
    if (distance > 80 || distance < -80) ResolveFar(left, right, random, leftHitCode, rightHitCode);
    else ResolveClose(left, right, random, leftHitCode, rightHitCode);
}

void ResolveClose(Fighter& left, Fighter& right, RandomGenerator& random, int32_t& leftHitCode, int32_t& rightHitCode) {
    switch (LiveAttacks(left, right)) {
        case 1: rightHitCode = TestLeftHitsRight(left, right); break;
        case 2: leftHitCode = TestRightHitsLeft(left, right); break;
        case 3: Trade(left, right, LeftFirstByLife(left, right, random), leftHitCode, rightHitCode); break;
        default: break;
    }
}

void ResolveFar(Fighter& left, Fighter& right, RandomGenerator& random, int32_t& leftHitCode, int32_t& rightHitCode) {
    switch (LiveAttacks(left, right)) {
        case 1: rightHitCode = TestLeftHitsRight(left, right); break;
        case 2: leftHitCode = TestRightHitsLeft(left, right); break;
        case 3: {
            // Apart, the longer reach strikes first.
            const int32_t leftReach = left.Current().reachFar;
            const int32_t rightReach = right.Current().reachFar;
            const bool leftFirst = leftReach != rightReach ? leftReach > rightReach
                                                           : LeftFirstByLife(left, right, random);
            Trade(left, right, leftFirst, leftHitCode, rightHitCode);
            break;
        }
        default: break;
    }
}

}  // namespace zuvo
