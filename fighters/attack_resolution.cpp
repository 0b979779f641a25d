// Resolves the two fighters' live attacks against each other once a frame.
#include "fighters/fighter.h"
#include "fighters/fighter_pair.h"
#include "fighters/random.h"
#include "game/game_context.h"

namespace zuvo {
namespace {

// The outcome that fits the defender's kind; 0 for a defender that cannot
// be hit (kind 0) or a kind no phase should have.
int32_t TestAttack(Fighter& attacker, Fighter& defender) {
    switch (defender.Current().kind) {
        case kKindGuard:
        case kKindGuardStun:
            return attacker.HitGuarding(defender);
        case kKindDash:
        case kKindAttack:
            return attacker.HitCounter(defender);
        case kKindArmoredAttack:
            return attacker.HitArmored(defender);
        case kKindTradingAttack:
            return attacker.HitAttacking(defender);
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
        case kKindVictory:
            return attacker.HitPlain(defender);
        default:
            return kHitCodeNone;
    }
}

// Equal priority is settled by one draw.
bool LeftWinsDraw() { return Rand() % 10 < 5; }

bool LeftFirstByLife() {
    if (gLeft.life != gRight.life) return gLeft.life > gRight.life;
    return LeftWinsDraw();
}

}  // namespace

int32_t GameContext::TestLeftHitsRight() { return TestAttack(gLeft, gRight); }

int32_t GameContext::TestRightHitsLeft() { return TestAttack(gRight, gLeft); }

void GameContext::ResolveAttacks() {
    const int32_t distance = gRight.x - gLeft.x;
    if (distance > 80 || distance < -80) ResolveFar();
    else ResolveClose();
}

namespace {

// The trade: the first attack is tested, the second only if the first did
// nothing to its defender.
void Trade(GameContext& ctx, bool leftFirst) {
    if (leftFirst) {
        ctx.rightHitCode = ctx.TestLeftHitsRight();
        if (ctx.rightHitCode == kHitCodeNone) ctx.leftHitCode = ctx.TestRightHitsLeft();
    } else {
        ctx.leftHitCode = ctx.TestRightHitsLeft();
        if (ctx.leftHitCode == kHitCodeNone) ctx.rightHitCode = ctx.TestLeftHitsRight();
    }
}

// 0 none live, 1 only the left, 2 only the right, 3 both.
int32_t LiveAttacks() { return (gLeft.attackLive == 1 ? 1 : 0) + (gRight.attackLive == 1 ? 2 : 0); }

}  // namespace

void GameContext::ResolveClose() {
    switch (LiveAttacks()) {
        case 1: rightHitCode = TestLeftHitsRight(); break;
        case 2: leftHitCode = TestRightHitsLeft(); break;
        case 3: Trade(*this, LeftFirstByLife()); break;
        default: break;
    }
}

void GameContext::ResolveFar() {
    switch (LiveAttacks()) {
        case 1: rightHitCode = TestLeftHitsRight(); break;
        case 2: leftHitCode = TestRightHitsLeft(); break;
        case 3: {
            // Apart, the longer reach strikes first.
            const int32_t leftReach = gLeft.Current().reachFar;
            const int32_t rightReach = gRight.Current().reachFar;
            Trade(*this, leftReach != rightReach ? leftReach > rightReach : LeftFirstByLife());
            break;
        }
        default: break;
    }
}

}  // namespace zuvo
