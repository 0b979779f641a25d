// The fight scenes' per-frame logic: the hit-stop freeze and its shake, the
// ordered fight step, ring-outs, the practice step, the intro's banners and
// the result scene's victory pose.
#include "fighters/attack_resolution.h"
#include "game/fighter_pair.h"
#include "game/game_context.h"
#include "game/sound_cues.h"

namespace zuvo {
namespace {

constexpr int32_t kLeftRingEdge = 40;
constexpr int32_t kRightRingEdge = 1360;
constexpr int32_t kLeftRestartX = 500;
constexpr int32_t kRightRestartX = 900;
constexpr int32_t kRingOutsSurvived = 4;
constexpr int32_t kShakeShift = 6;
constexpr int32_t kDummyLife = 1200;

constexpr int32_t kGuardStop = 2;
constexpr int32_t kHitStop = 3;
constexpr int32_t kFinishingHitStop = 10;
constexpr int32_t kCounterStop = 5;
constexpr int32_t kFinishingCounterStop = 12;

constexpr int32_t kIntroBanner1Frame = 50;
constexpr int32_t kIntroBanner2Frame = 65;
constexpr int32_t kIntroBanner3Frame = 80;

bool IsHit(int32_t code) { return code >= kHitCodeLight && code <= kHitCodeKnockDown; }
bool IsCounterHit(int32_t code) { return code >= kHitCodeCounterLight && code <= kHitCodeCounterKnockDown; }

// A fighter shakes the frozen stage while stunned or reeling (kinds 3-12).
void ShakeFor(const Fighter& f, RandomGenerator& random, int32_t* shakeY, int32_t* shakeX) {
    const int32_t kind = f.Current().kind;
    if (kind < kKindGuard || kind > kKindStagger) return;
    const int32_t m = f.stunFrames - f.tick;
    const int32_t size = *shakeY < 0 ? -*shakeY : *shakeY;
    if (size < m) *shakeY = f.tick / 2 == 0 ? -m / 3 : m / 3;
    const int32_t r = random.Next() % 9;
    *shakeX = r == 0 ? 0 : (r <= 4 ? -kShakeShift : kShakeShift);
}

// The player's effect for one code: a spark, and the banners.
void StartEffects(GameContext& gc, BoxEffectSet& sparks, int32_t side, int32_t code, bool counters) {
    if (!counters && IsHit(code)) {
        sparks.Start(code - kHitCodeLight);
        if (code == kHitCodeLight) gc.ShowHitBanner(side);
    } else if (counters && IsCounterHit(code)) {
        sparks.Start(code - kHitCodeCounterLight);
        if (code == kHitCodeCounterLight) gc.ShowHitBanner(side);
        gc.ShowCounterBanner(side);
    }
}

}  // namespace

void GameContext::FightFrame(const FrameInput& input) {
    shakeY = 0;
    shakeX = 0;
    if (hitStop == 0) {
        FightStep(input);
        return;
    }
    // Frozen: nothing moves, only the stage shakes.
    ShakeFor(gLeft, gMatch.random, &shakeY, &shakeX);
    ShakeFor(gRight, gMatch.random, &shakeY, &shakeX);
    // The count starts at 0 only after a bout's set-up, so a bout's first
    // freeze lasts one frame longer than the later ones.
    if (hitStopCount == hitStop) {
        hitStop = 0;
        hitStopCount = 0;
    }
    hitStopCount += 1;
}

void GameContext::ReadBothInputs(const FrameInput& input) {
    if (leftDone != 1) gLeft.ReadInput(input, 0, 0);
    if (rightDone != 1) gRight.ReadInput(input, 1, 0);
    if (leftDone != 1) gLeft.CommandToLink();
    if (rightDone != 1) gRight.CommandToLink();
}

void GameContext::ResolveAttacks() { zuvo::ResolveAttacks(gLeft, gRight, gMatch.random, leftHitCode, rightHitCode); }

void GameContext::StepBothAndResolve() {
    // Stunned fighters run their stun; the others step their phase.
    if (gLeft.Current().kind >= kKindGuardStun && gLeft.Current().kind <= kKindKnockDownStun) {
        leftDone = gLeft.StepStun();
    } else {
        leftHitCode = gLeft.Step(gRight, gMatch.random);
    }
    if (gRight.Current().kind >= kKindGuardStun && gRight.Current().kind <= kKindKnockDownStun) {
        rightDone = gRight.StepStun();
    } else {
        rightHitCode = gRight.Step(gLeft, gMatch.random);
    }
    PlayLeftHitSound(leftHitCode);
    PlayRightHitSound(rightHitCode);

    leftHitCode = 0;
    rightHitCode = 0;
    if (!(leftDone == 1 && rightDone == 1)) ResolveAttacks();
    PlayLeftHitSound(leftHitCode);
    PlayRightHitSound(rightHitCode);
}

void GameContext::ApplyHitStopAndEffects() {
    // Each later rule overrides the length of an earlier one.
    const bool finishing = gLeft.life <= 0 || gRight.life <= 0;
    if (leftHitCode == kHitCodeGuard || rightHitCode == kHitCodeGuard) hitStop = kGuardStop;
    if (IsHit(leftHitCode) || IsHit(rightHitCode)) {
        hitStop = finishing ? kFinishingHitStop : kHitStop;
        StartEffects(*this, leftSparks, 0, leftHitCode, false);
        StartEffects(*this, rightSparks, 1, rightHitCode, false);
    }
    if (IsCounterHit(leftHitCode) || IsCounterHit(rightHitCode)) {
        hitStop = finishing ? kFinishingCounterStop : kCounterStop;
        StartEffects(*this, leftSparks, 0, leftHitCode, true);
        StartEffects(*this, rightSparks, 1, rightHitCode, true);
    }
}

void GameContext::ApplyRingOuts() {
    // After the left's ring-out the right stands at 900, so one frame counts
    // at most one.
    if (gLeft.x <= kLeftRingEdge) {
        if (gLeft.ringOuts < kRingOutsSurvived) {
            ShowRingOutScroll(0);
            gLeft.SetPosition(kLeftRestartX, gLeft.groundY);
            gRight.SetPosition(kRightRestartX, gRight.groundY);
            gLeft.ringOuts += 1;
        } else {
            leftDone = 1;
        }
    }
    if (gRight.x >= kRightRingEdge) {
        if (gRight.ringOuts < kRingOutsSurvived) {
            ShowRingOutScroll(1);
            gLeft.SetPosition(kLeftRestartX, gLeft.groundY);
            gRight.SetPosition(kRightRestartX, gRight.groundY);
            gRight.ringOuts += 1;
        } else {
            rightDone = 1;
        }
    }
}

void GameContext::FightStep(const FrameInput& input) {
    if (gLeft.cpuLevel != 0) gLeft.CpuUpdatePressing(gRight);
    if (gRight.cpuLevel != 0) gRight.CpuUpdatePressing(gLeft);
    leftSparks.Advance();
    rightSparks.Advance();
    leftHitCode = 0;
    rightHitCode = 0;
    ReadBothInputs(input);
    StepBothAndResolve();
    ApplyHitStopAndEffects();
    ApplyRingOuts();
}

void GameContext::PracticeStep(const FrameInput& input) {
    if (gLeft.cpuLevel != 0) gLeft.CpuUpdatePressing(gRight);
    leftSparks.Advance();
    rightSparks.Advance();
    leftHitCode = 0;
    rightHitCode = 0;
    // The dummy gets no input and keeps the link it had.
    if (leftDone != 1) {
        gLeft.ReadInput(input, 0, 0);
        gLeft.CommandToLink();
    }
    StepBothAndResolve();
    ApplyHitStopAndEffects();
    // Practice never freezes: the length set above is never counted down here.
    if (gRight.life <= 0) {
        gRight.life = kDummyLife;
        gRight.lifeCeiling = kDummyLife;
        gRight.maxLife = kDummyLife;
    }
}

void GameContext::IntroLogic() {
    sceneFrame += 1;
    if (sceneFrame == kIntroBanner1Frame) ShowIntro1();
    else if (sceneFrame == kIntroBanner2Frame) ShowIntro2();
    else if (sceneFrame == kIntroBanner3Frame) ShowIntro3();
}

void GameContext::ResultLogic() {
    activeSprites = 0;
    for (const auto& row : banners) {
        for (const MessageSprite& sprite : row) {
            if (sprite.active == 1) activeSprites += 1;
        }
    }
    for (const MessageSprite& sprite : scrolls) {
        if (sprite.active == 1) activeSprites += 1;
    }
    sceneFrame += 1;
    // Only the phase changes: the winner takes its victory pose once back in
    // its stand.
    Fighter* winner = leftWon == 1 ? &gLeft : (rightWon == 1 ? &gRight : nullptr);
    if (winner != nullptr && winner->Current().kind == kKindStand) {
        winner->phase = MakePhaseRef(winner->hitStance, kMoveVictory, 0);
    }
}

void GameContext::PlayLeftHitSound(int32_t code) { PlayHitCue(0, code); }
void GameContext::PlayRightHitSound(int32_t code) { PlayHitCue(1, code); }

}  // namespace zuvo
