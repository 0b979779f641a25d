// p_syamo: CharacterId 10. Its attacks, one block of setters a move, and its links;
// the basic moves and the knock-out falls are the shared template.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {

// Supplies one fighter's attacks as tables and turns them into short chains. Each attack block
// describes a move phase by phase, arms one phase to hit and, where the move can go on, gives the
// CPU three picks on that armed phase. DefineLinks uses the phase after it: every input first
// returns to a stand, then chosen inputs are redirected to a further move. No chain comes back to
// a move it has already used, and none is longer than three moves. The picks and the links are
// typed separately, so they have to be kept in step by hand.
constexpr int32_t kId = 10;

// Matches the stance S set except for the first number of the last triple but one, -2 here and -1
// there. Values are assigned by position, so a number added or dropped in the middle would shift
// the ones after it in its braces.
constexpr BasicMoveValues kBasicA = {
    {kLinkLA, kLinkRA, kLinkBoth}, kKindGuard, 0, 0, {2, 6, 12}, {-2, -4, -10}, {0, 0}};
constexpr BasicMoveValues kBasicS = {
    {kLinkLA, kLinkRA, kLinkBoth}, kKindGuard, 0, 0, {2, 6, 12}, {-1, -4, -10}, {0, 0}};

}  // namespace

// The arguments name the constants above, so those have to stay declared before this line. They
// are local to this source, which is why other characters can use the same names for their own
// values.
ZUVO_SHARED_CHARACTER_OPERATIONS(Syamo, kId, kBasicA, kBasicS)

void Syamo::DefineAttacksA(Fighter& f) {
    // A12
    f.SetDrawKeys(kStanceA, 12, 1);
    // Three phases are in use: wind-up, hit and recovery. The three fillers complete the fixed six
    // slots, and the pictures, frames and movement below carry zeros in the same places.
    f.SetKinds(kStanceA, 12, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 12, 5, 0, 5, 1, 5, 0, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 12, 2, 3, 3, 0, 0, 0);
    f.SetDx(kStanceA, 12, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 12, 0, 0, 0, 0, 0, 0);
    // Phase 1 arms the hit after 2 frames, and phase 2 clears it 3 frames later. The index 1 in
    // the hit setters below refers to this kArmSet and has to follow it if it moves.
    f.SetArm(kStanceA, 12, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 12, 0, 1);
    f.SetReach(kStanceA, 12, 1, 40, 75);
    f.SetDamage(kStanceA, 12, 1, 2, 1);
    f.SetKnock(kStanceA, 12, 1, 1);
    f.SetHitType(kStanceA, 12, 1, kHitLight1);
    f.SetAux(kStanceA, 12, 1, 1);
    // Two of the three picks are RA, the input that continues to A13. LA has no further move from
    // A12.2 and takes the default link to A0.0, so that pick ends the chain.
    f.PhaseAt(kStanceA, 12, 1).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkLA);
    // A13
    f.SetDrawKeys(kStanceA, 13, -1);
    f.SetKinds(kStanceA, 13, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 13, 5, 2, 5, 3, 5, 4, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 13, 3, 3, 4, 0, 0, 0);
    f.SetDx(kStanceA, 13, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 13, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 13, 0, 2);
    f.SetReach(kStanceA, 13, 1, 30, 80);
    f.SetDamage(kStanceA, 13, 1, 5, 2);
    f.SetKnock(kStanceA, 13, 1, 2);
    f.SetHitType(kStanceA, 13, 1, kHitLight1);
    f.SetAux(kStanceA, 13, 1, 2);
    // Both inputs lead on from A13, LA to A14 and RA to A15. The picks favour A14 two to one, and
    // A15 is the one that finishes in stance S.
    f.PhaseAt(kStanceA, 13, 1).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkRA);
    // A14
    f.SetDrawKeys(kStanceA, 14, 2);
    f.SetKoPictures(kStanceA, 14, 1);
    f.SetKinds(kStanceA, 14, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 14, 5, 5, 5, 6, 5, 7, 5, 8, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 14, 3, 2, 2, 6, 0, 0);
    f.SetDx(kStanceA, 14, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 14, 0, 0, 0, 0, 0, 0);
    // Phases 0 and 1 both clear, where kArmKeep in phase 1 would give the same result as long as
    // the move is entered at phase 0. The explicit clear also covers an entry at phase 1.
    f.SetArm(kStanceA, 14, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 14, 0, 5);
    f.SetReach(kStanceA, 14, 2, 70, 85);
    f.SetDamage(kStanceA, 14, 2, 6, 4);
    f.SetKnock(kStanceA, 14, 2, 1);
    f.SetHitType(kStanceA, 14, 2, kHitHeavy);
    f.SetAux(kStanceA, 14, 2, 0);
    // A15
    f.SetDrawKeys(kStanceA, 15, -1);
    f.SetKinds(kStanceA, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 15, 5, 9, 5, 10, 5, 11, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 15, 3, 5, 5, 0, 0, 0);
    f.SetDx(kStanceA, 15, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 15, 0, 4);
    f.SetReach(kStanceA, 15, 1, 50, 75);
    f.SetDamage(kStanceA, 15, 1, 7, 4);
    f.SetKnock(kStanceA, 15, 1, 2);
    f.SetHitType(kStanceA, 15, 1, kHitHeavy);
    f.SetAux(kStanceA, 15, 1, 3);
    // A16
    f.SetDrawKeys(kStanceA, 16, -1);
    f.SetKoPictures(kStanceA, 16, 12);
    f.SetKinds(kStanceA, 16, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 16, 6, 0, 6, 1, 6, 2, 6, 3, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 16, 2, 2, 3, 4, 0, 0);
    // No forward step in any phase, so the fighter attacks on the spot. With the reach pair at 40,
    // 60 the opponent has to be close already for this starter to connect.
    f.SetDx(kStanceA, 16, 0, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 16, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 16, 0, 3);
    f.SetReach(kStanceA, 16, 2, 40, 60);
    f.SetDamage(kStanceA, 16, 2, 6, 3);
    f.SetKnock(kStanceA, 16, 2, 1);
    f.SetHitType(kStanceA, 16, 2, kHitLight1);
    f.SetAux(kStanceA, 16, 2, 2);
    // LA goes to A17 and RA to A19. Either way the chain can still finish with A18, since both of
    // those link there on LA.
    f.PhaseAt(kStanceA, 16, 2).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkRA);
    // A17
    f.SetDrawKeys(kStanceA, 17, 1);
    f.SetKinds(kStanceA, 17, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 17, 6, 4, 6, 5, 6, 4, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 17, 3, 4, 4, 0, 0, 0);
    f.SetDx(kStanceA, 17, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 17, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 17, 0, 2);
    f.SetReach(kStanceA, 17, 1, 40, 60);
    f.SetDamage(kStanceA, 17, 1, 5, 2);
    f.SetKnock(kStanceA, 17, 1, 3);
    f.SetHitType(kStanceA, 17, 1, kHitHeavy);
    f.SetAux(kStanceA, 17, 1, 2);
    // kLinkNone lets the default stand link apply, so one pick in three stops after A17. The other
    // two go on to A18.
    f.PhaseAt(kStanceA, 17, 1).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkNone);
    // A18
    f.SetDrawKeys(kStanceA, 18, 2);
    f.SetKinds(kStanceA, 18, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 18, 6, 6, 6, 7, 6, 8, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 18, 3, 2, 5, 0, 0, 0);
    f.SetDx(kStanceA, 18, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 18, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 18, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 18, 0, 3);
    f.SetReach(kStanceA, 18, 1, 40, 70);
    f.SetDamage(kStanceA, 18, 1, 5, 2);
    f.SetKnock(kStanceA, 18, 1, 1);
    f.SetHitType(kStanceA, 18, 1, kHitLight2);
    f.SetAux(kStanceA, 18, 1, 1);
    // A19
    f.SetDrawKeys(kStanceA, 19, -2);
    f.SetKinds(kStanceA, 19, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 19, 6, 9, 6, 10, 6, 11, 7, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 19, 3, 2, 2, 4, 0, 0);
    f.SetDx(kStanceA, 19, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 19, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 19, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 19, 0, 3);
    f.SetReach(kStanceA, 19, 2, 40, 70);
    f.SetDamage(kStanceA, 19, 2, 6, 2);
    f.SetKnock(kStanceA, 19, 2, 1);
    f.SetHitType(kStanceA, 19, 2, kHitLight3);
    f.SetAux(kStanceA, 19, 2, 1);
    // Here two of the three picks are kLinkNone, the reverse of A17, so the CPU stops at A19 more
    // often than it goes on to A18.
    f.PhaseAt(kStanceA, 19, 2).SetCpuPicks(1, kLinkLA, kLinkNone, kLinkNone);
    // A20
    f.SetDrawKeys(kStanceA, 20, 2);
    f.SetKoPictures(kStanceA, 20, 12);
    f.SetKinds(kStanceA, 20, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindStand, kKindFiller);
    f.SetSprites(kStanceA, 20, 9, 3, 9, 4, 9, 5, 9, 6, 9, 7, 0, 0);
    // The wind-up is short: the hit is armed after 2 + 1 = 3 frames and for a single frame.
    // Recovery then takes 2 + 5 = 7 frames over two stand phases, so the links belong to phase 4,
    // not to phase 3 as in the other moves that arm phase 2 in this stance.
    f.SetFrames(kStanceA, 20, 2, 1, 1, 2, 5, 0);
    f.SetDx(kStanceA, 20, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 20, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 20, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 20, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 20, 0, 5);
    // The far value 55 is the shortest of this fighter's attacks. It goes with one of the two
    // largest second damage values, 6, which S17 shares.
    f.SetReach(kStanceA, 20, 2, 40, 55);
    f.SetDamage(kStanceA, 20, 2, 10, 6);
    f.SetKnock(kStanceA, 20, 2, 1);
    f.SetHitType(kStanceA, 20, 2, kHitLight2);
    f.SetAux(kStanceA, 20, 2, 1);
    f.SetCrush(kStanceA, 20, 2, 1);
}

// Fills moves 12 to 17 of stance S, a separate number range from the stance A moves. S13 and S16
// can each be reached from two other moves, so a change to their timing or damage affects more
// than one chain.
void Syamo::DefineAttacksS(Fighter& f) {
    // S12
    f.SetDrawKeys(kStanceS, 12, 2);
    f.SetKinds(kStanceS, 12, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 12, 7, 6, 7, 7, 7, 8, 7, 9, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 12, 2, 2, 2, 5, 0, 0);
    f.SetDx(kStanceS, 12, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 12, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 12, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 12, 0, 3);
    f.SetReach(kStanceS, 12, 2, 60, 80);
    f.SetDamage(kStanceS, 12, 2, 4, 2);
    f.SetKnock(kStanceS, 12, 2, 3);
    f.SetHitType(kStanceS, 12, 2, kHitKnockDown);
    f.SetAux(kStanceS, 12, 2, 0);
    // RA leaves this stance's table for A13, while LA stays in it with S13. The picks choose S13
    // twice and A13 once.
    f.PhaseAt(kStanceS, 12, 2).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkRA);
    // S13
    f.SetDrawKeys(kStanceS, 13, 2);
    f.SetKoPictures(kStanceS, 13, 7);
    f.SetKinds(kStanceS, 13, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    // The last two pairs are the same, 8,0 and 8,0: the hit picture is held through the 2 frames
    // of recovery, while the arm is already cleared.
    f.SetSprites(kStanceS, 13, 7, 10, 7, 11, 8, 0, 8, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 13, 3, 2, 2, 2, 0, 0);
    f.SetDx(kStanceS, 13, 0, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 13, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 13, 0, 5);
    f.SetReach(kStanceS, 13, 2, 60, 85);
    f.SetDamage(kStanceS, 13, 2, 7, 4);
    f.SetKnock(kStanceS, 13, 2, 1);
    f.SetHitType(kStanceS, 13, 2, kHitHeavy);
    f.SetAux(kStanceS, 13, 2, 1);
    f.SetCrush(kStanceS, 13, 2, 1);
    // S14
    f.SetDrawKeys(kStanceS, 14, -1);
    f.SetKinds(kStanceS, 14, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 14, 8, 2, 8, 3, 8, 2, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 14, 2, 3, 3, 0, 0, 0);
    f.SetDx(kStanceS, 14, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 14, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 14, 0, 1);
    f.SetReach(kStanceS, 14, 1, 30, 60);
    f.SetDamage(kStanceS, 14, 1, 2, 1);
    f.SetKnock(kStanceS, 14, 1, 1);
    f.SetHitType(kStanceS, 14, 1, kHitLight1);
    f.SetAux(kStanceS, 14, 1, 1);
    // RA appears once and LA twice, so S16 is picked once and S15 twice. S15 can itself go on to
    // S16, which means the CPU can still arrive there by the longer way.
    f.PhaseAt(kStanceS, 14, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);
    // S15
    f.SetDrawKeys(kStanceS, 15, 1);
    f.SetKinds(kStanceS, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 15, 8, 4, 8, 5, 8, 6, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 15, 2, 3, 5, 0, 0, 0);
    f.SetDx(kStanceS, 15, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 15, 0, 2);
    f.SetReach(kStanceS, 15, 1, 40, 70);
    f.SetDamage(kStanceS, 15, 1, 4, 2);
    f.SetKnock(kStanceS, 15, 1, 2);
    f.SetHitType(kStanceS, 15, 1, kHitLight1);
    f.SetAux(kStanceS, 15, 1, 2);
    f.PhaseAt(kStanceS, 15, 1).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkRA);
    // S16
    f.SetDrawKeys(kStanceS, 16, -2);
    f.SetKinds(kStanceS, 16, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 16, 8, 7, 8, 8, 8, 9, 8, 8, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 16, 2, 2, 2, 5, 0, 0);
    f.SetDx(kStanceS, 16, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 16, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 16, 0, 3);
    f.SetReach(kStanceS, 16, 2, 60, 85);
    f.SetDamage(kStanceS, 16, 2, 3, 2);
    f.SetKnock(kStanceS, 16, 2, 1);
    f.SetHitType(kStanceS, 16, 2, kHitKnockDown);
    f.SetAux(kStanceS, 16, 2, 0);
    // S17
    f.SetDrawKeys(kStanceS, 17, 3);
    f.SetKoPictures(kStanceS, 17, 4);
    f.SetKinds(kStanceS, 17, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindStand, kKindFiller);
    f.SetSprites(kStanceS, 17, 8, 10, 8, 11, 9, 0, 9, 1, 9, 2, 0, 0);
    // Five phases are played, 2 + 1 + 2 + 3 + 4 = 12 frames. The hit is armed from the end of
    // frame 3 for 2 frames, and the remaining 7 are recovery.
    f.SetFrames(kStanceS, 17, 2, 1, 2, 3, 4, 0);
    f.SetDx(kStanceS, 17, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 17, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 17, 0, 7);
    f.SetReach(kStanceS, 17, 2, 70, 90);
    // The first value, 13, is the highest of this fighter's attacks, and the cost of 7 is the
    // highest too. No move follows it, as S17.4 has the stand link alone.
    f.SetDamage(kStanceS, 17, 2, 13, 6);
    f.SetKnock(kStanceS, 17, 2, 1);
    f.SetHitType(kStanceS, 17, 2, kHitLight2);
    f.SetAux(kStanceS, 17, 2, 2);
    f.SetCrush(kStanceS, 17, 2, 1);
}

// Works through stance A, then stance S. Each group has to start from the last phase its move
// plays, 2, 3 or 4 depending on length, because a link placed on another phase would not match
// where the move ends. A group also fills all inputs before it sets single ones; the other way
// round, the stand link would wipe out the continuation.
void Syamo::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    // Moves 12, 16 and 20 can start directly from the basic moves. The others of this stance are
    // reached through SetLink, so removing one of those calls can leave a move with no way in.
    DefineBasicLinks(f, kStanceA,
                     {MakePhaseRef(kStanceA, 12, 0), MakePhaseRef(kStanceA, 16, 0), MakePhaseRef(kStanceA, 20, 0)});
    // A12.2: all -> A0.0, then RA -> A13.0 q
    f.LinkAllToStand(kStanceA, 12, 2, kStanceA);
    // From here the longest run is A12, A13, A14, with 8 + 10 + 13 = 31 frames if every phase
    // plays in full.
    f.SetLink(kStanceA, 12, 2, kStanceA, 13, 0, kLinkRA);
    // A13.2: all -> A0.0, then LA -> A14.0 q, RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 13, 2, kStanceA);
    f.SetLink(kStanceA, 13, 2, kStanceA, 14, 0, kLinkLA);
    f.SetLink(kStanceA, 13, 2, kStanceA, 15, 0, kLinkRA);
    // A14.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 14, 3, kStanceA);
    // A15.2: all -> S0.0
    f.LinkAllToStand(kStanceA, 15, 2, kStanceS);
    // A16.3: all -> S0.0, then LA -> A17.0 q, RA -> A19.0 q
    f.LinkAllToStand(kStanceA, 16, 3, kStanceS);
    // This branch leaves the default of A16 behind: without input the move ends in S0.0, but
    // through A17 or A19 the fighter finishes in A0.0 instead.
    f.SetLink(kStanceA, 16, 3, kStanceA, 17, 0, kLinkLA);
    f.SetLink(kStanceA, 16, 3, kStanceA, 19, 0, kLinkRA);
    // A17.2: all -> A0.0, then LA -> A18.0 q
    f.LinkAllToStand(kStanceA, 17, 2, kStanceA);
    f.SetLink(kStanceA, 17, 2, kStanceA, 18, 0, kLinkLA);
    // A18.2: all -> A0.0
    f.LinkAllToStand(kStanceA, 18, 2, kStanceA);
    // A19.3: all -> A0.0, then LA -> A18.0 q
    f.LinkAllToStand(kStanceA, 19, 3, kStanceA);
    // A18 is shared with the A17 branch, so both branches of A16 can end in the same move.
    f.SetLink(kStanceA, 19, 3, kStanceA, 18, 0, kLinkLA);
    // A20.4: all -> A0.0
    f.LinkAllToStand(kStanceA, 20, 4, kStanceA);
    // Only the second and fourth dash phases of this stance take the starters.
    DefineBasicLinks(f, kStanceS,
                     {MakePhaseRef(kStanceS, 12, 0), MakePhaseRef(kStanceS, 14, 0), MakePhaseRef(kStanceS, 17, 0),
                      kStarterAll & ~(kStarterDash1 | kStarterDash3)});
    // S12.3: all -> A0.0, then LA -> S13.0 q, RA -> A13.0 q
    f.LinkAllToStand(kStanceS, 12, 3, kStanceA);
    f.SetLink(kStanceS, 12, 3, kStanceS, 13, 0, kLinkLA);
    // Crosses from stance S into a stance A move, the one continuation here that does so. A13 then
    // applies its own links, so S12, A13, A15 is possible and ends back in S0.0.
    f.SetLink(kStanceS, 12, 3, kStanceA, 13, 0, kLinkRA);
    // S13.3: all -> A0.0
    f.LinkAllToStand(kStanceS, 13, 3, kStanceA);
    // S14.2: all -> S0.0, then LA -> S15.0 q, RA -> S16.0 q
    f.LinkAllToStand(kStanceS, 14, 2, kStanceS);
    f.SetLink(kStanceS, 14, 2, kStanceS, 15, 0, kLinkLA);
    f.SetLink(kStanceS, 14, 2, kStanceS, 16, 0, kLinkRA);
    // S15.2: all -> S0.0, then LA -> S13.0 q, RA -> S16.0 q
    f.LinkAllToStand(kStanceS, 15, 2, kStanceS);
    // S13 is also the LA follow-up of S12. Coming from S15 it still ends in A0.0, so this route
    // changes stance, while S16 on RA keeps the fighter in stance S.
    f.SetLink(kStanceS, 15, 2, kStanceS, 13, 0, kLinkLA);
    f.SetLink(kStanceS, 15, 2, kStanceS, 16, 0, kLinkRA);
    // S16.3: all -> S0.0
    f.LinkAllToStand(kStanceS, 16, 3, kStanceS);
    // S17.4: all -> A0.0
    f.LinkAllToStand(kStanceS, 17, 4, kStanceA);
}

}  // namespace zuvo
