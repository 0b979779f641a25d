#pragma once
// Checks of one character's move table written with the phases' names
// ("S17.0"): vitals and attack moves, the buttons taken at once and those
// that lead nowhere, where attacks end, the phases of a kind, and a fixture
// that steps the character by hand. Shared by the tests of p_carni,
// p_august, p_toguro, p_syamo and p_karasu.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/roster_test_support.h"

namespace zuvo::testing {

struct VitalsAndAttacks {
    int32_t characterId;
    int32_t life;
    int32_t stamina;
    int32_t staminaRegen;
    std::vector<int32_t> attacksA;
    std::vector<int32_t> attacksS;
};

inline void ExpectVitalsAndAttacks(Fighter& f, const VitalsAndAttacks& v) {
    EXPECT_EQ(f.characterId, v.characterId);
    ExpectVitals(f, v.life, v.stamina, v.staminaRegen);
    EXPECT_EQ(f.groundY, 290);
    EXPECT_EQ(f.y, 290);
    EXPECT_EQ(f.x, 500);
    EXPECT_EQ(f.phase, Ref("A0.0"));
    EXPECT_EQ(AttackMoves(f, kStanceA), v.attacksA);
    EXPECT_EQ(AttackMoves(f, kStanceS), v.attacksS);
}

// A button that is taken at once: the link leads to `to`, its quick flag is
// set, and entering `to` charges `storedCost`.
struct Route {
    const char* from;
    int32_t link;
    const char* to;
    int32_t storedCost;
};

inline void ExpectRoutes(Fighter& f, std::initializer_list<Route> routes) {
    for (const Route& r : routes) {
        SCOPED_TRACE(std::string(r.from) + " link " + std::to_string(r.link));
        const Phase& p = f.At(Ref(r.from));
        EXPECT_EQ(PhaseName(p.links[r.link]), r.to);
        if (r.link >= kLinkGuard) {
            EXPECT_EQ(p.quick[r.link - kLinkGuard], 1);
        }
        EXPECT_EQ(f.At(Ref(r.to)).cost, r.storedCost);
    }
}

// Where a phase's default continuation (link 0) leads: for the last phase
// of an attack, the stand it leaves the fighter in.
inline void ExpectEnds(Fighter& f, std::initializer_list<std::pair<const char*, const char*>> ends) {
    for (const auto& [from, to] : ends) {
        EXPECT_EQ(PhaseName(f.At(Ref(from)).links[kLinkNone]), to) << from;
    }
}

// A button with no combo in a phase: it leads nowhere but the stand and is
// not taken early.
inline void ExpectDeadButtons(Fighter& f, const char* phase, std::initializer_list<int32_t> links, const char* stand) {
    for (int32_t link : links) {
        const Phase& p = f.At(Ref(phase));
        EXPECT_EQ(PhaseName(p.links[link]), stand) << phase << " link " << link;
        EXPECT_EQ(p.quick[link - kLinkGuard], 0) << phase << " link " << link;
    }
}

// Every phase of the table that satisfies `pred`, by name.
inline std::vector<std::string> PhasesWhere(Fighter& f, const std::function<bool(const Phase&)>& pred) {
    std::vector<std::string> names;
    for (PhaseRef ref = 0; ref < kPhaseCount; ++ref) {
        if (pred(f.At(ref))) names.push_back(PhaseName(ref));
    }
    return names;
}

inline std::vector<std::string> CrushPhases(Fighter& f) {
    return PhasesWhere(f, [](const Phase& p) { return p.crush != 0; });
}

inline std::vector<std::string> KindPhases(Fighter& f, int32_t kind) {
    return PhasesWhere(f, [kind](const Phase& p) { return p.kind == kind; });
}

inline std::vector<std::string> HitTypePhases(Fighter& f, int32_t hitType) {
    return PhasesWhere(f, [hitType](const Phase& p) { return p.hitType == hitType; });
}

// No phase of the table leads into any phase of the move.
inline void ExpectNeverEntered(Fighter& f, Stance s, int32_t move) {
    for (PhaseRef ref = 0; ref < kPhaseCount; ++ref) {
        if (RefStance(ref) == s && RefMove(ref) == move) continue;
        for (PhaseRef target : f.At(ref).links) {
            EXPECT_FALSE(RefStance(target) == s && RefMove(target) == move)
                << PhaseName(ref) << " -> " << PhaseName(target);
        }
    }
}

inline void ExpectPicks(Fighter& f, const char* phase, int32_t a, int32_t b, int32_t c) {
    const Phase& p = f.At(Ref(phase));
    EXPECT_EQ(p.cpuDecide, 1) << phase;
    EXPECT_EQ(p.cpuPick[0], a) << phase;
    EXPECT_EQ(p.cpuPick[1], b) << phase;
    EXPECT_EQ(p.cpuPick[2], c) << phase;
}

// The character stepped by the engine: a human fighter on the left against
// an idle one of the same character far to the right, one link per step.
class SteppedCharacter : public ::testing::Test {
protected:
    void Bind(int32_t characterId) {
        fighter_ = std::make_unique<SetUpFighter>(characterId, 1);
        opponent_ = std::make_unique<SetUpFighter>(characterId, 2);
        ASSERT_TRUE(fighter_->ok());
        (*opponent_)->x = 1300;
    }
    Fighter& f() { return **fighter_; }
    void StepWith(int32_t link) {
        f().link = link;
        f().Step(**opponent_, random_);
    }
    // Steps without a button until the fighter is in `target`.
    bool StepUntil(const char* target, int32_t maxSteps = 60) {
        for (int32_t i = 0; i < maxSteps && f().phase != Ref(target); ++i) StepWith(kLinkNone);
        return f().phase == Ref(target);
    }

private:
    std::unique_ptr<SetUpFighter> fighter_;
    std::unique_ptr<SetUpFighter> opponent_;
    RandomGenerator random_;  // a human fighter never draws
};

}  // namespace zuvo::testing
