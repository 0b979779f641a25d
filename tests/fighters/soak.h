#pragma once
// A long fight between two computer-driven fighters, stepped in the order
// of a fight frame, checking on every frame what must always hold. Usable
// for any pairing of characters and levels, and by the benchmarks.
#include <cstdint>
#include <string>

#include "fighters/attack_resolution.h"
#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "game/fighter_pair.h"

namespace zuvo::soak {

constexpr int32_t kStageWidth = 1400;
// A fall whose links cannot be paid for repeats its phase; such a fighter
// is set up anew after this many frames.
constexpr int32_t kStalledFallFrames = 200;

struct Report {
    int32_t frames = 0;
    int32_t hitCodes[11] = {};  // HitCodes from the attack resolution
    int32_t cueCodes[11] = {};  // cues reported by the steps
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

// The pairing as a fight starts it: the left fighter is player 1 on
// joystick 0, the right one player 2 on joystick 1. The caller must be in a
// folder where the button-map files may be written.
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
    return true;
}

// One fight frame's fighter work: the computer's pressing mode, each
// fighter's step (or stun step), then the resolution of the live attacks.
struct FrameCodes {
    int32_t leftCue;
    int32_t rightCue;
    int32_t leftHitCode;
    int32_t rightHitCode;
};

inline FrameCodes StepFightFrame() {
    if (gLeft.cpuLevel != 0) gLeft.CpuUpdatePressing(gRight);
    if (gRight.cpuLevel != 0) gRight.CpuUpdatePressing(gLeft);
    FrameCodes codes = {0, 0, 0, 0};
    if (InStun(gLeft)) gLeft.StepStun();
    else codes.leftCue = gLeft.Step(gRight, gMatch.random);
    if (InStun(gRight)) gRight.StepStun();
    else codes.rightCue = gRight.Step(gLeft, gMatch.random);
    ResolveAttacks(gLeft, gRight, gMatch.random, codes.leftHitCode, codes.rightHitCode);
    return codes;
}

// Keeps a long fight going: positions back to the start when a fighter
// leaves the stage. Returns true when a fighter has fallen and the set-ups
// are due (RerunSetUps).
struct Housekeeping {
    int32_t leftFallFrames = 0;
    int32_t rightFallFrames = 0;
};

inline bool KeepFightGoing(Housekeeping& h, Report& report) {
    if (gLeft.x < 0 || gLeft.x > kStageWidth || gRight.x < 0 || gRight.x > kStageWidth) {
        gLeft.SetPosition(500, gLeft.groundY);
        gRight.SetPosition(900, gRight.groundY);
        ++report.positionResets;
    }
    h.leftFallFrames = gLeft.Current().kind == kKindFall ? h.leftFallFrames + 1 : 0;
    h.rightFallFrames = gRight.Current().kind == kKindFall ? h.rightFallFrames + 1 : 0;
    return IsResting(gLeft) || IsResting(gRight) || h.leftFallFrames > kStalledFallFrames ||
           h.rightFallFrames > kStalledFallFrames;
}

inline void RerunSetUps(const Pairing& p, Housekeeping& h, Report& report) {
    if (!IsResting(gLeft) && !IsResting(gRight)) ++report.stalledFalls;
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
    for (report.frames = 0; report.frames < frames; ++report.frames) {
        const int32_t leftLifeBefore = gLeft.life;
        const int32_t rightLifeBefore = gRight.life;

        if (gLeft.cpuLevel != 0) gLeft.CpuUpdatePressing(gRight);
        if (gRight.cpuLevel != 0) gRight.CpuUpdatePressing(gLeft);
        int32_t leftCue = 0;
        int32_t rightCue = 0;
        if (InStun(gLeft)) gLeft.StepStun();
        else leftCue = gLeft.Step(gRight, gMatch.random);
        detail::CheckFighter(report, gLeft, "left", "after its step");
        if (InStun(gRight)) gRight.StepStun();
        else rightCue = gRight.Step(gLeft, gMatch.random);
        detail::CheckFighter(report, gRight, "right", "after its step");
        // Stepping takes life only down to a ceiling that a guarded
        // knock-down left below it.
        if (gLeft.life < leftLifeBefore && gLeft.life != gLeft.lifeCeiling)
            detail::Violation(report, "left lost life while stepping");
        if (gRight.life < rightLifeBefore && gRight.life != gRight.lifeCeiling)
            detail::Violation(report, "right lost life while stepping");

        const int32_t leftLifeStepped = gLeft.life;
        const int32_t rightLifeStepped = gRight.life;
        int32_t leftHitCode = 0;
        int32_t rightHitCode = 0;
        ResolveAttacks(gLeft, gRight, gMatch.random, leftHitCode, rightHitCode);
        detail::CheckFighter(report, gLeft, "left", "after the resolution");
        detail::CheckFighter(report, gRight, "right", "after the resolution");
        if (gLeft.life > leftLifeStepped || gRight.life > rightLifeStepped)
            detail::Violation(report, "life rose in the resolution");
        if (gLeft.life < leftLifeStepped && leftHitCode == 0) detail::Violation(report, "left lost life without a hit");
        if (gRight.life < rightLifeStepped && rightHitCode == 0)
            detail::Violation(report, "right lost life without a hit");
        if (gLeft.hitScratch != 0 || gRight.hitScratch != 0) detail::Violation(report, "hit scratch left set");
        for (const int32_t code : {leftHitCode, rightHitCode}) {
            if (code < 0 || code > 10) detail::Violation(report, "hit code out of range");
            else ++report.hitCodes[code];
        }
        for (const int32_t cue : {leftCue, rightCue}) {
            if (cue < 0 || cue > 10) detail::Violation(report, "cue out of range");
            else ++report.cueCodes[cue];
        }

        if (KeepFightGoing(h, report)) RerunSetUps(p, h, report);
    }
    return report;
}

}  // namespace zuvo::soak
