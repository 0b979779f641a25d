// p_carni: CharacterId 7. Its attacks, one block of setters a move, and its links;
// the basic moves and the knock-out falls are the shared template.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {

constexpr int32_t kId = 7;

// The two tables differ only in their first two links: stance A lists LA before RA, stance S the
// other way round. kKindGuard is among the kinds Regenerates accepts, so a phase given this kind
// restores life and stamina while it runs.
constexpr BasicMoveValues kBasicA = {{kLinkLA, kLinkRA, kLinkBoth}, kKindGuard, 0, 0, {1, 2, 8}, {-1, -2, -6}, {0, 0}};
constexpr BasicMoveValues kBasicS = {{kLinkRA, kLinkLA, kLinkBoth}, kKindGuard, 0, 0, {1, 2, 8}, {-1, -2, -6}, {0, 0}};

}  // namespace

// Supplies the operations that the class declares and this file does not write out: Setup, the
// basic moves of both stances and the knock-outs. Defining one of them again below would be a
// redefinition.
ZUVO_SHARED_CHARACTER_OPERATIONS(Carni, kId, kBasicA, kBasicS)

void Carni::DefineAttacksA(Fighter& f) {
    // A12
    f.SetDrawKeys(kStanceA, 12, 1);
    // A move has six phase slots and A12 uses three; kKindFiller pads the rest. Phase 2 is the
    // recovery: as kKindStand it regenerates life and stamina on each step, and FollowLink puts
    // the fighter back on groundY on entering it.
    f.SetKinds(kStanceA, 12, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 12, 5, 0, 5, 1, 5, 0, 0, 0, 0, 0, 0, 0);
    // A phase lasts one step more than its count, because Step needs a further step to leave it
    // once tick has reached the count. Here 2, 3, 3 gives 3, 4 and 4 steps, 11 in all if the move
    // runs through.
    f.SetFrames(kStanceA, 12, 2, 3, 3, 0, 0, 0);
    // Positive dx moves towards the opponent for either player. MoveAndRegen adds it on each of
    // phase 0's 3 steps, 12 units in all. A step that would not leave more than the gap is dropped
    // whole: at a gap of 80, a fighter 84 away stays put.
    f.SetDx(kStanceA, 12, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 12, 0, 0, 0, 0, 0, 0);
    // Applied once, on entering a phase: attackLive goes to 0 at phase 0, to 1 at phase 1 and back
    // to 0 at the recovery. Counting frames does not lower it, so without the last kArmClear the
    // flag could stay up through the recovery.
    f.SetArm(kStanceA, 12, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    // A cue is reported when its phase is left through a link, not when it starts, so this one
    // comes on the step that enters phase 1 and arms the blow.
    f.SetCues(kStanceA, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    // Paid on entering phase 0. CanAfford wants something left over, so a cost of 1 needs at least
    // 2 stamina.
    f.SetCost(kStanceA, 12, 0, 1);
    // The hit values below name phase 1, the slot that kArmSet arms. The index has to follow the
    // arming: in A15, armed in phase 2, these calls name 2.
    f.SetReach(kStanceA, 12, 1, 40, 70);
    f.SetDamage(kStanceA, 12, 1, 3, 1);
    f.SetKnock(kStanceA, 12, 1, 1);
    f.SetHitType(kStanceA, 12, 1, kHitLight1);
    f.SetAux(kStanceA, 12, 1, 1);
    // The picks sit on the armed phase, while the chain links sit on the recovery after it.
    // FollowLinkAhead bridges the two by reading the links of the phase that kLinkNone leads to:
    // there RA gives A13 and LA the stand.
    f.PhaseAt(kStanceA, 12, 1).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkLA);
    // A13
    f.SetDrawKeys(kStanceA, 13, -1);
    f.SetKinds(kStanceA, 13, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 13, 5, 2, 5, 3, 5, 4, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 13, 3, 4, 4, 0, 0, 0);
    f.SetDx(kStanceA, 13, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 13, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 13, 0, 2);
    f.SetReach(kStanceA, 13, 1, 40, 70);
    f.SetDamage(kStanceA, 13, 1, 7, 2);
    f.SetKnock(kStanceA, 13, 1, 2);
    f.SetHitType(kStanceA, 13, 1, kHitLight1);
    f.SetAux(kStanceA, 13, 1, 1);
    f.PhaseAt(kStanceA, 13, 1).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkRA);
    // A14
    f.SetDrawKeys(kStanceA, 14, 2);
    f.SetKoPictures(kStanceA, 14, 10);
    f.SetKinds(kStanceA, 14, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 14, 5, 5, 5, 6, 5, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 14, 4, 3, 6, 0, 0, 0);
    f.SetDx(kStanceA, 14, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 14, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 14, 0, 3);
    f.SetReach(kStanceA, 14, 1, 40, 60);
    f.SetDamage(kStanceA, 14, 1, 7, 2);
    f.SetKnock(kStanceA, 14, 1, 2);
    f.SetHitType(kStanceA, 14, 1, kHitLight2);
    f.SetAux(kStanceA, 14, 1, 1);
    f.PhaseAt(kStanceA, 14, 1).SetCpuPicks(1, kLinkRA, kLinkNone, kLinkNone);
    // A15
    f.SetDrawKeys(kStanceA, 15, -2);
    f.SetKoPictures(kStanceA, 15, 10);
    f.SetKinds(kStanceA, 15, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 15, 5, 8, 5, 9, 5, 10, 5, 11, 0, 0, 0, 0);
    // The strike comes late: phases 0 and 1 take 4 and 3 steps, so attackLive goes up at the end
    // of the seventh step and down again at the end of the tenth.
    f.SetFrames(kStanceA, 15, 3, 2, 2, 5, 0, 0);
    f.SetDx(kStanceA, 15, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 15, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 15, 0, 3);
    f.SetReach(kStanceA, 15, 2, 40, 60);
    f.SetDamage(kStanceA, 15, 2, 8, 2);
    f.SetKnock(kStanceA, 15, 2, 1);
    f.SetHitType(kStanceA, 15, 2, kHitLight3);
    f.SetAux(kStanceA, 15, 2, 1);
    f.PhaseAt(kStanceA, 15, 2).SetCpuPicks(1, kLinkLA, kLinkNone, kLinkNone);
    // A16
    f.SetDrawKeys(kStanceA, 16, -2);
    f.SetKinds(kStanceA, 16, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 16, 6, 0, 6, 1, 6, 2, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 16, 4, 5, 7, 0, 0, 0);
    f.SetDx(kStanceA, 16, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 16, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 16, 0, 4);
    f.SetReach(kStanceA, 16, 1, 40, 60);
    f.SetDamage(kStanceA, 16, 1, 6, 3);
    f.SetKnock(kStanceA, 16, 1, 2);
    f.SetHitType(kStanceA, 16, 1, kHitHeavy);
    f.SetAux(kStanceA, 16, 1, 2);
    f.PhaseAt(kStanceA, 16, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);
    // A17
    f.SetDrawKeys(kStanceA, 17, 2);
    f.SetKoPictures(kStanceA, 17, 15);
    f.SetKinds(kStanceA, 17, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 17, 6, 3, 6, 4, 6, 5, 6, 6, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 17, 3, 2, 2, 7, 0, 0);
    f.SetDx(kStanceA, 17, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 17, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    // A16 leads here on LA. Starting with 10 stamina, A16 takes 4 and leaves 6, and 6 - 6 is not
    // above 0, so at least 1 has to come back during A16's recovery before the link is followed.
    f.SetCost(kStanceA, 17, 0, 6);
    f.SetReach(kStanceA, 17, 2, 40, 70);
    f.SetDamage(kStanceA, 17, 2, 9, 4);
    f.SetKnock(kStanceA, 17, 2, 2);
    f.SetHitType(kStanceA, 17, 2, kHitLight2);
    f.SetAux(kStanceA, 17, 2, 2);
    f.SetCrush(kStanceA, 17, 2, 1);
    f.PhaseAt(kStanceA, 17, 2).SetCpuPicks(1, kLinkRA, kLinkNone, kLinkNone);
    // A18
    f.SetDrawKeys(kStanceA, 18, 1);
    f.SetKoPictures(kStanceA, 18, 12);
    f.SetKinds(kStanceA, 18, kKindArmoredAttack, kKindArmoredAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 18, 6, 7, 6, 8, 6, 9, 6, 10, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 18, 6, 3, 2, 4, 0, 0);
    f.SetDx(kStanceA, 18, 4, 0, 0, 0, 0, 0);
    // Phase 2 runs for 3 steps of -6, which changes y by -18. FollowLink then enters phase 3, a
    // kKindStand phase, and sets y to groundY, so the lift does not carry over into the recovery.
    f.SetDy(kStanceA, 18, 0, 0, -6, 2, 0, 0);
    f.SetArm(kStanceA, 18, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 18, 0, 7);
    f.SetReach(kStanceA, 18, 2, 40, 60);
    f.SetDamage(kStanceA, 18, 2, 14, 6);
    f.SetKnock(kStanceA, 18, 2, 2);
    f.SetHitType(kStanceA, 18, 2, kHitLight1);
    f.SetAux(kStanceA, 18, 2, 2);
    f.SetCrush(kStanceA, 18, 2, 1);
}

// The number of slots a move uses here fixes the phase its exits are set on in DefineLinks: S12
// uses slots 0 to 2 and leaves from S12.2, S18 uses 0 to 4 and leaves from S18.4. Adding or
// removing a phase means changing both places.
void Carni::DefineAttacksS(Fighter& f) {
    // S12
    f.SetDrawKeys(kStanceS, 12, 1);
    f.SetKinds(kStanceS, 12, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 12, 6, 11, 7, 0, 7, 1, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 12, 3, 4, 4, 0, 0, 0);
    f.SetDx(kStanceS, 12, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 12, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 12, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 12, 0, 2);
    f.SetReach(kStanceS, 12, 1, 40, 70);
    f.SetDamage(kStanceS, 12, 1, 7, 2);
    f.SetKnock(kStanceS, 12, 1, 2);
    f.SetHitType(kStanceS, 12, 1, kHitLight1);
    f.SetAux(kStanceS, 12, 1, 1);
    f.PhaseAt(kStanceS, 12, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkRA);
    // S13
    f.SetDrawKeys(kStanceS, 13, 2);
    // The last phase is a plain attack, not a stand: it regains nothing, does not put y back on
    // groundY, and a press remembered by CheckQuickLink is not dropped while it runs.
    f.SetKinds(kStanceS, 13, kKindArmoredAttack, kKindArmoredAttack, kKindArmoredAttack, kKindAttack, kKindFiller,
               kKindFiller);
    f.SetSprites(kStanceS, 13, 7, 2, 7, 3, 7, 4, 7, 4, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 13, 5, 3, 3, 4, 0, 0);
    f.SetDx(kStanceS, 13, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 13, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 13, 0, 5);
    f.SetReach(kStanceS, 13, 2, 40, 50);
    f.SetDamage(kStanceS, 13, 2, 5, 4);
    f.SetKnock(kStanceS, 13, 2, 2);
    f.SetHitType(kStanceS, 13, 2, kHitHeavy);
    f.SetAux(kStanceS, 13, 2, 2);
    // S14
    f.SetDrawKeys(kStanceS, 14, -2);
    f.SetKinds(kStanceS, 14, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 14, 7, 5, 7, 6, 7, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 14, 4, 4, 6, 0, 0, 0);
    f.SetDx(kStanceS, 14, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 14, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 14, 0, 4);
    f.SetReach(kStanceS, 14, 1, 40, 70);
    f.SetDamage(kStanceS, 14, 1, 6, 4);
    f.SetKnock(kStanceS, 14, 1, 2);
    f.SetHitType(kStanceS, 14, 1, kHitHeavy);
    f.SetAux(kStanceS, 14, 1, 2);
    f.SetCrush(kStanceS, 14, 1, 1);
    f.PhaseAt(kStanceS, 14, 1).SetCpuPicks(1, kLinkLA, kLinkNone, kLinkNone);
    // S15
    f.SetDrawKeys(kStanceS, 15, -3);
    f.SetKoPictures(kStanceS, 15, 12);
    f.SetKinds(kStanceS, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 15, 7, 8, 7, 9, 7, 10, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 15, 5, 3, 6, 0, 0, 0);
    f.SetDx(kStanceS, 15, 5, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 15, 0, 4);
    f.SetReach(kStanceS, 15, 1, 30, 70);
    f.SetDamage(kStanceS, 15, 1, 7, 3);
    f.SetKnock(kStanceS, 15, 1, 1);
    f.SetHitType(kStanceS, 15, 1, kHitLight3);
    f.SetAux(kStanceS, 15, 1, 1);
    f.SetCrush(kStanceS, 15, 1, 1);
    f.PhaseAt(kStanceS, 15, 1).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkNone);
    // S16
    f.SetDrawKeys(kStanceS, 16, 2);
    f.SetKoPictures(kStanceS, 16, 4);
    f.SetKinds(kStanceS, 16, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 16, 7, 11, 8, 0, 8, 1, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 16, 4, 3, 6, 0, 0, 0);
    f.SetDx(kStanceS, 16, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 16, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 16, 0, 3);
    f.SetReach(kStanceS, 16, 1, 30, 60);
    f.SetDamage(kStanceS, 16, 1, 8, 2);
    f.SetKnock(kStanceS, 16, 1, 1);
    f.SetHitType(kStanceS, 16, 1, kHitLight2);
    f.SetAux(kStanceS, 16, 1, 1);
    // S17
    f.SetDrawKeys(kStanceS, 17, 2);
    f.SetKinds(kStanceS, 17, kKindArmoredAttack, kKindArmoredAttack, kKindFiller, kKindFiller, kKindFiller,
               kKindFiller);
    f.SetSprites(kStanceS, 17, 8, 2, 8, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 17, 6, 2, 0, 0, 0, 0);
    f.SetDx(kStanceS, 17, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 17, 0, 0, 0, 0, 0, 0);
    // S17 strikes nothing itself: no slot holds kArmSet, so attackLive stays 0 from entry to exit.
    // It carries the fighter forward, 7 steps of 4, into S18 or S19.
    f.SetArm(kStanceS, 17, kArmClear, kArmClear, kArmKeep, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 17, 0, 0);
    f.SetReach(kStanceS, 17, 0, 0, 0);
    f.SetDamage(kStanceS, 17, 0, 0, 0);
    f.SetKnock(kStanceS, 17, 0, 0);
    f.SetHitType(kStanceS, 17, 0, 0);
    f.SetAux(kStanceS, 17, 0, 0);
    f.PhaseAt(kStanceS, 17, 0).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkLA);
    // S18
    f.SetDrawKeys(kStanceS, 18, 3);
    f.SetKoPictures(kStanceS, 18, 2);
    f.SetKinds(kStanceS, 18, kKindArmoredAttack, kKindArmoredAttack, kKindAttack, kKindArmoredAttack,
               kKindArmoredAttack, kKindFiller);
    f.SetSprites(kStanceS, 18, 8, 3, 7, 11, 8, 0, 8, 1, 8, 4, 0, 0);
    f.SetFrames(kStanceS, 18, 2, 2, 1, 2, 2, 0);
    f.SetDx(kStanceS, 18, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 18, 0, 0, 0, 0, 0, 0);
    // kArmKeep in phase 4 leaves attackLive as phase 3 cleared it, so the flag is raised for phase
    // 2 alone, which lasts 2 steps.
    f.SetArm(kStanceS, 18, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 18, 0, 3);
    f.SetReach(kStanceS, 18, 2, 30, 60);
    f.SetDamage(kStanceS, 18, 2, 7, 3);
    f.SetKnock(kStanceS, 18, 2, 1);
    f.SetHitType(kStanceS, 18, 2, kHitLight2);
    f.SetAux(kStanceS, 18, 2, 2);
    f.SetCrush(kStanceS, 18, 2, 1);
    // S18.3 and S18.4 both carry the RA link to S19, so the pick leads there whether it is read
    // from this phase or from the one ahead.
    f.PhaseAt(kStanceS, 18, 3).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkRA);
    // S19
    f.SetDrawKeys(kStanceS, 19, -3);
    f.SetKoPictures(kStanceS, 19, 2);
    // No slot here or in S18 regenerates, so going back and forth between the two runs on the
    // stamina at hand. With 10, the costs of 3 leave 7, 4 and 1, and a fourth move is refused.
    f.SetKinds(kStanceS, 19, kKindArmoredAttack, kKindArmoredAttack, kKindArmoredAttack, kKindArmoredAttack,
               kKindArmoredAttack, kKindFiller);
    f.SetSprites(kStanceS, 19, 8, 5, 8, 6, 8, 7, 8, 8, 8, 9, 0, 0);
    f.SetFrames(kStanceS, 19, 2, 2, 1, 2, 2, 0);
    f.SetDx(kStanceS, 19, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 19, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 19, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 19, 0, 3);
    f.SetReach(kStanceS, 19, 2, 30, 60);
    f.SetDamage(kStanceS, 19, 2, 7, 5);
    f.SetKnock(kStanceS, 19, 2, 1);
    f.SetHitType(kStanceS, 19, 2, kHitLight3);
    f.SetAux(kStanceS, 19, 2, 2);
    f.SetCrush(kStanceS, 19, 2, 1);
    f.PhaseAt(kStanceS, 19, 3).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkLA);
}

// Writes each move's way out. LinkAllToStand points the links of a last phase at a stand and
// SetLink then overwrites single entries, so the order inside each group matters: the other way
// round the chain links would be lost.
void Carni::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    DefineBasicLinks(f, kStanceA,
                     {MakePhaseRef(kStanceA, 12, 0), MakePhaseRef(kStanceA, 16, 0), MakePhaseRef(kStanceA, 18, 0)});
    // A12.2: all -> A0.0, then RA -> A13.0 q
    f.LinkAllToStand(kStanceA, 12, 2, kStanceA);
    // A link whose quick entry is set is taken by CheckQuickLink as soon as it is pressed and
    // affordable, so the next move can begin after 1 of the 4 recovery steps. Without it, the link
    // in force when the phase ends decides.
    f.SetLink(kStanceA, 12, 2, kStanceA, 13, 0, kLinkRA);
    // A13.2: all -> A0.0, then LA -> A14.0 q, RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 13, 2, kStanceA);
    f.SetLink(kStanceA, 13, 2, kStanceA, 14, 0, kLinkLA);
    f.SetLink(kStanceA, 13, 2, kStanceA, 15, 0, kLinkRA);
    // A14.2: all -> A0.0, then RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 14, 2, kStanceA);
    f.SetLink(kStanceA, 14, 2, kStanceA, 15, 0, kLinkRA);
    // A15.3: all -> A0.0, then LA -> A14.0 q
    f.LinkAllToStand(kStanceA, 15, 3, kStanceA);
    // A14 and A15 feed each other. The links set no end to the loop; CanAfford does, once the two
    // costs of 3 outrun what the recoveries regenerate.
    f.SetLink(kStanceA, 15, 3, kStanceA, 14, 0, kLinkLA);
    // A16.2: all -> A0.0, then LA -> A17.0 q, RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 16, 2, kStanceA);
    f.SetLink(kStanceA, 16, 2, kStanceA, 17, 0, kLinkLA);
    f.SetLink(kStanceA, 16, 2, kStanceA, 15, 0, kLinkRA);
    // A17.3: all -> A0.0, then RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 17, 3, kStanceA);
    f.SetLink(kStanceA, 17, 3, kStanceA, 15, 0, kLinkRA);
    // A18.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 18, 3, kStanceA);
    DefineBasicLinks(f, kStanceS,
                     {MakePhaseRef(kStanceS, 12, 0), MakePhaseRef(kStanceS, 15, 0), MakePhaseRef(kStanceS, 17, 0)});
    // S12.2: all -> S0.0, then LA -> S13.0 q, RA -> S14.0 q
    f.LinkAllToStand(kStanceS, 12, 2, kStanceS);
    f.SetLink(kStanceS, 12, 2, kStanceS, 13, 0, kLinkLA);
    f.SetLink(kStanceS, 12, 2, kStanceS, 14, 0, kLinkRA);
    // S13.3: all -> S0.0
    f.LinkAllToStand(kStanceS, 13, 3, kStanceS);
    // S14.2: all -> S0.0, then LA -> S12.0 q
    f.LinkAllToStand(kStanceS, 14, 2, kStanceS);
    f.SetLink(kStanceS, 14, 2, kStanceS, 12, 0, kLinkLA);
    // S15.2: all -> S0.0, then LA -> S16.0 q
    f.LinkAllToStand(kStanceS, 15, 2, kStanceS);
    f.SetLink(kStanceS, 15, 2, kStanceS, 16, 0, kLinkLA);
    // S16.2: all -> S0.0
    f.LinkAllToStand(kStanceS, 16, 2, kStanceS);
    // S17.0: default, then LA -> S18.0 q, RA -> S19.0 q
    f.SetLink(kStanceS, 17, 0, kStanceS, 18, 0, kLinkLA);
    // S17.0 is not a last phase, so its links are not all pointed at a stand: that would cut off
    // S17.1. Replacing just LA and RA lets the follow-up start before S17 has run out.
    f.SetLink(kStanceS, 17, 0, kStanceS, 19, 0, kLinkRA);
    // S17.1: all -> S0.0, then LA -> S18.0 q, RA -> S19.0 q
    f.LinkAllToStand(kStanceS, 17, 1, kStanceS);
    f.SetLink(kStanceS, 17, 1, kStanceS, 18, 0, kLinkLA);
    f.SetLink(kStanceS, 17, 1, kStanceS, 19, 0, kLinkRA);
    // S18.3: default, then RA -> S19.0 q
    f.SetLink(kStanceS, 18, 3, kStanceS, 19, 0, kLinkRA);
    // S18.4: all -> A0.0, then RA -> S19.0 q
    f.LinkAllToStand(kStanceS, 18, 4, kStanceA);
    // S18 ends in the stand of stance A and S19 in that of stance S, so the stance the fighter
    // rests in depends on where the alternation stops.
    f.SetLink(kStanceS, 18, 4, kStanceS, 19, 0, kLinkRA);
    // S19.3: default, then LA -> S18.0 q
    f.SetLink(kStanceS, 19, 3, kStanceS, 18, 0, kLinkLA);
    // S19.4: all -> S0.0, then LA -> S18.0 q
    f.LinkAllToStand(kStanceS, 19, 4, kStanceS);
    f.SetLink(kStanceS, 19, 4, kStanceS, 18, 0, kLinkLA);
}

}  // namespace zuvo
