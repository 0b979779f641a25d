// The whole roster at once: every character is set up and the conventions
// all 174 attacks are written in are counted across the eleven move tables.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "fighters/fighter.h"
#include "fighters/roster_table.h"
#include "tests/roster/roster_test_support.h"

namespace zuvo {
namespace {

using testing::PhaseName;

// Turns each attack into a tally of yes-or-no facts and sums those tallies over the roster, so the
// totals can be held against fixed numbers. CountAttack adds at most one to any counter for an
// attack, which makes the sums count attacks and not phases. Add folds an attack into its
// character's tally and that tally into the roster's, while Describe prints either one for the log
// or a failed check. Separately, the test uses Defines to check that links never lead to a move
// outside the character's ranges.
struct AttackCounts {
    int32_t attacks = 0;
    std::map<int32_t, int32_t> firstKind;  // kind of phase 0 -> attacks
    int32_t oneActive = 0;                 // exactly one ArmCode-2 phase
    std::map<int32_t, int32_t> activeAt;   // phase of that one -> attacks
    int32_t crush = 0;
    int32_t decides = 0;
    int32_t decidesOnActive = 0;
    int32_t decidesOffActive = 0;
    int32_t decidesOffActiveBeforeLast = 0;  // on the phase just before the last
    int32_t koPicture = 0;
    int32_t endInOtherStance = 0;
    int32_t freeOfCost = 0;
    int32_t costAfterPhase0 = 0;

    // Maps merge by key, and a key seen for the first time starts at 0. A new counter needs a line
    // here too, or its total stays 0.
    void Add(const AttackCounts& o) {
        attacks += o.attacks;
        for (const auto& [k, n] : o.firstKind) firstKind[k] += n;
        oneActive += o.oneActive;
        for (const auto& [p, n] : o.activeAt) activeAt[p] += n;
        crush += o.crush;
        decides += o.decides;
        decidesOnActive += o.decidesOnActive;
        decidesOffActive += o.decidesOffActive;
        decidesOffActiveBeforeLast += o.decidesOffActiveBeforeLast;
        koPicture += o.koPicture;
        endInOtherStance += o.endInOtherStance;
        freeOfCost += o.freeOfCost;
        costAfterPhase0 += o.costAfterPhase0;
    }

    std::string Describe() const {
        std::ostringstream out;
        out << attacks << " attacks, phase 0 kinds";
        for (const auto& [k, n] : firstKind) out << " " << k << ":" << n;
        out << ", one active " << oneActive << " at";
        for (const auto& [p, n] : activeAt) out << " " << p << ":" << n;
        out << ", crush " << crush << ", decides " << decides << " (" << decidesOnActive << " on the active phase, "
            << decidesOffActive << " elsewhere, " << decidesOffActiveBeforeLast << " of them before the last phase)"
            << ", KO " << koPicture << ", other stance " << endInOtherStance << ", free " << freeOfCost
            << ", later cost " << costAfterPhase0;
        return out.str();
    }
};

AttackCounts CountAttack(const Fighter& f, Stance s, int32_t move) {
    AttackCounts c;
    c.attacks = 1;
    const std::vector<int32_t> used = testing::UsedPhases(f, s, move);
    // UsedPhases starts from phase 0 and returns ascending numbers, so the list is never empty and
    // its back is the highest phase reached.
    const int32_t last = used.back();
    const Phase& first = f.PhaseAt(s, move, 0);
    c.firstKind[first.kind] = 1;

    std::vector<int32_t> active;
    int32_t decidePhase = -1;
    for (int32_t p : used) {
        const Phase& ph = f.PhaseAt(s, move, p);
        if (ph.arm == kArmSet) active.push_back(p);
        if (ph.crush != 0) c.crush = 1;
        // If several phases decide, the highest one is kept.
        if (ph.cpuDecide != 0) decidePhase = p;
        if (p != 0 && ph.cost != 0) c.costAfterPhase0 = 1;
    }
    // An attack with no arming phase, or with several, enters neither oneActive nor activeAt, so
    // the counts in activeAt add up to oneActive.
    if (active.size() == 1) {
        c.oneActive = 1;
        c.activeAt[active[0]] = 1;
    }
    // Phase 0 is a valid place to decide, hence -1 for none.
    if (decidePhase >= 0) {
        c.decides = 1;
        // The size test must come first, because active may be empty.
        if (active.size() == 1 && decidePhase == active[0]) {
            c.decidesOnActive = 1;
        } else {
            // Also taken when the attack lacks a single active phase, wherever it decides.
            c.decidesOffActive = 1;
            // With phases 0 to 3 in use, last is 3 and a decision on phase 2 counts here.
            if (decidePhase + 1 == last) c.decidesOffActiveBeforeLast = 1;
        }
    }
    if (first.koPicture != 16) c.koPicture = 1;
    const Stance other = s == kStanceA ? kStanceS : kStanceA;
    // Only a direct link to phase 0 of the other stand counts.
    if (f.PhaseAt(s, move, last).links[kLinkNone] == MakePhaseRef(other, kMoveStand, 0)) c.endInOtherStance = 1;
    if (first.cost == 0) c.freeOfCost = 1;
    return c;
}

// Moves below the first attack pass in both stances; the attack ranges include both ends. The
// phase number is not checked.
bool Defines(const RosterEntry& r, PhaseRef ref) {
    const int32_t m = RefMove(ref);
    if (m < kMoveFirstAttack) return true;
    return RefStance(ref) == kStanceA ? (m >= r.firstAttackA && m <= r.lastAttackA)
                                      : (m >= r.firstAttackS && m <= r.lastAttackS);
}

TEST(RosterAggregate, EveryAttackFollowsTheSharedConventions) {
    AttackCounts total;
    for (const RosterEntry& r : kRoster) {
        testing::SetUpFighter f(r.characterId);
        // A failed set-up ends the whole test, since the totals would lack that character.
        ASSERT_TRUE(f.ok()) << r.className;
        SCOPED_TRACE(r.className);

        // The attack moves are exactly the roster's ranges.
        std::vector<int32_t> wantA, wantS;
        // Ascending order matters: AttackMoves scans upwards and the vectors are compared element
        // by element.
        for (int32_t m = r.firstAttackA; m <= r.lastAttackA; ++m) wantA.push_back(m);
        for (int32_t m = r.firstAttackS; m <= r.lastAttackS; ++m) wantS.push_back(m);
        EXPECT_EQ(testing::AttackMoves(*f, kStanceA), wantA);
        EXPECT_EQ(testing::AttackMoves(*f, kStanceS), wantS);

        AttackCounts mine;
        for (Stance s = kStanceA; s <= kStanceS; ++s) {
            for (int32_t m : testing::AttackMoves(*f, s)) {
                const Phase& first = f->PhaseAt(s, m, 0);
                EXPECT_EQ(first.arm, kArmClear) << (s == kStanceA ? "A" : "S") << m;
                mine.Add(CountAttack(*f, s, m));
            }
        }
        std::cout << "[          ] " << r.className << ": " << mine.Describe() << "\n";
        total.Add(mine);

        // Every link of every phase the engine can reach stays inside moves
        // the character defines.
        for (PhaseRef ref : testing::ReachablePhases(*f)) {
            EXPECT_TRUE(Defines(r, ref)) << "reached " << PhaseName(ref);
        }
    }

    EXPECT_EQ(total.attacks, 174) << total.Describe();
    // The kinds cover every attack once: 155 + 8 + 11 = 174.
    EXPECT_EQ(total.firstKind,
              (std::map<int32_t, int32_t>{{kKindAttack, 155}, {kKindArmoredAttack, 8}, {kKindTradingAttack, 11}}))
        << total.Describe();
    EXPECT_EQ(total.oneActive, 173) << total.Describe();
    // 90 + 65 + 15 + 3 = 173, one short of the 174 attacks.
    EXPECT_EQ(total.activeAt, (std::map<int32_t, int32_t>{{1, 90}, {2, 65}, {3, 15}, {4, 3}})) << total.Describe();
    EXPECT_EQ(total.crush, 57) << total.Describe();
    EXPECT_EQ(total.decides, 94) << total.Describe();
    // The two places split the 94 deciding attacks: 90 + 4.
    EXPECT_EQ(total.decidesOnActive, 90) << total.Describe();
    EXPECT_EQ(total.decidesOffActive, 4) << total.Describe();
    EXPECT_EQ(total.decidesOffActiveBeforeLast, 4) << total.Describe();
    EXPECT_EQ(total.koPicture, 84) << total.Describe();
    EXPECT_EQ(total.endInOtherStance, 54) << total.Describe();
    EXPECT_EQ(total.freeOfCost, 1) << total.Describe();
    EXPECT_EQ(total.costAfterPhase0, 0) << total.Describe();
}

}  // namespace
}  // namespace zuvo
