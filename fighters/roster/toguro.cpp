// p_toguro: CharacterId 9. Its attacks, one block of setters a move, and its links;
// the basic moves and the knock-out falls are the shared template.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {

// Ties this class to its row in kRoster and to case 9 in SetupCharacter, so the three have to
// change together. That row also holds the attack ranges, 12 to 21 in stance A and 13 to 20 in
// stance S, which match the moves defined below; adding a move at either end means widening the
// row too.
constexpr int32_t kId = 9;

// Both stances hold equal values, yet each has its own constant because the shared template is
// given one table per stance; a change to one leaves the other as it is.
constexpr BasicMoveValues kBasicA = {{kLinkLA, kLinkRA, kLinkBoth}, kKindGuard, 0, 0, {2, 3, 6}, {-1, -2, -4}, {0, 0}};
constexpr BasicMoveValues kBasicS = {{kLinkLA, kLinkRA, kLinkBoth}, kKindGuard, 0, 0, {2, 3, 6}, {-1, -2, -4}, {0, 0}};

}  // namespace

ZUVO_SHARED_CHARACTER_OPERATIONS(Toguro, kId, kBasicA, kBasicS)

void Toguro::DefineAttacksA(Fighter& f) {
    // A12
    f.SetDrawKeys(kStanceA, 12, 1);
    // Each per-phase setter takes six slots, whether or not the move needs them. A12 uses slots 0
    // to 3, and the rest are kKindFiller with picture 0, 0, zero frames and kArmKeep. Kinds,
    // pictures, frames, steps, arm states and cues line up by slot, so inserting a phase means
    // shifting all of those rows at once.
    f.SetKinds(kStanceA, 12, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    // Six pairs of sheet and cell. Sheets 5 to 9 are the files AT1.bmp to AT5.bmp of this
    // character, so 5, 0 is the first cell of its AT1 picture. The cells used here run from 0 to
    // 11 and then carry on with the next sheet.
    f.SetSprites(kStanceA, 12, 5, 0, 5, 1, 5, 2, 5, 3, 0, 0, 0, 0);
    // Slots 0 and 1 last 2 + 1 = 3 frames before the armed slot 2, which lasts 4, and the closing
    // stand takes 6, so the whole move is 13 frames.
    f.SetFrames(kStanceA, 12, 2, 1, 4, 6, 0, 0);
    f.SetDx(kStanceA, 12, 0, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 12, 0, 0, 0, 0, 0, 0);
    // The slot marked kArmSet is the one that SetReach, SetDamage, SetKnock, SetHitType and SetAux
    // name below, here 2. In a move whose hit comes one slot earlier, such as A13, all of them say
    // 1. Moving the hit means changing this row and each of those indexes together, or the values
    // would sit on a slot that isn't armed.
    f.SetArm(kStanceA, 12, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    // The cost goes on slot 0, unlike the hit values, so it belongs to the start of the move
    // rather than to the hit.
    f.SetCost(kStanceA, 12, 0, 3);
    f.SetReach(kStanceA, 12, 2, 50, 100);
    f.SetDamage(kStanceA, 12, 2, 3, 3);
    f.SetKnock(kStanceA, 12, 2, 2);
    f.SetHitType(kStanceA, 12, 2, kHitHeavy);
    f.SetAux(kStanceA, 12, 2, 4);
    // The picks name links that A12.3 gives a follow-up: LA leads to A13 and RA to A15. With two
    // LA entries against one RA, the list leans to A13. Only moves with a follow-up in DefineLinks
    // get picks, so a change to the links there has to be matched here.
    f.PhaseAt(kStanceA, 12, 2).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkLA);
    // A13
    f.SetDrawKeys(kStanceA, 13, 1);
    f.SetKoPictures(kStanceA, 13, 15);
    f.SetKinds(kStanceA, 13, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 13, 5, 4, 5, 5, 5, 6, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 13, 3, 3, 6, 0, 0, 0);
    f.SetDx(kStanceA, 13, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 13, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 13, 0, 1);
    f.SetReach(kStanceA, 13, 1, 30, 50);
    f.SetDamage(kStanceA, 13, 1, 4, 2);
    f.SetKnock(kStanceA, 13, 1, 1);
    f.SetHitType(kStanceA, 13, 1, kHitLight2);
    f.SetAux(kStanceA, 13, 1, 1);
    f.PhaseAt(kStanceA, 13, 1).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkNone);
    // A14
    f.SetDrawKeys(kStanceA, 14, -1);
    f.SetKoPictures(kStanceA, 14, 15);
    f.SetKinds(kStanceA, 14, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 14, 5, 7, 5, 8, 5, 9, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 14, 5, 3, 6, 0, 0, 0);
    f.SetDx(kStanceA, 14, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 14, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 14, 0, 2);
    f.SetReach(kStanceA, 14, 1, 30, 50);
    f.SetDamage(kStanceA, 14, 1, 6, 2);
    f.SetKnock(kStanceA, 14, 1, 1);
    f.SetHitType(kStanceA, 14, 1, kHitLight3);
    f.SetAux(kStanceA, 14, 1, 0);
    f.SetCrush(kStanceA, 14, 1, 1);
    f.PhaseAt(kStanceA, 14, 1).SetCpuPicks(1, kLinkRA, kLinkNone, kLinkNone);
    // A15
    f.SetDrawKeys(kStanceA, 15, -2);
    f.SetKoPictures(kStanceA, 15, 1);
    f.SetKinds(kStanceA, 15, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 15, 5, 10, 5, 11, 6, 0, 6, 1, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 15, 2, 2, 3, 7, 0, 0);
    f.SetDx(kStanceA, 15, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 15, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 15, 0, 3);
    f.SetReach(kStanceA, 15, 2, 60, 85);
    f.SetDamage(kStanceA, 15, 2, 8, 3);
    f.SetKnock(kStanceA, 15, 2, 1);
    f.SetHitType(kStanceA, 15, 2, kHitHeavy);
    f.SetAux(kStanceA, 15, 2, 1);
    // A16
    f.SetDrawKeys(kStanceA, 16, -2);
    f.SetKoPictures(kStanceA, 16, 7);
    f.SetKinds(kStanceA, 16, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 16, 6, 2, 6, 3, 6, 4, 6, 5, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 16, 2, 2, 3, 6, 0, 0);
    f.SetDx(kStanceA, 16, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 16, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 16, 0, 3);
    f.SetReach(kStanceA, 16, 2, 60, 80);
    f.SetDamage(kStanceA, 16, 2, 5, 3);
    f.SetKnock(kStanceA, 16, 2, 1);
    f.SetHitType(kStanceA, 16, 2, kHitKnockDown);
    f.SetAux(kStanceA, 16, 2, 1);
    f.PhaseAt(kStanceA, 16, 2).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkLA);
    // A17
    f.SetDrawKeys(kStanceA, 17, -2);
    f.SetKoPictures(kStanceA, 17, 7);
    f.SetKinds(kStanceA, 17, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    // Just the first picture is A17's own; slots 1 to 3 reuse cells 3, 4 and 5 of sheet 6 from
    // A16, so redrawing those cells changes both moves. The opening slot lasts 4 frames rather
    // than 2, which makes this 15 frames against A16's 13.
    f.SetSprites(kStanceA, 17, 6, 6, 6, 3, 6, 4, 6, 5, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 17, 4, 2, 3, 6, 0, 0);
    f.SetDx(kStanceA, 17, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 17, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 17, 0, 3);
    f.SetReach(kStanceA, 17, 2, 60, 85);
    f.SetDamage(kStanceA, 17, 2, 6, 3);
    f.SetKnock(kStanceA, 17, 2, 1);
    f.SetHitType(kStanceA, 17, 2, kHitKnockDown);
    f.SetAux(kStanceA, 17, 2, 1);
    // A17.3 also links LA to S18, but the list leaves that out, so it names just RA, which leads
    // to A18, or no link.
    f.PhaseAt(kStanceA, 17, 2).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkNone);
    // A18
    f.SetDrawKeys(kStanceA, 18, -2);
    f.SetKoPictures(kStanceA, 18, 1);
    f.SetKinds(kStanceA, 18, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    // After an opening picture of its own, this reuses A15's last three cells: 5, 11, then 6, 0
    // and 6, 1.
    f.SetSprites(kStanceA, 18, 6, 7, 5, 11, 6, 0, 6, 1, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 18, 4, 2, 3, 8, 0, 0);
    f.SetDx(kStanceA, 18, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 18, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 18, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 18, 0, 4);
    f.SetReach(kStanceA, 18, 2, 60, 85);
    f.SetDamage(kStanceA, 18, 2, 8, 3);
    f.SetKnock(kStanceA, 18, 2, 1);
    f.SetHitType(kStanceA, 18, 2, kHitHeavy);
    f.SetAux(kStanceA, 18, 2, 1);
    f.SetCrush(kStanceA, 18, 2, 1);
    // A19
    f.SetDrawKeys(kStanceA, 19, -1);
    f.SetKoPictures(kStanceA, 19, 6);
    f.SetKinds(kStanceA, 19, kKindAttack, kKindAttack, kKindStand, kKindStand, kKindFiller, kKindFiller);
    // Slots 1 and 2 show the same cell, 6, 9, but differ in kind and arm state: the armed part is
    // over after slot 1's 5 frames, while the picture holds for 2 more.
    f.SetSprites(kStanceA, 19, 6, 8, 6, 9, 6, 9, 6, 10, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 19, 3, 5, 2, 4, 0, 0);
    f.SetDx(kStanceA, 19, 4, 2, 0, 0, 0, 0);
    // The one attack here with a vertical step: negative in slot 0, level through the armed slot,
    // then positive in the two stand slots. The other attacks pass zeros in this row.
    f.SetDy(kStanceA, 19, -5, 0, 2, 4, 0, 0);
    f.SetArm(kStanceA, 19, kArmClear, kArmSet, kArmClear, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 19, 0, 7);
    f.SetReach(kStanceA, 19, 1, 50, 70);
    f.SetDamage(kStanceA, 19, 1, 11, 4);
    f.SetKnock(kStanceA, 19, 1, 4);
    f.SetHitType(kStanceA, 19, 1, kHitLight1);
    f.SetAux(kStanceA, 19, 1, 3);
    f.SetCrush(kStanceA, 19, 1, 1);
    // A20
    f.SetDrawKeys(kStanceA, 20, -3);
    f.SetKoPictures(kStanceA, 20, 10);
    // This move has two stand slots, 3 and 4, so it ends on slot 4 and DefineLinks puts its exit
    // on A20.4. Using 3 there, as for the moves with four slots, would leave the last slot without
    // that exit.
    f.SetKinds(kStanceA, 20, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindStand, kKindFiller);
    f.SetSprites(kStanceA, 20, 6, 11, 7, 0, 7, 1, 7, 2, 7, 3, 0, 0);
    f.SetFrames(kStanceA, 20, 2, 2, 3, 3, 5, 0);
    f.SetDx(kStanceA, 20, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 20, 0, 0, 0, 0, 0, 0);
    // Slot 3 already clears the arm state, so slot 4 is kArmKeep even though it is a real stand
    // slot; kArmKeep alone isn't a sign of filler.
    f.SetArm(kStanceA, 20, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 20, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 20, 0, 6);
    f.SetReach(kStanceA, 20, 2, 50, 80);
    f.SetDamage(kStanceA, 20, 2, 11, 3);
    f.SetKnock(kStanceA, 20, 2, 1);
    f.SetHitType(kStanceA, 20, 2, kHitLight3);
    f.SetAux(kStanceA, 20, 2, 2);
    f.SetCrush(kStanceA, 20, 2, 1);
    // A21
    f.SetDrawKeys(kStanceA, 21, -1);
    f.SetKinds(kStanceA, 21, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 21, 7, 4, 7, 5, 7, 6, 7, 7, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 21, 2, 2, 4, 6, 0, 0);
    f.SetDx(kStanceA, 21, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 21, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 21, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 21, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 21, 0, 3);
    f.SetReach(kStanceA, 21, 2, 50, 75);
    f.SetDamage(kStanceA, 21, 2, 7, 4);
    f.SetKnock(kStanceA, 21, 2, 2);
    f.SetHitType(kStanceA, 21, 2, kHitHeavy);
    f.SetAux(kStanceA, 21, 2, 3);
}

// Fills stance S's attacks with the same slot layout as stance A, starting at 13, since this
// character defines no S12. The pictures carry on from cell 7, 8, just after A21's last cell, and
// run in order without reuse to 9, 10. The armed slot is 2 in S13 and S18 and 1 in the other
// moves, so a block copied from one move to another may need its slot index changed.
void Toguro::DefineAttacksS(Fighter& f) {
    // S13
    f.SetDrawKeys(kStanceS, 13, 2);
    f.SetKoPictures(kStanceS, 13, 5);
    f.SetKinds(kStanceS, 13, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 13, 7, 8, 7, 9, 7, 10, 7, 11, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 13, 2, 2, 3, 6, 0, 0);
    f.SetDx(kStanceS, 13, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 13, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 13, 0, 3);
    f.SetReach(kStanceS, 13, 2, 50, 80);
    f.SetDamage(kStanceS, 13, 2, 5, 3);
    f.SetKnock(kStanceS, 13, 2, 1);
    f.SetHitType(kStanceS, 13, 2, kHitKnockDown);
    f.SetAux(kStanceS, 13, 2, 1);
    f.PhaseAt(kStanceS, 13, 2).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkNone);
    // S14
    f.SetDrawKeys(kStanceS, 14, -1);
    f.SetKoPictures(kStanceS, 14, 15);
    f.SetKinds(kStanceS, 14, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 14, 8, 0, 8, 1, 8, 2, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 14, 3, 3, 5, 0, 0, 0);
    f.SetDx(kStanceS, 14, 0, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 14, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 14, 0, 3);
    f.SetReach(kStanceS, 14, 1, 30, 50);
    f.SetDamage(kStanceS, 14, 1, 3, 2);
    f.SetKnock(kStanceS, 14, 1, 1);
    f.SetHitType(kStanceS, 14, 1, kHitLight1);
    f.SetAux(kStanceS, 14, 1, 3);
    f.PhaseAt(kStanceS, 14, 1).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkRA);
    // S15
    f.SetDrawKeys(kStanceS, 15, 1);
    f.SetKoPictures(kStanceS, 15, 15);
    f.SetKinds(kStanceS, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 15, 8, 3, 8, 4, 8, 5, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 15, 3, 3, 5, 0, 0, 0);
    f.SetDx(kStanceS, 15, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 15, 0, 2);
    f.SetReach(kStanceS, 15, 1, 30, 50);
    f.SetDamage(kStanceS, 15, 1, 4, 2);
    f.SetKnock(kStanceS, 15, 1, 1);
    f.SetHitType(kStanceS, 15, 1, kHitLight2);
    f.SetAux(kStanceS, 15, 1, 1);
    f.PhaseAt(kStanceS, 15, 1).SetCpuPicks(1, kLinkRA, kLinkRA, kLinkLA);
    // S16
    f.SetDrawKeys(kStanceS, 16, -1);
    f.SetKoPictures(kStanceS, 16, 15);
    f.SetKinds(kStanceS, 16, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 16, 8, 6, 8, 7, 8, 8, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 16, 4, 3, 6, 0, 0, 0);
    f.SetDx(kStanceS, 16, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 16, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 16, 0, 3);
    f.SetReach(kStanceS, 16, 1, 30, 55);
    f.SetDamage(kStanceS, 16, 1, 5, 2);
    f.SetKnock(kStanceS, 16, 1, 1);
    f.SetHitType(kStanceS, 16, 1, kHitLight3);
    f.SetAux(kStanceS, 16, 1, 0);
    f.SetCrush(kStanceS, 16, 1, 1);
    f.PhaseAt(kStanceS, 16, 1).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkNone);
    // S17
    f.SetDrawKeys(kStanceS, 17, 1);
    f.SetKoPictures(kStanceS, 17, 15);
    f.SetKinds(kStanceS, 17, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 17, 8, 9, 8, 10, 8, 11, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 17, 3, 4, 5, 0, 0, 0);
    f.SetDx(kStanceS, 17, 0, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 17, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 17, 0, 2);
    f.SetReach(kStanceS, 17, 1, 30, 50);
    f.SetDamage(kStanceS, 17, 1, 3, 2);
    f.SetKnock(kStanceS, 17, 1, 1);
    f.SetHitType(kStanceS, 17, 1, kHitLight1);
    f.SetAux(kStanceS, 17, 1, 3);
    // S18
    f.SetDrawKeys(kStanceS, 18, 2);
    f.SetKoPictures(kStanceS, 18, 10);
    // Same slot layout as A20: three attack slots, two stand slots and one filler, with 2 + 2 + 3
    // + 3 + 5 = 15 frames, so its exit is also on slot 4.
    f.SetKinds(kStanceS, 18, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindStand, kKindFiller);
    f.SetSprites(kStanceS, 18, 9, 0, 9, 1, 9, 2, 9, 3, 9, 4, 0, 0);
    f.SetFrames(kStanceS, 18, 2, 2, 3, 3, 5, 0);
    f.SetDx(kStanceS, 18, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 18, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 18, kArmClear, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 18, 0, 6);
    f.SetReach(kStanceS, 18, 2, 50, 80);
    f.SetDamage(kStanceS, 18, 2, 11, 3);
    f.SetKnock(kStanceS, 18, 2, 1);
    f.SetHitType(kStanceS, 18, 2, kHitLight2);
    f.SetAux(kStanceS, 18, 2, 1);
    f.SetCrush(kStanceS, 18, 2, 1);
    // S19
    f.SetDrawKeys(kStanceS, 19, 1);
    f.SetKoPictures(kStanceS, 19, 0);
    f.SetKinds(kStanceS, 19, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 19, 9, 5, 9, 6, 9, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 19, 4, 4, 7, 0, 0, 0);
    f.SetDx(kStanceS, 19, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 19, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 19, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    // At 7, this ties with A19 for the highest cost among these attacks; each of the two ends in
    // the other stance.
    f.SetCost(kStanceS, 19, 0, 7);
    f.SetReach(kStanceS, 19, 1, 30, 50);
    f.SetDamage(kStanceS, 19, 1, 10, 4);
    f.SetKnock(kStanceS, 19, 1, 1);
    f.SetHitType(kStanceS, 19, 1, kHitLight3);
    f.SetAux(kStanceS, 19, 1, 2);
    f.SetCrush(kStanceS, 19, 1, 1);
    // S20
    f.SetDrawKeys(kStanceS, 20, -1);
    f.SetKinds(kStanceS, 20, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 20, 9, 8, 9, 9, 9, 10, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 20, 3, 4, 6, 0, 0, 0);
    f.SetDx(kStanceS, 20, 1, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 20, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 20, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 20, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 20, 0, 6);
    f.SetReach(kStanceS, 20, 1, 40, 60);
    f.SetDamage(kStanceS, 20, 1, 8, 2);
    f.SetKnock(kStanceS, 20, 1, 2);
    f.SetHitType(kStanceS, 20, 1, kHitHeavy);
    f.SetAux(kStanceS, 20, 1, 3);
}

// Gives the last stand slot of each attack its exits. LinkAllToStand comes first and points every
// link at a stance's stand; SetLink then replaces single entries with a follow-up attack. In the
// opposite order the blanket call would wipe out the follow-ups. A link with no follow-up, such as
// LA out of A13.2, therefore goes back to the stand. The follow-ups never lead back to an earlier
// attack, so a chain of them always ends in a stand.
void Toguro::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    // Stance A's basic moves are given three attacks to lead into: A12, A16 and A19. The other
    // attacks of stance A are reached through the follow-up links below, A20 from S13.
    DefineBasicLinks(f, kStanceA,
                     {MakePhaseRef(kStanceA, 12, 0), MakePhaseRef(kStanceA, 16, 0), MakePhaseRef(kStanceA, 19, 0)});
    // A12.3: all -> A0.0, then LA -> A13.0 q, RA -> A15.0 q
    f.LinkAllToStand(kStanceA, 12, 3, kStanceA);
    f.SetLink(kStanceA, 12, 3, kStanceA, 13, 0, kLinkLA);
    f.SetLink(kStanceA, 12, 3, kStanceA, 15, 0, kLinkRA);
    // A13.2: all -> A0.0, then RA -> A14.0 q
    f.LinkAllToStand(kStanceA, 13, 2, kStanceA);
    f.SetLink(kStanceA, 13, 2, kStanceA, 14, 0, kLinkRA);
    // A14.2: all -> A0.0, then RA -> A21.0 q
    f.LinkAllToStand(kStanceA, 14, 2, kStanceA);
    // Ends the longest chain in stance A: A12, A13, A14, A21, with costs of 3 + 1 + 2 + 3 = 9.
    f.SetLink(kStanceA, 14, 2, kStanceA, 21, 0, kLinkRA);
    // A15.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 15, 3, kStanceA);
    // A16.3: all -> A0.0, then LA -> S18.0 q, RA -> A17.0 q
    f.LinkAllToStand(kStanceA, 16, 3, kStanceA);
    // Crosses into stance S for the move, but S18.4 returns to A0.0, so the fighter ends in the
    // stance it began in.
    f.SetLink(kStanceA, 16, 3, kStanceS, 18, 0, kLinkLA);
    f.SetLink(kStanceA, 16, 3, kStanceA, 17, 0, kLinkRA);
    // A17.3: all -> A0.0, then LA -> S18.0 q, RA -> A18.0 q
    f.LinkAllToStand(kStanceA, 17, 3, kStanceA);
    f.SetLink(kStanceA, 17, 3, kStanceS, 18, 0, kLinkLA);
    f.SetLink(kStanceA, 17, 3, kStanceA, 18, 0, kLinkRA);
    // A18.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 18, 3, kStanceA);
    // A19.3: all -> S0.0
    f.LinkAllToStand(kStanceA, 19, 3, kStanceS);
    // A20.4: all -> S0.0
    f.LinkAllToStand(kStanceA, 20, 4, kStanceS);
    // A21.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 21, 3, kStanceA);
    // Stance S's openers are S13, S14 and S19. S19.2 exits to stance A just as A19.3 exits to
    // stance S, so these two are the openers that swap stance by themselves.
    DefineBasicLinks(f, kStanceS,
                     {MakePhaseRef(kStanceS, 13, 0), MakePhaseRef(kStanceS, 14, 0), MakePhaseRef(kStanceS, 19, 0)});
    // S13.3: all -> S0.0, then RA -> A20.0 q
    f.LinkAllToStand(kStanceS, 13, 3, kStanceS);
    // A20 belongs to stance A, yet its exit is S0.0, so this follow-up brings the fighter back to
    // the stance S13 started from.
    f.SetLink(kStanceS, 13, 3, kStanceA, 20, 0, kLinkRA);
    // S14.2: all -> S0.0, then LA -> S15.0 q, RA -> S16.0 q
    f.LinkAllToStand(kStanceS, 14, 2, kStanceS);
    f.SetLink(kStanceS, 14, 2, kStanceS, 15, 0, kLinkLA);
    f.SetLink(kStanceS, 14, 2, kStanceS, 16, 0, kLinkRA);
    // S15.2: all -> S0.0, then LA -> S20.0 q, RA -> S16.0 q
    f.LinkAllToStand(kStanceS, 15, 2, kStanceS);
    f.SetLink(kStanceS, 15, 2, kStanceS, 20, 0, kLinkLA);
    f.SetLink(kStanceS, 15, 2, kStanceS, 16, 0, kLinkRA);
    // S16.2: all -> S0.0, then LA -> S17.0 q
    f.LinkAllToStand(kStanceS, 16, 2, kStanceS);
    // Closes the longest chain of stance S: S14, S15, S16, S17 by way of LA, RA, LA, with costs of
    // 3 + 2 + 3 + 2 = 10.
    f.SetLink(kStanceS, 16, 2, kStanceS, 17, 0, kLinkLA);
    // S17.2: all -> S0.0
    f.LinkAllToStand(kStanceS, 17, 2, kStanceS);
    // S18.4: all -> A0.0
    f.LinkAllToStand(kStanceS, 18, 4, kStanceA);
    // S19.2: all -> A0.0
    f.LinkAllToStand(kStanceS, 19, 2, kStanceA);
    // S20.2: all -> S0.0
    f.LinkAllToStand(kStanceS, 20, 2, kStanceS);
}

}  // namespace zuvo
