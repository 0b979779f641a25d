// p_doku: CharacterId 6. Its attacks, one block of setters a move, and its links;
// the basic moves and the knock-out falls are the shared template.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {

constexpr int32_t kId = 6;

// kKindGuardStun is not among the kinds Regenerates accepts, so a phase given it restores neither
// life nor stamina, unlike one of kKindGuard.
constexpr BasicMoveValues kBasicA = {
    {kLinkRA, kLinkLA, kLinkBoth}, kKindGuardStun, -3, 0, {1, 2, 8}, {-1, -2, -6}, {6, 7}};
// Same values as stance A but for the last two links, which change places: kLinkBoth comes second
// and kLinkLA third.
constexpr BasicMoveValues kBasicS = {
    {kLinkRA, kLinkBoth, kLinkLA}, kKindGuardStun, -3, 0, {1, 2, 8}, {-1, -2, -6}, {6, 7}};

}  // namespace

// Generates Setup, the basic moves and the knock-outs, which together with the three functions
// below make up the seven operations the class declares.
ZUVO_SHARED_CHARACTER_OPERATIONS(Doku, kId, kBasicA, kBasicS)

void Doku::DefineAttacksA(Fighter& f) {
    // A12
    f.SetDrawKeys(kStanceA, 12, 2);
    f.SetKinds(kStanceA, 12, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 12, 5, 0, 5, 1, 5, 0, 0, 0, 0, 0, 0, 0);
    // Step adds one closing step to each count, so 3, 4, 5 lasts 4, 5 and 6 steps: the blow is
    // armed at the end of the fourth, and its phase then runs for five.
    f.SetFrames(kStanceA, 12, 3, 4, 5, 0, 0, 0);
    // Movement belongs to phase 0 alone, 4 steps of 2, so the fighter closes in by at most 8 units
    // and then stands still while the blow is live. Steps that would end inside the gap are left
    // out.
    f.SetDx(kStanceA, 12, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 12, 0, 0, 0, 0, 0, 0);
    // These act on entry to a phase. The kArmClear in the recovery takes down the flag that phase
    // 1 raised; kArmKeep there could carry a live attack into a phase that is given no hit values.
    f.SetArm(kStanceA, 12, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 12, 0, 2);
    f.SetReach(kStanceA, 12, 1, 30, 60);
    f.SetDamage(kStanceA, 12, 1, 4, 2);
    f.SetKnock(kStanceA, 12, 1, 2);
    f.SetHitType(kStanceA, 12, 1, kHitHeavy);
    f.SetAux(kStanceA, 12, 1, 1);
    // The picks name links, not moves. Through FollowLinkAhead they resolve on A12.2, the phase
    // ahead, where RA goes to A14 and LA to A13.
    f.PhaseAt(kStanceA, 12, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkRA);

    // A13
    f.SetDrawKeys(kStanceA, 13, -2);
    f.SetKinds(kStanceA, 13, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 13, 5, 2, 5, 3, 5, 4, 0, 0, 0, 0, 0, 0);
    // A13 ends its chain and is slow to recover: 8 steps after an armed phase of 7, with no link
    // onward but the stand.
    f.SetFrames(kStanceA, 13, 3, 6, 7, 0, 0, 0);
    f.SetDx(kStanceA, 13, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 13, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 13, 0, 3);
    f.SetReach(kStanceA, 13, 1, 30, 60);
    f.SetDamage(kStanceA, 13, 1, 6, 2);
    f.SetKnock(kStanceA, 13, 1, 3);
    f.SetHitType(kStanceA, 13, 1, kHitHeavy);
    f.SetAux(kStanceA, 13, 1, 2);

    // A14
    f.SetDrawKeys(kStanceA, 14, -2);
    f.SetKinds(kStanceA, 14, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 14, 5, 5, 5, 6, 5, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 14, 5, 4, 5, 0, 0, 0);
    f.SetDx(kStanceA, 14, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 14, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 14, 0, 3);
    f.SetReach(kStanceA, 14, 1, 30, 70);
    f.SetDamage(kStanceA, 14, 1, 7, 3);
    f.SetKnock(kStanceA, 14, 1, 2);
    f.SetHitType(kStanceA, 14, 1, kHitLight1);
    f.SetAux(kStanceA, 14, 1, 1);
    // On A14.2, RA leads to the knock-down A15 and LA to A20, which costs 7 against A15's 3.
    f.PhaseAt(kStanceA, 14, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);

    // A15
    f.SetDrawKeys(kStanceA, 15, -3);
    f.SetKinds(kStanceA, 15, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 15, 6, 1, 6, 2, 6, 3, 6, 4, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 15, 4, 2, 2, 6, 0, 0);
    f.SetDx(kStanceA, 15, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 15, 0, 0, 0, 0, 0, 0);
    // kArmKeep in phase 1 relies on phase 0 having cleared attackLive just before. Entered by any
    // other road, phase 1 would keep whatever the flag held.
    f.SetArm(kStanceA, 15, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 15, 0, 3);
    f.SetReach(kStanceA, 15, 2, 50, 80);
    f.SetDamage(kStanceA, 15, 2, 4, 1);
    f.SetKnock(kStanceA, 15, 2, 4);
    f.SetHitType(kStanceA, 15, 2, kHitKnockDown);
    f.SetAux(kStanceA, 15, 2, 1);

    // A16
    f.SetDrawKeys(kStanceA, 16, -2);
    f.SetKinds(kStanceA, 16, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 16, 6, 5, 6, 6, 6, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 16, 4, 4, 5, 0, 0, 0);
    f.SetDx(kStanceA, 16, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 16, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 16, 0, 3);
    f.SetReach(kStanceA, 16, 1, 30, 70);
    f.SetDamage(kStanceA, 16, 1, 6, 3);
    f.SetKnock(kStanceA, 16, 1, 3);
    f.SetHitType(kStanceA, 16, 1, kHitHeavy);
    f.SetAux(kStanceA, 16, 1, 2);
    f.PhaseAt(kStanceA, 16, 1).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkRA);

    // A17
    f.SetDrawKeys(kStanceA, 17, 2);
    f.SetKinds(kStanceA, 17, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 17, 6, 8, 6, 9, 6, 10, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 17, 4, 3, 4, 0, 0, 0);
    f.SetDx(kStanceA, 17, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 17, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 17, 0, 2);
    f.SetReach(kStanceA, 17, 1, 30, 80);
    f.SetDamage(kStanceA, 17, 1, 4, 2);
    f.SetKnock(kStanceA, 17, 1, 2);
    f.SetHitType(kStanceA, 17, 1, kHitLight1);
    f.SetAux(kStanceA, 17, 1, 0);
    f.PhaseAt(kStanceA, 17, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);

    // A18
    f.SetDrawKeys(kStanceA, 18, -2);
    f.SetKoPictures(kStanceA, 18, 1);
    f.SetKinds(kStanceA, 18, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    // The pictures are not numbered in move order: 7, 0 to 7, 2 belong to S12 and 7, 6 to 7, 8 to
    // S13, so A18 sits between two moves of the other stance.
    f.SetSprites(kStanceA, 18, 7, 3, 7, 4, 7, 5, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 18, 5, 6, 4, 0, 0, 0);
    f.SetDx(kStanceA, 18, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 18, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 18, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 18, 0, 3);
    f.SetReach(kStanceA, 18, 1, 30, 60);
    f.SetDamage(kStanceA, 18, 1, 7, 3);
    f.SetKnock(kStanceA, 18, 1, 4);
    f.SetHitType(kStanceA, 18, 1, kHitHeavy);
    f.SetAux(kStanceA, 18, 1, 0);

    // A19
    f.SetDrawKeys(kStanceA, 19, -2);
    f.SetKoPictures(kStanceA, 19, 14);
    f.SetKinds(kStanceA, 19, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 19, 7, 9, 7, 10, 7, 11, 8, 0, 0, 0, 0, 0);
    // The longest wind-up among these moves: 9 steps in phase 0 and 3 in phase 1, so attackLive
    // goes up at the end of the twelfth. The armed phase takes 5 steps and the recovery 6, 23 in
    // all.
    f.SetFrames(kStanceA, 19, 8, 2, 4, 5, 0, 0);
    // The advance is in phase 1, not phase 0: the fighter waits 9 steps, then moves 3 units on
    // each of 3 steps, 9 in all, just before the blow is armed.
    f.SetDx(kStanceA, 19, 0, 3, 0, 0, 0, 0);
    f.SetDy(kStanceA, 19, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 19, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 19, 0, 8);
    f.SetReach(kStanceA, 19, 2, 40, 80);
    f.SetDamage(kStanceA, 19, 2, 16, 4);
    f.SetKnock(kStanceA, 19, 2, 6);
    f.SetHitType(kStanceA, 19, 2, kHitHeavy);
    f.SetAux(kStanceA, 19, 2, 2);
    f.SetCrush(kStanceA, 19, 2, 1);

    // A20
    f.SetDrawKeys(kStanceA, 20, -4);
    f.SetKoPictures(kStanceA, 20, 10);
    f.SetKinds(kStanceA, 20, kKindAttack, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller);
    f.SetSprites(kStanceA, 20, 5, 8, 5, 9, 5, 10, 5, 11, 6, 0, 0, 0);
    f.SetFrames(kStanceA, 20, 3, 2, 2, 4, 4, 0);
    f.SetDx(kStanceA, 20, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 20, 0, 0, 0, 0, 0, 0);
    // With five slots in use the blow comes in phase 3, and the hit values below name 3. The flag
    // cleared at phase 0 is kept at 0 through phases 1 and 2, so 10 steps pass before the arming.
    f.SetArm(kStanceA, 20, kArmClear, kArmKeep, kArmKeep, kArmSet, kArmClear, kArmKeep);
    f.SetCues(kStanceA, 20, kHitCodeAttack, 0, 0, 0, 0, 0);
    // Reached through A12 and A14. By the three costs alone, 2, 3 and 7, a fighter needs 13
    // stamina at the start: 11 and 8 remain on the way, and 8 - 7 leaves 1. With 12 the last link
    // is refused unless a recovery has regained something.
    f.SetCost(kStanceA, 20, 0, 7);
    f.SetReach(kStanceA, 20, 3, 50, 90);
    f.SetDamage(kStanceA, 20, 3, 9, 3);
    f.SetKnock(kStanceA, 20, 3, 2);
    f.SetHitType(kStanceA, 20, 3, kHitHeavy);
    f.SetAux(kStanceA, 20, 3, 2);
    f.SetCrush(kStanceA, 20, 3, 1);
}

// S12 and S13 are chained from stance A, out of A17 and A16, so the two attack tables work
// together. The used slots set the exit phase in DefineLinks: S14 with four leaves from S14.3, S15
// with three from S15.2.
void Doku::DefineAttacksS(Fighter& f) {
    // S12
    f.SetDrawKeys(kStanceS, 12, 3);
    f.SetKinds(kStanceS, 12, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 12, 6, 11, 7, 0, 7, 1, 7, 2, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 12, 4, 2, 3, 6, 0, 0);
    f.SetDx(kStanceS, 12, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 12, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 12, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 12, 0, 5);
    f.SetReach(kStanceS, 12, 2, 50, 90);
    f.SetDamage(kStanceS, 12, 2, 7, 3);
    f.SetKnock(kStanceS, 12, 2, 1);
    f.SetHitType(kStanceS, 12, 2, kHitHeavy);
    f.SetAux(kStanceS, 12, 2, 1);

    // S13
    f.SetDrawKeys(kStanceS, 13, -2);
    f.SetKinds(kStanceS, 13, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 13, 7, 6, 7, 7, 7, 8, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 13, 3, 6, 4, 0, 0, 0);
    f.SetDx(kStanceS, 13, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 13, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 13, 0, 5);
    f.SetReach(kStanceS, 13, 1, 30, 60);
    f.SetDamage(kStanceS, 13, 1, 9, 4);
    f.SetKnock(kStanceS, 13, 1, 3);
    f.SetHitType(kStanceS, 13, 1, kHitHeavy);
    f.SetAux(kStanceS, 13, 1, 2);

    // S14
    f.SetDrawKeys(kStanceS, 14, 2);
    f.SetKinds(kStanceS, 14, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 14, 8, 1, 8, 2, 8, 3, 8, 4, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 14, 2, 2, 4, 4, 0, 0);
    f.SetDx(kStanceS, 14, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 14, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 14, 0, 4);
    f.SetReach(kStanceS, 14, 2, 60, 90);
    f.SetDamage(kStanceS, 14, 2, 5, 3);
    f.SetKnock(kStanceS, 14, 2, 5);
    f.SetHitType(kStanceS, 14, 2, kHitHeavy);
    f.SetAux(kStanceS, 14, 2, 2);
    f.SetCrush(kStanceS, 14, 2, 1);
    // Read through the phase ahead, S14.3, RA crosses to A14 in the other stance and LA stays in
    // this one with S15.
    f.PhaseAt(kStanceS, 14, 2).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);

    // S15
    f.SetDrawKeys(kStanceS, 15, 2);
    f.SetKoPictures(kStanceS, 15, 8);
    f.SetKinds(kStanceS, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 15, 8, 5, 8, 6, 8, 5, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 15, 3, 5, 5, 0, 0, 0);
    f.SetDx(kStanceS, 15, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 15, 0, 6);
    f.SetReach(kStanceS, 15, 1, 60, 95);
    f.SetDamage(kStanceS, 15, 1, 17, 3);
    f.SetKnock(kStanceS, 15, 1, 4);
    f.SetHitType(kStanceS, 15, 1, kHitLight1);
    f.SetAux(kStanceS, 15, 1, 2);
    f.SetCrush(kStanceS, 15, 1, 1);

    // S16
    f.SetDrawKeys(kStanceS, 16, -2);
    f.SetKinds(kStanceS, 16, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 16, 8, 7, 8, 8, 8, 9, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 16, 4, 4, 4, 0, 0, 0);
    f.SetDx(kStanceS, 16, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 16, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 16, 0, 2);
    f.SetReach(kStanceS, 16, 1, 30, 70);
    f.SetDamage(kStanceS, 16, 1, 4, 2);
    f.SetKnock(kStanceS, 16, 1, 2);
    f.SetHitType(kStanceS, 16, 1, kHitLight1);
    f.SetAux(kStanceS, 16, 1, 0);
    f.PhaseAt(kStanceS, 16, 1).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkLA);

    // S17
    f.SetDrawKeys(kStanceS, 17, 2);
    f.SetKinds(kStanceS, 17, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 17, 8, 10, 8, 11, 9, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 17, 5, 4, 5, 0, 0, 0);
    f.SetDx(kStanceS, 17, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 17, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 17, 0, 4);
    f.SetReach(kStanceS, 17, 1, 30, 70);
    f.SetDamage(kStanceS, 17, 1, 7, 3);
    f.SetKnock(kStanceS, 17, 1, 2);
    f.SetHitType(kStanceS, 17, 1, kHitLight1);
    f.SetAux(kStanceS, 17, 1, 1);
    f.SetCrush(kStanceS, 17, 1, 1);
    // RA leads to S18. LA and kLinkNone have no chain link of their own on S17.2, so both end in
    // the stand of stance S.
    f.PhaseAt(kStanceS, 17, 1).SetCpuPicks(1, kLinkNone, kLinkRA, kLinkLA);

    // S18
    f.SetDrawKeys(kStanceS, 18, -4);
    f.SetKoPictures(kStanceS, 18, 1);
    f.SetKinds(kStanceS, 18, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 18, 9, 1, 9, 2, 9, 3, 9, 4, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 18, 4, 3, 4, 5, 0, 0);
    f.SetDx(kStanceS, 18, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 18, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 18, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 18, 0, 6);
    f.SetReach(kStanceS, 18, 2, 30, 55);
    f.SetDamage(kStanceS, 18, 2, 8, 4);
    f.SetKnock(kStanceS, 18, 2, 1);
    f.SetHitType(kStanceS, 18, 2, kHitHeavy);
    f.SetAux(kStanceS, 18, 2, 1);
    f.SetCrush(kStanceS, 18, 2, 1);

    // S19
    f.SetDrawKeys(kStanceS, 19, -2);
    f.SetKoPictures(kStanceS, 19, 8);
    f.SetKinds(kStanceS, 19, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 19, 9, 5, 9, 6, 9, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 19, 3, 3, 5, 0, 0, 0);
    // S19 stands still in phase 0 and advances while armed: 4 steps of 2, 8 units, if the gap
    // allows them.
    f.SetDx(kStanceS, 19, 0, 2, 0, 0, 0, 0);
    f.SetDy(kStanceS, 19, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 19, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    // With 8 stamina or less S19 does not start: chosen at the end of a phase, it makes EndPhase
    // fall back to the stand of hitStance, without charge or cue.
    f.SetCost(kStanceS, 19, 0, 8);
    f.SetReach(kStanceS, 19, 1, 30, 50);
    f.SetDamage(kStanceS, 19, 1, 7, 7);
    f.SetKnock(kStanceS, 19, 1, 7);
    f.SetHitType(kStanceS, 19, 1, kHitHeavy);
    f.SetAux(kStanceS, 19, 1, 3);
}

// Each last phase first has its links sent to a stand and then gets its chain entries on top. If
// the link in force at the phase's end is not affordable, neither applies: the fighter goes to the
// stand of hitStance, whichever stand is named here.
void Doku::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    DefineBasicLinks(f, kStanceA,
                     {MakePhaseRef(kStanceA, 12, 0), MakePhaseRef(kStanceA, 16, 0), MakePhaseRef(kStanceA, 19, 0)});
    // A12.2: all -> A0.0, then LA -> A13.0 q, RA -> A14.0 q
    f.LinkAllToStand(kStanceA, 12, 2, kStanceA);
    // A press made during the blow is not carried over: Step drops a remembered link outside
    // attacks and the victory pose, and this recovery is a kKindStand phase. The link has to be in
    // force during the recovery itself.
    f.SetLink(kStanceA, 12, 2, kStanceA, 13, 0, kLinkLA);
    f.SetLink(kStanceA, 12, 2, kStanceA, 14, 0, kLinkRA);
    // A13.2: all -> A0.0
    f.LinkAllToStand(kStanceA, 13, 2, kStanceA);
    // A14.2: all -> A0.0, then LA -> A20.0 q, RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 14, 2, kStanceA);
    f.SetLink(kStanceA, 14, 2, kStanceA, 20, 0, kLinkLA);
    // A15 leaves the chain in the other stance: its last phase points at S0.0, so what follows
    // comes from the stance S links.
    f.SetLink(kStanceA, 14, 2, kStanceA, 15, 0, kLinkRA);
    // A15.3: all -> S0.0
    f.LinkAllToStand(kStanceA, 15, 3, kStanceS);
    // A16.2: all -> A0.0, then LA -> A17.0 q, RA -> S13.0 q
    f.LinkAllToStand(kStanceA, 16, 2, kStanceA);
    f.SetLink(kStanceA, 16, 2, kStanceA, 17, 0, kLinkLA);
    f.SetLink(kStanceA, 16, 2, kStanceS, 13, 0, kLinkRA);
    // A17.2: all -> A0.0, then LA -> S12.0 q, RA -> A18.0 q
    f.LinkAllToStand(kStanceA, 17, 2, kStanceA);
    // Going from A17 to S12 changes stance for a single move, since S12 ends in A0.0 again. A16 to
    // S13 is a lasting change, because S13 ends in S0.0.
    f.SetLink(kStanceA, 17, 2, kStanceS, 12, 0, kLinkLA);
    f.SetLink(kStanceA, 17, 2, kStanceA, 18, 0, kLinkRA);
    // A18.2: all -> A0.0
    f.LinkAllToStand(kStanceA, 18, 2, kStanceA);
    // A19.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 19, 3, kStanceA);
    // A20.4: all -> A0.0
    f.LinkAllToStand(kStanceA, 20, 4, kStanceA);
    DefineBasicLinks(f, kStanceS,
                     {MakePhaseRef(kStanceS, 14, 0), MakePhaseRef(kStanceS, 16, 0), MakePhaseRef(kStanceS, 19, 0)});
    // S12.3: all -> A0.0
    f.LinkAllToStand(kStanceS, 12, 3, kStanceA);
    // S13.2: all -> S0.0
    f.LinkAllToStand(kStanceS, 13, 2, kStanceS);
    // S14.3: all -> A0.0, then LA -> S15.0 q, RA -> A14.0 q
    f.LinkAllToStand(kStanceS, 14, 3, kStanceA);
    f.SetLink(kStanceS, 14, 3, kStanceS, 15, 0, kLinkLA);
    // Returns to stance A through A14, whose own links go on to A20 or A15. S14, A14 and A20 cost
    // 4, 3 and 7, so the whole run needs 15 stamina when nothing is regained.
    f.SetLink(kStanceS, 14, 3, kStanceA, 14, 0, kLinkRA);
    // S15.2: all -> A0.0
    f.LinkAllToStand(kStanceS, 15, 2, kStanceA);
    // S16.2: all -> S0.0, then LA -> S17.0 q, RA -> S18.0 q
    f.LinkAllToStand(kStanceS, 16, 2, kStanceS);
    f.SetLink(kStanceS, 16, 2, kStanceS, 17, 0, kLinkLA);
    // S18 can follow S16 directly or by way of S17. The direct way costs 2 + 6 and the long one 2
    // + 4 + 6, so they need 9 and 13 stamina at the start, before what the recoveries give back.
    f.SetLink(kStanceS, 16, 2, kStanceS, 18, 0, kLinkRA);
    // S17.2: all -> S0.0, then RA -> S18.0 q
    f.LinkAllToStand(kStanceS, 17, 2, kStanceS);
    f.SetLink(kStanceS, 17, 2, kStanceS, 18, 0, kLinkRA);
    // S18.3: all -> S0.0
    f.LinkAllToStand(kStanceS, 18, 3, kStanceS);
    // S19.2: all -> S0.0
    f.LinkAllToStand(kStanceS, 19, 2, kStanceS);
}

}  // namespace zuvo
