#pragma once
// A long fight between two computer-driven fighters, each frame run
// through the game's own fight frame (game/fight_step.h) with no input held,
// checking on every frame what must always hold. Usable for any pairing of
// characters and levels, and by the benchmarks.
#include <cstdint>
#include <string>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "game/fight_step.h"
#include "game/fighter_pair.h"

namespace zuvo::soak {

constexpr int32_t kStageWidth = 1400;
// A fall whose links cannot be paid for repeats its phase; such a fighter
// is set up anew after this many frames.
constexpr int32_t kStalledFallFrames = 200;
// Ring-outs a fighter survives; the next one puts it out of the bout.
constexpr int32_t kRingOutsSurvived = 4;

struct Report {
    int32_t frames = 0;
    int32_t hitCodes[11] = {};  // HitCodes from the attack resolution
    int32_t cueCodes[11] = {};  // cues reported by the steps
    int32_t frozenFrames = 0;   // frames of a hit-stop, in which nothing moves
    int32_t setupReruns = 0;
    int32_t stalledFalls = 0;
    int32_t positionResets = 0;
    int32_t violations = 0;
    std::string firstViolations;  // the first few, one a line

    // A code seen either as a hit result or as a step's cue.
    bool Saw(int32_t code) const { return hitCodes[code] > 0 || cueCodes[code] > 0; }
};

// Whether the fighter's current phase is one its character can be in: a
// used phase of the basic moves, or of an attack the character defines.
// Kind 0 is only ever current as the lying end of the first fall.
inline bool IsPhaseInUse(const Fighter& f) {
    if (f.phase < 0 || f.phase >= kPhaseCount) return false;
    const int32_t stance = RefStance(f.phase);
    const int32_t move = RefMove(f.phase);
    const int32_t kind = f.Current().kind;
    if (move == kMoveFallA && RefPhase(f.phase) == 3) return kind == kKindFiller;
    if (kind == kKindFiller) return false;
    if (move <= kMoveFallC) return true;
    const RosterEntry* r = FindRosterEntry(f.characterId);
    if (r == nullptr) return false;
    const int32_t first = stance == kStanceA ? r->firstAttackA : r->firstAttackS;
    const int32_t last = stance == kStanceA ? r->lastAttackA : r->lastAttackS;
    return move >= first && move <= last;
}

inline bool IsResting(const Fighter& f) {
    const int32_t move = RefMove(f.phase);
    const int32_t phase = RefPhase(f.phase);
    return (move == kMoveFallA && phase == 3) || (move == kMoveFallB && phase == 2) ||
           (move == kMoveFallC && phase == 2);
}

inline bool InStun(const Fighter& f) {
    const int32_t kind = f.Current().kind;
    return kind >= kKindGuardStun && kind <= kKindKnockDownStun;
}

// The pairing as a bout starts it: the left fighter is player 1 on
// joystick 0, the right one player 2 on joystick 1, and the bout's state
// (done flags, hit-stop, sparks) as its entry leaves it. The caller must be
// in a folder where the button-map files may be written.
struct Pairing {
    int32_t leftId;
    int32_t rightId;
    int32_t leftLevel;
    int32_t rightLevel;
};

inline bool SetUpPairing(const Pairing& p) {
    if (!SetupCharacter(p.leftId, gLeft, 1, 0) || !SetupCharacter(p.rightId, gRight, 2, 1)) return false;
    gLeft.cpuLevel = p.leftLevel;
    gRight.cpuLevel = p.rightLevel;
    GameContext& gc = gMatch.context;
    gc.leftSparks.Preset(kBoxPresetLeftSparks);
    gc.rightSparks.Preset(kBoxPresetRightSparks);
    gc.ClearBoutState();
    return true;
}

// The computer players read no input: no key held, no joystick answering.
inline const FrameInput kNoInput = {};

// One fight frame with no input held: the game's own, cues returned and not
// played.
inline StepCues StepFightFrame() { return FightFrame(gMatch, kNoInput); }

// Keeps a long fight going: positions back to the start when a fighter
// leaves the stage. Returns true when the bout is over for a fighter (at
// rest after a fall, or out by ring-outs) and the set-ups are due
// (RerunSetUps).
struct Housekeeping {
    int32_t leftFallFrames = 0;
    int32_t rightFallFrames = 0;
};

inline bool IsStalled(const Housekeeping& h) {
    return h.leftFallFrames > kStalledFallFrames || h.rightFallFrames > kStalledFallFrames;
}

// Done with the fifth ring-out; a knock-out is waited out until the fall
// comes to rest.
inline bool IsRingedOut(const GameContext& gc) {
    return (gc.leftDone == 1 && gLeft.ringOuts == kRingOutsSurvived) ||
           (gc.rightDone == 1 && gRight.ringOuts == kRingOutsSurvived);
}

inline bool KeepFightGoing(Housekeeping& h, Report& report) {
    if (gLeft.x < 0 || gLeft.x > kStageWidth || gRight.x < 0 || gRight.x > kStageWidth) {
        gLeft.SetPosition(500, gLeft.groundY);
        gRight.SetPosition(900, gRight.groundY);
        ++report.positionResets;
    }
    h.leftFallFrames = gLeft.Current().kind == kKindFall ? h.leftFallFrames + 1 : 0;
    h.rightFallFrames = gRight.Current().kind == kKindFall ? h.rightFallFrames + 1 : 0;
    return IsResting(gLeft) || IsResting(gRight) || IsStalled(h) || IsRingedOut(gMatch.context);
}

inline void RerunSetUps(const Pairing& p, Housekeeping& h, Report& report) {
    if (IsStalled(h) && !IsResting(gLeft) && !IsResting(gRight)) ++report.stalledFalls;
    SetUpPairing(p);
    h = Housekeeping{};
    ++report.setupReruns;
}

namespace detail {

inline void Violation(Report& r, const std::string& what) {
    if (++r.violations <= 10) r.firstViolations += "frame " + std::to_string(r.frames) + ": " + what + "\n";
}

inline void CheckFighter(Report& r, const Fighter& f, const char* side, const char* when) {
    const std::string where = std::string(side) + " " + when;
    if (!IsPhaseInUse(f)) Violation(r, where + ": phase " + std::to_string(f.phase) + " outside the character's moves");
    if (f.stamina > f.maxStamina) Violation(r, where + ": stamina above its maximum");
    if (f.life > f.maxLife) Violation(r, where + ": life above its maximum");
}

}  // namespace detail

inline Report Run(const Pairing& p, int32_t frames) {
    Report report;
    if (!SetUpPairing(p)) {
        detail::Violation(report, "unknown character");
        return report;
    }
    Housekeeping h;
    const GameContext& gc = gMatch.context;
    for (report.frames = 0; report.frames < frames; ++report.frames) {
        const int32_t leftLifeBefore = gLeft.life;
        const int32_t rightLifeBefore = gRight.life;
        const bool frozen = gc.hitStop != 0;

        const StepCues cues = StepFightFrame();
        detail::CheckFighter(report, gLeft, "left", "after the frame");
        detail::CheckFighter(report, gRight, "right", "after the frame");
        if (frozen) {
            ++report.frozenFrames;
            if (cues.count != 0) detail::Violation(report, "a frozen frame raised a cue");
            if (gLeft.life != leftLifeBefore || gRight.life != rightLifeBefore)
                detail::Violation(report, "life changed in a frozen frame");
        } else {
            // A step raises life by at most the regeneration; the resolution
            // never does. Life is lost only to a hit, or in a step down to a
            // ceiling that a guarded knock-down left below it.
            if (gLeft.life > leftLifeBefore + gLeft.lifeRegen || gRight.life > rightLifeBefore + gRight.lifeRegen)
                detail::Violation(report, "life rose beyond the regeneration");
            if (gLeft.life < leftLifeBefore && gc.leftHitCode == 0 && gLeft.life != gLeft.lifeCeiling)
                detail::Violation(report, "left lost life without a hit");
            if (gRight.life < rightLifeBefore && gc.rightHitCode == 0 && gRight.life != gRight.lifeCeiling)
                detail::Violation(report, "right lost life without a hit");
            for (const int32_t code : {gc.leftHitCode, gc.rightHitCode}) {
                if (code < 0 || code > 10) detail::Violation(report, "hit code out of range");
                else ++report.hitCodes[code];
            }
        }
        if (gLeft.hitScratch != 0 || gRight.hitScratch != 0) detail::Violation(report, "hit scratch left set");
        // The cues come in order: the steps', then the resolution's codes.
        const int32_t resolutionCues = frozen ? 0 : (gc.leftHitCode != 0 ? 1 : 0) + (gc.rightHitCode != 0 ? 1 : 0);
        for (int32_t i = 0; i < cues.count - resolutionCues; ++i) {
            const int32_t cue = cues.cues[i].code;
            if (cue < 0 || cue > 10) detail::Violation(report, "cue out of range");
            else ++report.cueCodes[cue];
        }

        if (KeepFightGoing(h, report)) RerunSetUps(p, h, report);
    }
    return report;
}

}  // namespace zuvo::soak
