// The fight step: the hit-stop freeze and its shake, the ordered fight step,
// ring-outs and the practice step.
#include "game/fight_step.h"

#include "fighters/attack_resolution.h"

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

bool IsHit(int32_t code) { return code >= kHitCodeLight && code <= kHitCodeKnockDown; }
bool IsCounterHit(int32_t code) { return code >= kHitCodeCounterLight && code <= kHitCodeCounterKnockDown; }
bool InStun(const Fighter& f) { return f.Current().kind >= kKindGuardStun && f.Current().kind <= kKindKnockDownStun; }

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

// The start of both steps: the computer's pressing mode (only the left one's
// in practice, where the dummy is the right), the sparks, both codes cleared.
void BeginStep(MatchRecord& m, bool rightPresses) {
    if (m.left.cpuLevel != 0) m.left.CpuUpdatePressing(m.right);
    if (rightPresses && m.right.cpuLevel != 0) m.right.CpuUpdatePressing(m.left);
    m.context.leftSparks.Advance();
    m.context.rightSparks.Advance();
    m.context.leftHitCode = 0;
    m.context.rightHitCode = 0;
}

// Stunned fighters run their stun, the others step their phase; then the
// live attacks are resolved unless both fighters are out. Each pass's codes
// are raised as cues, left before right.
void StepBothAndResolve(MatchRecord& m, StepCues& cues) {
    GameContext& gc = m.context;
    if (InStun(m.left)) gc.leftDone = m.left.StepStun();
    else gc.leftHitCode = m.left.Step(m.right, m.random);
    if (InStun(m.right)) gc.rightDone = m.right.StepStun();
    else gc.rightHitCode = m.right.Step(m.left, m.random);
    cues.Raise(0, gc.leftHitCode);
    cues.Raise(1, gc.rightHitCode);

    gc.leftHitCode = 0;
    gc.rightHitCode = 0;
    if (!(gc.leftDone == 1 && gc.rightDone == 1)) {
        ResolveAttacks(m.left, m.right, m.random, gc.leftHitCode, gc.rightHitCode);
    }
    cues.Raise(0, gc.leftHitCode);
    cues.Raise(1, gc.rightHitCode);
}

}  // namespace

StepCues FightFrame(MatchRecord& match, const FrameInput& input) {
    GameContext& gc = match.context;
    gc.shakeY = 0;
    gc.shakeX = 0;
    if (gc.hitStop == 0) return FightStep(match, input);
    // Frozen: nothing moves, only the stage shakes.
    ShakeFor(match.left, match.random, &gc.shakeY, &gc.shakeX);
    ShakeFor(match.right, match.random, &gc.shakeY, &gc.shakeX);
    // The count starts at 0 only after a bout's set-up, so a bout's first
    // freeze lasts one frame longer than the later ones.
    if (gc.hitStopCount == gc.hitStop) {
        gc.hitStop = 0;
        gc.hitStopCount = 0;
    }
    gc.hitStopCount += 1;
    return StepCues{};
}

StepCues FightStep(MatchRecord& match, const FrameInput& input) {
    GameContext& gc = match.context;
    StepCues cues = {};
    BeginStep(match, true);
    // A fighter out of the bout reads no input and keeps its link.
    if (gc.leftDone != 1) match.left.ReadInput(input, 0, 0);
    if (gc.rightDone != 1) match.right.ReadInput(input, 1, 0);
    if (gc.leftDone != 1) match.left.CommandToLink();
    if (gc.rightDone != 1) match.right.CommandToLink();
    StepBothAndResolve(match, cues);
    ApplyHitStopAndEffects(match);
    ApplyRingOuts(match);
    return cues;
}

StepCues PracticeStep(MatchRecord& match, const FrameInput& input) {
    GameContext& gc = match.context;
    StepCues cues = {};
    BeginStep(match, false);
    // The dummy gets no input and keeps the link it had.
    if (gc.leftDone != 1) {
        match.left.ReadInput(input, 0, 0);
        match.left.CommandToLink();
    }
    StepBothAndResolve(match, cues);
    ApplyHitStopAndEffects(match);
    // Practice never freezes: the length set above is never counted down here.
    Fighter& dummy = match.right;
    if (dummy.life <= 0) {
        dummy.life = kDummyLife;
        dummy.lifeCeiling = kDummyLife;
        dummy.maxLife = kDummyLife;
    }
    return cues;
}

void ApplyHitStopAndEffects(MatchRecord& match) {
    GameContext& gc = match.context;
    const int32_t leftCode = gc.leftHitCode;
    const int32_t rightCode = gc.rightHitCode;
    // Each later rule overrides the length of an earlier one.
    const bool finishing = match.left.life <= 0 || match.right.life <= 0;
    if (leftCode == kHitCodeGuard || rightCode == kHitCodeGuard) gc.hitStop = kGuardStop;
    if (IsHit(leftCode) || IsHit(rightCode)) {
        gc.hitStop = finishing ? kFinishingHitStop : kHitStop;
        StartEffects(gc, gc.leftSparks, 0, leftCode, false);
        StartEffects(gc, gc.rightSparks, 1, rightCode, false);
    }
    if (IsCounterHit(leftCode) || IsCounterHit(rightCode)) {
        gc.hitStop = finishing ? kFinishingCounterStop : kCounterStop;
        StartEffects(gc, gc.leftSparks, 0, leftCode, true);
        StartEffects(gc, gc.rightSparks, 1, rightCode, true);
    }
}

void ApplyRingOuts(MatchRecord& match) {
    GameContext& gc = match.context;
    Fighter& left = match.left;
    Fighter& right = match.right;
    // After the left's ring-out the right stands at 900, so one frame counts
    // at most one.
    if (left.x <= kLeftRingEdge) {
        if (left.ringOuts < kRingOutsSurvived) {
            gc.ShowRingOutScroll(0);
            left.SetPosition(kLeftRestartX, left.groundY);
            right.SetPosition(kRightRestartX, right.groundY);
            left.ringOuts += 1;
        } else {
            gc.leftDone = 1;
        }
    }
    if (right.x >= kRightRingEdge) {
        if (right.ringOuts < kRingOutsSurvived) {
            gc.ShowRingOutScroll(1);
            left.SetPosition(kLeftRestartX, left.groundY);
            right.SetPosition(kRightRestartX, right.groundY);
            right.ringOuts += 1;
        } else {
            gc.rightDone = 1;
        }
    }
}

}  // namespace zuvo
