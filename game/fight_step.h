#pragma once
// The fight scenes' step: one frame of a bout or of practice, a function of
// the match record and the frame's input alone. It polls no device and
// plays no sound; it returns the hit cues it raised, for the frame to play.
#include "fighters/frame_input.h"
#include "game/match_record.h"
#include "game/step_cues.h"

namespace zuvo {

// A frame of the fight or result scene: frozen while a hit-stop lasts (only
// the stage shakes, nothing reads the input), else the fight step.
StepCues FightFrame(MatchRecord& match, const FrameInput& input);

// One unfrozen frame of a bout: the computer's pressing mode, the sparks,
// both players' input, both steps and the resolution, the hit-stop and its
// effects, then the ring-outs.
StepCues FightStep(MatchRecord& match, const FrameInput& input);

// A frame of practice: never frozen, no ring-outs; the dummy gets no input
// and its life is refilled once it is at 0 or below.
StepCues PracticeStep(MatchRecord& match, const FrameInput& input);

// Two stages of the steps, on their own for the tests of their rules: the
// hit-stop and effects of the frame's two hit codes, and the ring-out rule.
void ApplyHitStopAndEffects(MatchRecord& match);
void ApplyRingOuts(MatchRecord& match);

}  // namespace zuvo
