/*
 * Sets up fighters from real character data, or bare ones filled by the template functions, then
 * steps them and compares placement, phases, draw keys and stamina-free state with fixed values. A
 * phase is written as stance, move and phase number, so A(4, 1) is phase 1 of move 4 in stance A.
 * SetUpReal restarts a fighter in A0.0 but leaves some fields as they were, so the order matters:
 * set up, force the fields the case needs, then step. Stun phases are run by StepStun, the others
 * by StepWith, which takes the input link.
 */
#include <gtest/gtest.h>

#include "fighters/character_template.h"
#include "fighters/fighter.h"
#include "fighters/roster_table.h"
#include "tests/fighters/engine_support.h"

namespace zuvo {
namespace {

using test::A;
using test::S;
using test::StepWith;

// Both fighters live across tests, and setup does not clear all of their fields. A test that
// depends on a field such as hitStance has to write it itself, or the result changes with the
// order of the tests.
Fighter gF;
Fighter gOpp;

TEST(CharacterSetup, PlacementByPlayerAndCharacter) {
    for (int32_t id = 1; id <= kCharacterCount; ++id) {
        // Ids 2 to 6 rest at y 280, the others at 290. Both y and groundY are checked because a
        // fighter has to start on its own ground line.
        const int32_t ground = id >= 2 && id <= 6 ? 280 : 290;
        for (const int32_t player : {1, 2}) {
            test::SetUpReal(gF, id, player);
            EXPECT_EQ(gF.x, player == 1 ? 500 : 900) << "id " << id;
            EXPECT_EQ(gF.y, ground) << "id " << id;
            EXPECT_EQ(gF.groundY, ground) << "id " << id;
            EXPECT_EQ(gF.playerNumber, player);
            EXPECT_EQ(gF.characterId, id);
            EXPECT_EQ(gF.life, FindRosterEntry(id)->life);
        }
    }
}

TEST(CharacterSetup, RestartsInTheStandButKeepsWhatCarriesOver) {
    // The old phase must not matter. A(10, 2) is the hardest start, as it is a fall's rest phase
    // whose links all lead back to itself, so setup has to replace the phase directly.
    for (const PhaseRef before : {S(12, 1), A(10, 2), S(9, 3)}) {
        test::SetUpReal(gF, 1, 1);
        gF.SetCurrentPhase(before);
        gF.tick = 3;
        gF.attackLive = 1;
        gF.hitStance = kStanceS;
        gF.bufferedLink = kLinkRA;
        gF.cpuLevel = 2;
        gF.cpuPressing = 1;
        gF.pressThreshold = 7;
        gF.cpuReserve = 5;
        // A life below zero shows that the 4500 expected below comes from the second setup and not
        // from the first.
        gF.life = -20;
        test::SetUpReal(gF, 1, 1);
        EXPECT_EQ(gF.phase, A(0, 0)) << test::PhaseName(before);
        EXPECT_EQ(gF.tick, 0);
        EXPECT_EQ(gF.attackLive, 0);
        EXPECT_EQ(gF.life, 4500);
        // From here on the values forced above must survive: the stance last hit in, the buffered
        // link and the computer's settings are not part of a restart.
        EXPECT_EQ(gF.hitStance, kStanceS);
        EXPECT_EQ(gF.bufferedLink, kLinkRA);
        EXPECT_EQ(gF.cpuLevel, 2);
        EXPECT_EQ(gF.cpuPressing, 1);
        EXPECT_EQ(gF.pressThreshold, 7);
        EXPECT_EQ(gF.cpuReserve, 5);
    }
}

// Steps a human fighter with no input until its phase stops changing.
void StepUntilRest(Fighter& f, Fighter& opponent, int32_t maxSteps) {
    // All maxSteps steps are run, with no test for rest. The caller needs a count that outlasts
    // the fall; spare steps just repeat a rest phase that links to itself.
    for (int32_t i = 0; i < maxSteps; ++i) {
        // The test treats the kinds from guard stun to knock-down stun as one unbroken range of
        // values, so a kind inserted between them would be sent to StepStun as well.
        if (f.Current().kind >= kKindGuardStun && f.Current().kind <= kKindKnockDownStun) f.StepStun();
        else StepWith(f, opponent, kLinkNone);
    }
}

TEST(CharacterSetup, FallsEndInPhasesThatLeadBackToThemselves) {
    struct Case {
        PhaseRef stun;
        int32_t stance;
        PhaseRef rest;
        int32_t restKind;
    };
    // Each stun phase is paired with the stance it was hit in and the phase where the knocked-out
    // fighter comes to rest. The first ends in a filler phase, the other two in a fall phase.
    const Case cases[] = {
        {A(6, 1), kStanceA, A(9, 3), kKindFiller},
        {A(7, 1), kStanceA, A(10, 2), kKindFall},
        {S(8, 1), kStanceS, S(11, 2), kKindFall},
    };
    for (const Case& c : cases) {
        test::SetUpReal(gF, 1, 1);
        test::SetUpReal(gOpp, 1, 2);
        gF.SetCurrentPhase(c.stun);
        gF.hitStance = c.stance;
        gF.life = 0;
        gF.stunFrames = 2;
        StepUntilRest(gF, gOpp, 80);
        EXPECT_EQ(gF.phase, c.rest) << test::PhaseName(gF.phase);
        const Phase& rest = gF.Current();
        EXPECT_EQ(rest.kind, c.restKind);
        // Every link must name the phase itself: a single link elsewhere would let some input lift
        // a knocked-out fighter off the floor.
        for (int32_t i = 0; i < kLinkCount; ++i) EXPECT_EQ(rest.links[i], c.rest) << "link " << i;
        for (int32_t q = 0; q < 4; ++q) EXPECT_EQ(rest.quick[q], 1);
        // Any input leaves it there.
        for (const int32_t link : {kLinkUp, kLinkLA, kLinkGuard, kLinkBoth}) StepWith(gF, gOpp, link);
        EXPECT_EQ(gF.phase, c.rest);
    }
    EXPECT_EQ(gF.At(A(9, 3)).sheet, 0);
    EXPECT_EQ(gF.At(A(9, 3)).cell, 3);
}

TEST(CharacterSetup, GuardStunOfEitherKind) {
    // Stun kind (p_mamu): run by StepStun back to the stand.
    test::SetUpReal(gF, 1, 2);
    gF.hitStance = kStanceA;  // carries over from earlier tests otherwise
    gF.SetCurrentPhase(A(1, 1));
    ASSERT_EQ(gF.Current().kind, kKindGuardStun);
    // One stun frame takes two calls here before the phase is checked, and both calls must return
    // 0.
    gF.stunFrames = 1;
    EXPECT_EQ(gF.StepStun(), 0);
    EXPECT_EQ(gF.StepStun(), 0);
    EXPECT_EQ(gF.phase, A(0, 0));

    // Guard kind: a 0-frame guard phase that StepStun ignores, leading to the
    // stand and, for the guard input, back into the guard.
    const BasicMoveValues guardKind = {{6, 7, 8}, kKindGuard, -3, 0, {2, 4, 10}, {-1, -2, -8}, {0, 0}};
    const Starters starters = {A(12, 0), A(13, 0), A(14, 0)};
    for (const int32_t link : {kLinkNone, kLinkGuard}) {
        test::SetUpBare(gF, 2, 900);
        test::SetUpBare(gOpp, 1, 500);
        // The bare fighter is filled by the template functions one at a time, so the guard kind
        // can stand in for the stun kind while the links still come from the shared code.
        DefineBasicMovesTemplate(gF, kStanceA, guardKind);
        DefineBasicMovesTemplate(gF, kStanceS, guardKind);
        DefineKnockoutsTemplate(gF);
        DefineCommonLinkHead(gF);
        DefineBasicLinks(gF, kStanceA, starters);
        gF.SetCurrentPhase(A(1, 1));
        EXPECT_EQ(gF.Current().frames, 0);
        EXPECT_EQ(gF.StepStun(), 0);
        EXPECT_EQ(gF.phase, A(1, 1));
        // With 0 frames the phase ends in this one step. The guard input leads to A1.0, the start
        // of the guard, and not back to A1.1; no input leads to the stand.
        StepWith(gF, gOpp, link);
        EXPECT_EQ(gF.phase, link == kLinkGuard ? A(1, 0) : A(0, 0));
    }
}

TEST(CharacterSetup, StanceSwitchHopsIntoTheOtherStand) {
    test::SetUpReal(gF, 1, 1);
    test::SetUpReal(gOpp, 1, 2);
    // The first step takes the up link into A4.0. The next four give y 289, 288, 289 and 290, so
    // the hop ends on the ground it left, now in stance S.
    EXPECT_EQ(StepWith(gF, gOpp, kLinkUp), 0);
    EXPECT_EQ(gF.phase, A(4, 0));
    EXPECT_EQ(StepWith(gF, gOpp, kLinkNone), 0);
    EXPECT_EQ(gF.y, 289);
    EXPECT_EQ(StepWith(gF, gOpp, kLinkNone), kHitCodeSwitch);  // A4.0 left
    EXPECT_EQ(gF.y, 288);
    EXPECT_EQ(gF.phase, A(4, 1));
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.y, 289);
    StepWith(gF, gOpp, kLinkNone);
    EXPECT_EQ(gF.phase, S(0, 0));
    EXPECT_EQ(gF.y, 290);

    // LA, RA or both pressed during A4.1 start stance A's starters.
    struct Case {
        int32_t link;
        PhaseRef starter;
    };
    for (const Case c : {Case{kLinkLA, A(12, 0)}, Case{kLinkRA, A(15, 0)}, Case{kLinkBoth, A(18, 0)}}) {
        // With no input A4.1 ends in S0.0, as traced above, so a press here keeps the fighter in
        // stance A. One step is enough to enter the starter.
        test::SetUpReal(gF, 1, 1);
        gF.SetCurrentPhase(A(4, 1));
        StepWith(gF, gOpp, c.link);
        EXPECT_EQ(gF.phase, c.starter) << "link " << c.link;
    }
}

TEST(CharacterSetup, DrawKeysOfUndefinedMovesAndFallsCarryOver) {
    // A fresh fighter removes keys left by earlier tests, which could otherwise show through in
    // moves that setup does not write, such as A20 and S19.
    gF = Fighter{};
    gF.SetDrawKeys(kStanceA, 20, 4);  // as an earlier character left it
    gF.SetDrawKeys(kStanceS, 19, -3);
    test::SetUpReal(gF, 1, 1);
    for (int32_t p = 0; p < kPhasesPerMove; ++p) {
        EXPECT_EQ(gF.PhaseAt(kStanceA, 20, p).drawKey, 4);
        EXPECT_EQ(gF.PhaseAt(kStanceS, 19, p).drawKey, -3);
        for (const int32_t fall : {9, 10, 11}) {
            EXPECT_EQ(gF.PhaseAt(kStanceA, fall, p).drawKey, 0);
            EXPECT_EQ(gF.PhaseAt(kStanceS, fall, p).drawKey, 0);
        }
        // Moves 0 to 8 get opposite keys by stance, 1 in A and -1 in S, while move 16 has keys of
        // its own.
        for (int32_t m = 0; m <= 8; ++m) {
            EXPECT_EQ(gF.PhaseAt(kStanceA, m, p).drawKey, 1);
            EXPECT_EQ(gF.PhaseAt(kStanceS, m, p).drawKey, -1);
        }
        EXPECT_EQ(gF.PhaseAt(kStanceA, 16, p).drawKey, -3);
        EXPECT_EQ(gF.PhaseAt(kStanceS, 16, p).drawKey, -4);
    }
}

TEST(CharacterSetup, LightReactionsLastFourStepsOrOne) {
    struct Case {
        PhaseRef reaction;
        int32_t stepsBeforeStun;
    };
    const Case cases[] = {{A(6, 0), 4}, {A(6, 2), 1}, {A(6, 4), 1}, {S(6, 0), 4}, {S(6, 4), 1}};
    for (const Case& c : cases) {
        test::SetUpReal(gF, 1, 2);
        test::SetUpReal(gOpp, 1, 1);
        gF.SetCurrentPhase(c.reaction);
        int32_t steps = 0;
        // The limit of 10 turns a reaction that does not end into a failed count instead of an
        // endless loop.
        while (gF.phase == c.reaction && steps < 10) {
            StepWith(gF, gOpp, kLinkNone);
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsBeforeStun) << test::PhaseName(c.reaction);
        // Adding 1 gives the next phase of the same move, so A6.0 must lead to the light stun
        // A6.1.
        EXPECT_EQ(gF.phase, c.reaction + 1);
        EXPECT_EQ(gF.Current().kind, kKindLightStun);
    }
}

}  // namespace
}  // namespace zuvo
