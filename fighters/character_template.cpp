/*
 * Fills a fighter's tables for the moves that characters share, then links their phases into a
 * graph. The basic moves and their links are written for one stance per call, with the character's
 * own numbers and attack starters passed in; the falls and the reaction links are written for both
 * stances at once. The move tables say what a phase shows and how it moves, while the links say
 * which phase an input leads to. Both sides refer to phases by number, so a phase moved in one has
 * to be moved in the other. Where links overlap, the broad write comes first and the exceptions
 * after it.
 */
#include "fighters/character_template.h"

namespace zuvo {

// Each row has six phase slots, and the setters take one value per slot, except SetSprites, which
// takes a sheet and cell pair for each. Slots a move does not use are kKindFiller with zeros.
// Values from v are the ones that vary by character; the literals are the same for each caller.
void DefineBasicMovesTemplate(Fighter& f, Stance s, const BasicMoveValues& v) {
    const int32_t basic = s == kStanceA ? 3 : 4;  // sheet of the basic moves
    const int32_t react = s == kStanceA ? 1 : 2;  // sheet of the reactions
    // The draw key has opposite signs in the two stances and is given to each move below.
    const int32_t key = s == kStanceA ? 1 : -1;

    // 0: stand, with the guard-crush stagger in phases 1-2.
    f.SetKinds(s, kMoveStand, kKindStand, kKindStagger, kKindStagger, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(s, kMoveStand, basic, 0, basic, 11, basic, 11, 0, 0, 0, 0, 0, 0);
    // Only the two stagger phases carry a frame count, 4 and 6; the resting stand has 0.
    f.SetFrames(s, kMoveStand, 0, 4, 6, 0, 0, 0);
    f.SetDx(s, kMoveStand, 0, 0, 0, 0, 0, 0);
    f.SetDy(s, kMoveStand, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveStand, 0, 0, 0, 0, 0, 0);
    f.SetDrawKeys(s, kMoveStand, key);
    f.PhaseAt(s, kMoveStand, 0).SetCpuPicks(1, v.standPicks[0], v.standPicks[1], v.standPicks[2]);

    // 1: guard and guard stun.
    f.SetKinds(s, kMoveGuard, kKindGuard, v.guardStunKind, kKindFiller, kKindFiller, kKindFiller, kKindFiller);
    // Guard and guard stun share cell 2, so the picture does not change when a guarded hit lands.
    f.SetSprites(s, kMoveGuard, basic, 2, basic, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(s, kMoveGuard, 0, 0, 0, 0, 0, 0);
    // Only the stun phase moves the fighter, by the character's own amounts; plain guarding stays
    // in place.
    f.SetDx(s, kMoveGuard, 0, v.guardStunDx, 0, 0, 0, 0);
    f.SetDy(s, kMoveGuard, 0, v.guardStunDy, 0, 0, 0, 0);
    f.SetCues(s, kMoveGuard, 0, 0, 0, 0, 0, 0);
    f.SetDrawKeys(s, kMoveGuard, key);
    f.PhaseAt(s, kMoveGuard, 0).SetCpuPicks(1, kLinkNone, kLinkNone, kLinkNone);

    // 2: dash.
    f.SetKinds(s, kMoveDash, kKindDash, kKindDash, kKindDash, kKindDash, kKindDash, kKindFiller);
    f.SetSprites(s, kMoveDash, basic, 0, basic, 3, basic, 0, basic, 3, basic, 0, 0, 0);
    f.SetFrames(s, kMoveDash, 1, 2, 2, 1, 1, 0);
    // The character sets the movement of phases 1 to 3. Phase 0 stands still and phase 4 has a
    // fixed 2, matched by -2 in the back step.
    f.SetDx(s, kMoveDash, 0, v.dashDx[0], v.dashDx[1], v.dashDx[2], 2, 0);
    f.SetDy(s, kMoveDash, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveDash, 0, 0, 0, 0, 0, 0);
    f.SetDrawKeys(s, kMoveDash, key);
    f.PhaseAt(s, kMoveDash, 0).SetCpuPicks(1, kLinkNone, kLinkNone, kLinkNone);
    // Attack picks are given at phases 2 and 4, the same phases where DefineBasicLinks first links
    // to the stand and then adds the starters. A character without starters there is led back to
    // the stand by these picks.
    f.PhaseAt(s, kMoveDash, 2).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkBoth);
    f.PhaseAt(s, kMoveDash, 4).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkBoth);

    // 3: back step.
    f.SetKinds(s, kMoveBackStep, kKindBackStep, kKindBackStep, kKindBackStep, kKindBackStep, kKindBackStep,
               kKindFiller);
    f.SetSprites(s, kMoveBackStep, basic, 0, basic, 4, basic, 0, basic, 4, basic, 0, 0, 0);
    f.SetFrames(s, kMoveBackStep, 1, 1, 2, 1, 1, 0);
    f.SetDx(s, kMoveBackStep, 0, v.backDx[0], v.backDx[1], v.backDx[2], -2, 0);
    f.SetDy(s, kMoveBackStep, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveBackStep, 0, 0, 0, 0, 0, 0);
    f.SetDrawKeys(s, kMoveBackStep, key);
    f.PhaseAt(s, kMoveBackStep, 0).SetCpuPicks(1, kLinkNone, kLinkNone, kLinkNone);
    f.PhaseAt(s, kMoveBackStep, 2).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkBoth);
    f.PhaseAt(s, kMoveBackStep, 4).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkBoth);

    // 4: stance switch, a short hop.
    f.SetKinds(s, kMoveSwitch, kKindSwitch, kKindSwitch, kKindFiller, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(s, kMoveSwitch, basic, 5, basic, 5, 0, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(s, kMoveSwitch, 1, 1, 0, 0, 0, 0);
    f.SetDx(s, kMoveSwitch, 0, 0, 0, 0, 0, 0);
    // The two vertical steps cancel, -1 then 1, and each phase has the same frame count, so the
    // hop ends at the height where it began. Keep them equal and opposite.
    f.SetDy(s, kMoveSwitch, -1, 1, 0, 0, 0, 0);
    f.SetCues(s, kMoveSwitch, kHitCodeSwitch, 0, 0, 0, 0, 0);
    f.SetDrawKeys(s, kMoveSwitch, key);

    // 5: victory pose.
    f.SetKinds(s, kMoveVictory, kKindVictory, kKindVictory, kKindFiller, kKindFiller, kKindFiller, kKindFiller);
    // Phase 1 is the pose that stays: DefineBasicLinks links it to itself for each input.
    f.SetSprites(s, kMoveVictory, basic, v.victoryCells[0], basic, v.victoryCells[1], 0, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(s, kMoveVictory, 0, 0, 0, 0, 0, 0);
    f.SetDx(s, kMoveVictory, 0, 0, 0, 0, 0, 0);
    f.SetDy(s, kMoveVictory, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveVictory, kHitCodeSwitch, 0, 0, 0, 0, 0);
    f.SetDrawKeys(s, kMoveVictory, key);

    // 6: light reactions, entered at phase 0, 2 or 4 by hit types 1-3.
    f.SetKinds(s, kMoveLightReaction, kKindLightReaction, kKindLightStun, kKindLightReaction, kKindLightStun,
               kKindLightReaction, kKindLightStun);
    // The three reactions are phase pairs 0-1, 2-3 and 4-5. The second and third pairs swap
    // pictures between the stances: phase 2 shows cell 2 in stance A but cell 4 in the other. Only
    // the cells differ, so the phase numbers used to enter a reaction mean the same in both.
    if (s == kStanceA) {
        f.SetSprites(s, kMoveLightReaction, react, 0, react, 1, react, 2, react, 3, react, 4, react, 5);
    } else {
        f.SetSprites(s, kMoveLightReaction, react, 0, react, 1, react, 4, react, 5, react, 2, react, 3);
    }
    f.SetFrames(s, kMoveLightReaction, 3, 0, 0, 0, 0, 0);
    f.SetDx(s, kMoveLightReaction, 0, 0, 0, 0, 0, 0);
    f.SetDy(s, kMoveLightReaction, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveLightReaction, 0, 0, 0, 0, 0, 0);
    f.SetArm(s, kMoveLightReaction, kArmClear, kArmKeep, kArmKeep, kArmKeep, kArmKeep, kArmKeep);
    f.SetDrawKeys(s, kMoveLightReaction, key);

    // 7: heavy reaction.
    f.SetKinds(s, kMoveHeavyReaction, kKindHeavyReaction, kKindHeavyStun, kKindFiller, kKindFiller, kKindFiller,
               kKindFiller);
    // The reaction sheet is used in order: cells 0-5 for the light reactions, 6-7 here and 8-9 for
    // the knock-down.
    f.SetSprites(s, kMoveHeavyReaction, react, 6, react, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(s, kMoveHeavyReaction, 3, 0, 0, 0, 0, 0);
    f.SetDx(s, kMoveHeavyReaction, 0, 0, 0, 0, 0, 0);
    f.SetDy(s, kMoveHeavyReaction, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveHeavyReaction, 0, 0, 0, 0, 0, 0);
    f.SetArm(s, kMoveHeavyReaction, kArmClear, kArmKeep, kArmKeep, kArmKeep, kArmKeep, kArmKeep);
    f.SetDrawKeys(s, kMoveHeavyReaction, key);

    // 8: knock-down reaction.
    f.SetKinds(s, kMoveKnockDownReaction, kKindKnockDownReaction, kKindKnockDownStun, kKindFiller, kKindFiller,
               kKindFiller, kKindFiller);
    f.SetSprites(s, kMoveKnockDownReaction, react, 8, react, 9, 0, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(s, kMoveKnockDownReaction, 3, 0, 0, 0, 0, 0);
    f.SetDx(s, kMoveKnockDownReaction, 0, 0, 0, 0, 0, 0);
    f.SetDy(s, kMoveKnockDownReaction, 0, 0, 0, 0, 0, 0);
    f.SetCues(s, kMoveKnockDownReaction, 0, 0, 0, 0, 0, 0);
    f.SetArm(s, kMoveKnockDownReaction, kArmClear, kArmKeep, kArmKeep, kArmKeep, kArmKeep, kArmKeep);
    f.SetDrawKeys(s, kMoveKnockDownReaction, key);
}

// Both stances get identical falls from sheet 0. That sheet is a real one here, so the leading 0,
// 0 pair of the first fall is a picture, while the trailing zeros only fill unused slots.
void DefineKnockoutsTemplate(Fighter& f) {
    for (Stance s = kStanceA; s <= kStanceS; ++s) {
        f.SetKinds(s, kMoveFallA, kKindFall, kKindFall, kKindFall, kKindFiller, kKindFiller, kKindFiller);
        f.SetSprites(s, kMoveFallA, 0, 0, 0, 1, 0, 2, 0, 3, 0, 0, 0, 0);
        // The three falls have equal totals: 4 + 4 + 4 + 4 here, and 6 + 6 + 4 in each of the
        // other two, all 16.
        f.SetFrames(s, kMoveFallA, 4, 4, 4, 4, 0, 0);
        f.SetDx(s, kMoveFallA, 0, 0, 0, 0, 0, 0);
        f.SetDy(s, kMoveFallA, 0, 0, 0, 0, 0, 0);
        f.SetCues(s, kMoveFallA, 0, 0, 0, 0, 0, 0);

        f.SetKinds(s, kMoveFallB, kKindFall, kKindFall, kKindFall, kKindFiller, kKindFiller, kKindFiller);
        f.SetSprites(s, kMoveFallB, 0, 4, 0, 5, 0, 6, 0, 0, 0, 0, 0, 0);
        f.SetFrames(s, kMoveFallB, 6, 6, 4, 0, 0, 0);
        f.SetDx(s, kMoveFallB, 0, 0, 0, 0, 0, 0);
        f.SetDy(s, kMoveFallB, 0, 0, 0, 0, 0, 0);
        f.SetCues(s, kMoveFallB, 0, 0, 0, 0, 0, 0);

        f.SetKinds(s, kMoveFallC, kKindFall, kKindFall, kKindFall, kKindFiller, kKindFiller, kKindFiller);
        f.SetSprites(s, kMoveFallC, 0, 8, 0, 9, 0, 10, 0, 0, 0, 0, 0, 0);
        f.SetFrames(s, kMoveFallC, 6, 6, 4, 0, 0, 0);
        f.SetDx(s, kMoveFallC, 0, 0, 0, 0, 0, 0);
        f.SetDy(s, kMoveFallC, 0, 0, 0, 0, 0, 0);
        f.SetCues(s, kMoveFallC, 0, 0, 0, 0, 0, 0);
    }
}

// Only the links of the falls depend on i. The reaction links are rewritten with the same values
// in each pass, and the result is the same after the last one.
void DefineCommonLinkHead(Fighter& f) {
    for (Stance s = kStanceA; s <= kStanceS; ++s) {
        for (int32_t i = 0; i < kLinkCount; ++i) {
            // Phases 1, 3 and 5 are the stuns that close the three light reactions, so each needs
            // its own way back to the stand.
            f.LinkAllToStand(s, kMoveLightReaction, 1, s);
            f.LinkAllToStand(s, kMoveLightReaction, 3, s);
            f.LinkAllToStand(s, kMoveLightReaction, 5, s);
            f.LinkAllToStand(s, kMoveHeavyReaction, 1, s);
            f.LinkAllToStand(s, kMoveKnockDownReaction, 1, s);
            // These two follow the general link to the stand and replace it for guard and away.
            // Placed before it, they would be overwritten.
            f.SetLink(s, kMoveKnockDownReaction, 1, s, kMoveGuard, 0, kLinkGuard);
            f.SetLink(s, kMoveKnockDownReaction, 1, s, kMoveBackStep, 0, kLinkAway);
            // The resting phases of the falls lead back to themselves.
            f.SetLink(s, kMoveFallA, 3, s, kMoveFallA, 3, i);
            // This fall has three pictured phases, so it rests in phase 2; the first fall has four
            // and rests in phase 3. Adding or removing a phase means changing this number too.
            f.SetLink(s, kMoveFallB, 2, s, kMoveFallB, 2, i);
            f.SetLink(s, kMoveFallC, 2, s, kMoveFallC, 2, i);
        }
    }
}

namespace {

// Unpacks a phase reference into stance, move and phase. The target carries its own stance, so a
// link may lead into the other one.
void SetLinkRef(Fighter& f, Stance s, int32_t move, int32_t phase, PhaseRef target, int32_t linkIndex) {
    f.SetLink(s, move, phase, RefStance(target), RefMove(target), RefPhase(target), linkIndex);
}

// Writes the three attack links only if the character's mask has this phase's bit. Without the bit
// the links keep their earlier values: at dash phase 2 that is the stand, set just before the
// call.
void SetStarters(Fighter& f, Stance s, int32_t move, int32_t phase, const Starters& st, uint32_t bit) {
    if ((st.carriedBy & bit) == 0) return;
    SetLinkRef(f, s, move, phase, st.la, kLinkLA);
    SetLinkRef(f, s, move, phase, st.ra, kLinkRA);
    SetLinkRef(f, s, move, phase, st.both, kLinkBoth);
}

}  // namespace

void DefineBasicLinks(Fighter& f, Stance s, const Starters& st) {
    const Stance other = s == kStanceA ? kStanceS : kStanceA;

    // Stand: the decision point of every input.
    f.SetLink(s, kMoveStand, 0, s, kMoveStand, 0, kLinkNone);
    f.SetLink(s, kMoveStand, 0, s, kMoveBackStep, 0, kLinkAway);
    f.SetLink(s, kMoveStand, 0, s, kMoveDash, 0, kLinkToward);
    f.SetLink(s, kMoveStand, 0, s, kMoveSwitch, 0, kLinkUp);
    // Down leads to the same place as no input, so it has no move of its own here.
    f.SetLink(s, kMoveStand, 0, s, kMoveStand, 0, kLinkDown);
    f.SetLink(s, kMoveStand, 0, s, kMoveGuard, 0, kLinkGuard);
    SetStarters(f, s, kMoveStand, 0, st, kStarterStand);
    // Guard-crush stagger.
    f.LinkAllToStand(s, kMoveStand, 2, s);
    // Only away and guard get out of the stagger into another move. Attacks and toward keep the
    // link to the stand, as no starters are set for this phase.
    f.SetLink(s, kMoveStand, 2, s, kMoveBackStep, 0, kLinkAway);
    f.SetLink(s, kMoveStand, 2, s, kMoveGuard, 0, kLinkGuard);

    // Guard.
    f.SetLink(s, kMoveGuard, 0, s, kMoveStand, 0, kLinkNone);
    // Leaving the guard joins the back step at phase 3, skipping its first three phases. Toward
    // joins the dash at phase 3 in the same way.
    f.SetLink(s, kMoveGuard, 0, s, kMoveBackStep, 3, kLinkAway);
    f.SetLink(s, kMoveGuard, 0, s, kMoveDash, 3, kLinkToward);
    f.SetLink(s, kMoveGuard, 0, s, kMoveStand, 0, kLinkUp);
    f.SetLink(s, kMoveGuard, 0, s, kMoveStand, 0, kLinkDown);
    f.SetLink(s, kMoveGuard, 0, s, kMoveGuard, 0, kLinkGuard);
    SetStarters(f, s, kMoveGuard, 0, st, kStarterGuard);
    f.LinkAllToStand(s, kMoveGuard, 1, s);
    // Holding guard through the stun returns to guarding; the other inputs lead to the stand.
    f.SetLink(s, kMoveGuard, 1, s, kMoveGuard, 0, kLinkGuard);

    // Dash.
    f.SetLink(s, kMoveDash, 0, s, kMoveDash, 3, kLinkToward);
    // Phases 0, 1 and 3 of the dash get no general link to the stand. Only the links named here
    // are written, and the rest stay as the fighter already had them.
    f.SetLink(s, kMoveDash, 1, s, kMoveBackStep, 0, kLinkAway);
    f.SetLink(s, kMoveDash, 1, s, kMoveSwitch, 0, kLinkUp);
    f.SetLink(s, kMoveDash, 1, s, kMoveGuard, 0, kLinkGuard);
    SetStarters(f, s, kMoveDash, 1, st, kStarterDash1);
    f.LinkAllToStand(s, kMoveDash, 2, s);
    SetStarters(f, s, kMoveDash, 2, st, kStarterDash2);
    SetStarters(f, s, kMoveDash, 3, st, kStarterDash3);
    // The general link has to precede the starters at this phase, or it would wipe out the attack
    // links.
    f.LinkAllToStand(s, kMoveDash, 4, s);
    SetStarters(f, s, kMoveDash, 4, st, kStarterDash4);

    // Back step.
    f.SetLink(s, kMoveBackStep, 0, s, kMoveBackStep, 3, kLinkAway);
    f.LinkAllToStand(s, kMoveBackStep, 2, s);
    SetStarters(f, s, kMoveBackStep, 2, st, kStarterBack2);
    f.LinkAllToStand(s, kMoveBackStep, 4, s);
    SetStarters(f, s, kMoveBackStep, 4, st, kStarterBack4);

    // Stance switch: lands in the other stance's stand.
    f.LinkAllToStand(s, kMoveSwitch, 1, other);
    SetStarters(f, s, kMoveSwitch, 1, st, kStarterSwitch);

    // Victory pose holds.
    for (int32_t i = 0; i < kLinkCount; ++i) f.SetLink(s, kMoveVictory, 1, s, kMoveVictory, 1, i);
}

}  // namespace zuvo
