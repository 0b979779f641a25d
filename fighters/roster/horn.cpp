// p_horn: CharacterId 2. Its attacks, one block of setters a move, and its links;
// the basic moves and the knock-out falls are the shared template.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {

// Builds the attack data of one fighter and joins its moves into chains. The two attack methods
// fill six phase slots for every numbered move of a stance, then add hit values on the one phase
// that arms the attack. DefineLinks says where the last phase played goes by default and which
// inputs lead on into another move instead. Tables and links meet through hand-typed stance, move
// and phase numbers alone, so a move that gains or loses a phase has to be changed in both places.
constexpr int32_t kId = 2;

// Filled by position, so the order of values has to follow BasicMoveValues. This set differs from
// the stance S one in the first triple alone, where kLinkBoth and kLinkRA trade places; a tuning
// change meant for both stances has to be typed twice.
constexpr BasicMoveValues kBasicA = {
    {kLinkLA, kLinkBoth, kLinkRA}, kKindGuardStun, -3, 0, {2, 6, 12}, {-2, -6, -10}, {6, 7}};
constexpr BasicMoveValues kBasicS = {
    {kLinkLA, kLinkRA, kLinkBoth}, kKindGuardStun, -3, 0, {2, 6, 12}, {-2, -6, -10}, {6, 7}};

}  // namespace

// The stance sets go in as A, then S. Both have the same type, so the compiler would not notice a
// swap.
ZUVO_SHARED_CHARACTER_OPERATIONS(Horn, kId, kBasicA, kBasicS)

void Horn::DefineAttacksA(Fighter& f) {
    // A12: no link reaches phase 3, so its decision is never taken
    f.SetDrawKeys(kStanceA, 12, 2);
    // Each list setter takes one value a phase, slots 0 to 5, whatever the real length of the
    // move. Slots past its end are padded with kKindFiller and zeros, so the lists below must stay
    // lined up with this one.
    f.SetKinds(kStanceA, 12, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    // Twelve numbers are six pairs, one a phase: phase 0 gets 5,0, phase 1 gets 5,1, and so on.
    // The second number runs from 0 to 11 before the first goes up, as between 5,11 at the end of
    // A15 and 6,0 at the start of A16.
    f.SetSprites(kStanceA, 12, 5, 0, 5, 1, 5, 2, 5, 1, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 12, 3, 4, 5, 6, 0, 0);
    f.SetDx(kStanceA, 12, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 12, 0, 0, 0, 0, 0, 0);
    // The links leave from phase 2, the armed phase itself, so the clear in slot 3 is not played.
    // When the chain goes on, the kArmClear in phase 0 of A13 or A14 disarms the hit, which is why
    // a move that can be linked into must not open with kArmKeep here.
    f.SetArm(kStanceA, 12, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 12, 0, 3);
    // The third number is a phase index and has to name the phase marked kArmSet. If the arming
    // moves to another phase, reach, damage, knock, hit type, aux and crush all have to move with
    // it.
    f.SetReach(kStanceA, 12, 2, 50, 90);
    f.SetDamage(kStanceA, 12, 2, 5, 3);
    f.SetKnock(kStanceA, 12, 2, 4);
    f.SetHitType(kStanceA, 12, 2, kHitHeavy);
    f.SetAux(kStanceA, 12, 2, 1);
    f.PhaseAt(kStanceA, 12, 3).SetCpuPicks(1, kLinkLA, kLinkLA, kLinkRA);

    // A13: no link reaches phase 3, so its decision is never taken
    f.SetDrawKeys(kStanceA, 13, 2);
    f.SetKinds(kStanceA, 13, kKindAttack, kKindAttack, kKindStand, kKindAttack, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 13, 5, 0, 5, 3, 5, 4, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 13, 3, 4, 5, 0, 0, 0);
    f.SetDx(kStanceA, 13, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 13, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 13, 0, 3);
    f.SetReach(kStanceA, 13, 1, 50, 90);
    f.SetDamage(kStanceA, 13, 1, 15, 3);
    f.SetKnock(kStanceA, 13, 1, 2);
    f.SetHitType(kStanceA, 13, 1, kHitLight1);
    f.SetAux(kStanceA, 13, 1, 1);
    f.SetCrush(kStanceA, 13, 1, 1);
    f.PhaseAt(kStanceA, 13, 3).SetCpuPicks(1, kLinkNone, kLinkLA, kLinkNone);

    // A14
    f.SetDrawKeys(kStanceA, 14, 3);
    f.SetKoPictures(kStanceA, 14, 1);
    // The trading kind is given phase by phase, so it covers the two wind-up phases as well as the
    // armed one. Changing one slot alone would make the move behave differently partway through.
    f.SetKinds(kStanceA, 14, kKindTradingAttack, kKindTradingAttack, kKindTradingAttack, kKindStand, kKindFiller,
               kKindFiller);
    f.SetSprites(kStanceA, 14, 5, 5, 5, 6, 5, 7, 5, 8, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 14, 2, 3, 5, 6, 0, 0);
    f.SetDx(kStanceA, 14, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 14, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 14, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 14, 0, 5);
    f.SetReach(kStanceA, 14, 2, 50, 85);
    f.SetDamage(kStanceA, 14, 2, 8, 3);
    f.SetKnock(kStanceA, 14, 2, 5);
    f.SetHitType(kStanceA, 14, 2, kHitHeavy);
    f.SetAux(kStanceA, 14, 2, 1);
    f.SetCrush(kStanceA, 14, 2, 1);

    // A15
    f.SetDrawKeys(kStanceA, 15, -2);
    f.SetKinds(kStanceA, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 15, 5, 9, 5, 10, 5, 11, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 15, 2, 4, 5, 0, 0, 0);
    f.SetDx(kStanceA, 15, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 15, 0, 3);
    f.SetReach(kStanceA, 15, 1, 50, 90);
    f.SetDamage(kStanceA, 15, 1, 6, 3);
    f.SetKnock(kStanceA, 15, 1, 3);
    f.SetHitType(kStanceA, 15, 1, kHitHeavy);
    f.SetAux(kStanceA, 15, 1, 1);
    // The picks sit on the armed phase, one before the phase whose links they choose from. One of
    // the three is LA, to A16, and two are RA, to A17, so retargeting those links also changes
    // what the CPU plays.
    f.PhaseAt(kStanceA, 15, 1).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkRA);

    // A16
    f.SetDrawKeys(kStanceA, 16, 3);
    f.SetKoPictures(kStanceA, 16, 2);
    f.SetKinds(kStanceA, 16, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 16, 6, 0, 6, 1, 6, 2, 6, 3, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 16, 2, 2, 3, 2, 0, 0);
    f.SetDx(kStanceA, 16, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 16, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 16, 0, 5);
    f.SetReach(kStanceA, 16, 2, 50, 90);
    f.SetDamage(kStanceA, 16, 2, 17, 2);
    f.SetKnock(kStanceA, 16, 2, 1);
    f.SetHitType(kStanceA, 16, 2, kHitLight2);
    f.SetAux(kStanceA, 16, 2, 1);
    f.SetCrush(kStanceA, 16, 2, 1);

    // A17
    f.SetDrawKeys(kStanceA, 17, -3);
    f.SetKinds(kStanceA, 17, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceA, 17, 6, 5, 6, 6, 6, 7, 6, 8, 0, 0, 0, 0);
    f.SetFrames(kStanceA, 17, 2, 3, 2, 5, 0, 0);
    f.SetDx(kStanceA, 17, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceA, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceA, 17, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    // The cue is repeated on phase 1 because A15 links straight to A17.1. With the cue on phase 0
    // alone, that entry would skip it. The same entry skips the kArmClear of phase 0, but A15.2
    // has already cleared the arm by then.
    f.SetCues(kStanceA, 17, kHitCodeAttack, kHitCodeAttack, 0, 0, 0, 0);
    f.SetCost(kStanceA, 17, 0, 4);
    f.SetReach(kStanceA, 17, 2, 50, 80);
    f.SetDamage(kStanceA, 17, 2, 4, 2);
    f.SetKnock(kStanceA, 17, 2, 1);
    f.SetHitType(kStanceA, 17, 2, kHitKnockDown);
    f.SetAux(kStanceA, 17, 2, 2);

    // A18
    f.SetDrawKeys(kStanceA, 18, 3);
    f.SetKoPictures(kStanceA, 18, 9);
    f.SetKinds(kStanceA, 18, kKindTradingAttack, kKindTradingAttack, kKindTradingAttack, kKindStand, kKindStand,
               kKindFiller);
    f.SetSprites(kStanceA, 18, 9, 2, 9, 3, 9, 4, 9, 5, 9, 6, 0, 0);
    f.SetFrames(kStanceA, 18, 3, 2, 2, 3, 7, 0);
    f.SetDx(kStanceA, 18, 4, 3, 2, 0, 0, 0);
    // The one attack here with vertical movement. The values cancel out: -2 - 1 + 1 + 2 = 0, and
    // weighted by the frame counts 3, 2, 2, 3 they give -6 - 2 + 2 + 6 = 0. Change a step or a
    // frame count and its partner has to change too, or the fighter ends at another height. Phase
    // 3 still moves down although its kind is kKindStand.
    f.SetDy(kStanceA, 18, -2, -1, 1, 2, 0, 0);
    f.SetArm(kStanceA, 18, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceA, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceA, 18, 0, 8);
    f.SetReach(kStanceA, 18, 2, 30, 70);
    f.SetDamage(kStanceA, 18, 2, 20, 3);
    f.SetKnock(kStanceA, 18, 2, 1);
    f.SetHitType(kStanceA, 18, 2, kHitLight2);
    f.SetAux(kStanceA, 18, 2, 2);
    f.SetCrush(kStanceA, 18, 2, 1);
}

// Uses the same slot layout as stance A. Move numbers count within a stance, so S12 and A12 are
// separate entries, and a block copied from one method to the other needs its stance changed on
// every line.
void Horn::DefineAttacksS(Fighter& f) {
    // S12
    f.SetDrawKeys(kStanceS, 12, 3);
    f.SetKinds(kStanceS, 12, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 12, 7, 2, 7, 3, 7, 4, 7, 5, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 12, 3, 2, 2, 5, 0, 0);
    f.SetDx(kStanceS, 12, 4, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 12, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 12, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 12, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 12, 0, 3);
    f.SetReach(kStanceS, 12, 2, 50, 80);
    f.SetDamage(kStanceS, 12, 2, 3, 1);
    f.SetKnock(kStanceS, 12, 2, 1);
    f.SetHitType(kStanceS, 12, 2, kHitKnockDown);
    f.SetAux(kStanceS, 12, 2, 1);
    f.PhaseAt(kStanceS, 12, 2).SetCpuPicks(1, kLinkLA, kLinkRA, kLinkRA);

    // S13
    f.SetDrawKeys(kStanceS, 13, 3);
    f.SetKinds(kStanceS, 13, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 13, 7, 6, 7, 7, 7, 8, 7, 9, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 13, 4, 2, 2, 6, 0, 0);
    f.SetDx(kStanceS, 13, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 13, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 13, kArmClear, kArmKeep, kArmSet, kArmClear, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 13, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 13, 0, 4);
    f.SetReach(kStanceS, 13, 2, 50, 85);
    f.SetDamage(kStanceS, 13, 2, 3, 2);
    f.SetKnock(kStanceS, 13, 2, 1);
    f.SetHitType(kStanceS, 13, 2, kHitKnockDown);
    f.SetAux(kStanceS, 13, 2, 1);

    // S14
    f.SetDrawKeys(kStanceS, 14, 4);
    f.SetKoPictures(kStanceS, 14, 0);
    f.SetKinds(kStanceS, 14, kKindAttack, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller);
    f.SetSprites(kStanceS, 14, 9, 7, 7, 11, 8, 0, 8, 1, 8, 2, 0, 0);
    f.SetFrames(kStanceS, 14, 2, 2, 2, 3, 5, 0);
    f.SetDx(kStanceS, 14, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 14, 0, 0, 0, 0, 0, 0);
    // This move has three wind-up phases instead of the usual one or two, so the hit is armed at
    // phase 3, after 2 + 2 + 2 = 6 frames, and stays armed for 3. The hit setters below therefore
    // use index 3.
    f.SetArm(kStanceS, 14, kArmClear, kArmKeep, kArmKeep, kArmSet, kArmClear, kArmKeep);
    f.SetCues(kStanceS, 14, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 14, 0, 7);
    f.SetReach(kStanceS, 14, 3, 50, 85);
    f.SetDamage(kStanceS, 14, 3, 18, 3);
    f.SetKnock(kStanceS, 14, 3, 2);
    f.SetHitType(kStanceS, 14, 3, kHitLight2);
    f.SetAux(kStanceS, 14, 3, 0);
    f.SetCrush(kStanceS, 14, 3, 1);

    // S15
    f.SetDrawKeys(kStanceS, 15, -2);
    f.SetKinds(kStanceS, 15, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 15, 8, 3, 8, 4, 8, 3, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 15, 2, 3, 4, 0, 0, 0);
    f.SetDx(kStanceS, 15, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 15, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 15, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 15, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 15, 0, 1);
    f.SetReach(kStanceS, 15, 1, 50, 70);
    f.SetDamage(kStanceS, 15, 1, 2, 1);
    f.SetKnock(kStanceS, 15, 1, 1);
    f.SetHitType(kStanceS, 15, 1, kHitLight1);
    f.SetAux(kStanceS, 15, 1, 0);
    f.PhaseAt(kStanceS, 15, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);

    // S16
    f.SetDrawKeys(kStanceS, 16, 2);
    f.SetKinds(kStanceS, 16, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 16, 8, 5, 8, 6, 8, 7, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 16, 3, 3, 4, 0, 0, 0);
    f.SetDx(kStanceS, 16, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 16, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 16, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 16, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 16, 0, 2);
    f.SetReach(kStanceS, 16, 1, 50, 65);
    f.SetDamage(kStanceS, 16, 1, 2, 1);
    f.SetKnock(kStanceS, 16, 1, 1);
    f.SetHitType(kStanceS, 16, 1, kHitHeavy);
    f.SetAux(kStanceS, 16, 1, 1);
    f.PhaseAt(kStanceS, 16, 1).SetCpuPicks(1, kLinkRA, kLinkLA, kLinkLA);

    // S17
    f.SetDrawKeys(kStanceS, 17, 3);
    f.SetKoPictures(kStanceS, 17, 6);
    f.SetKinds(kStanceS, 17, kKindAttack, kKindAttack, kKindAttack, kKindAttack, kKindStand, kKindFiller);
    // The first two pairs, 9,7 and 7,11, are shared with S14, as are their frame counts and the
    // opening step of 3. The two moves look the same for 4 frames, then split at 8,8 here and 8,0
    // there.
    f.SetSprites(kStanceS, 17, 9, 7, 7, 11, 8, 8, 8, 9, 8, 10, 0, 0);
    f.SetFrames(kStanceS, 17, 2, 2, 2, 4, 4, 0);
    f.SetDx(kStanceS, 17, 3, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 17, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 17, kArmClear, kArmKeep, kArmKeep, kArmSet, kArmClear, kArmKeep);
    f.SetCues(kStanceS, 17, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 17, 0, 6);
    f.SetReach(kStanceS, 17, 3, 50, 90);
    f.SetDamage(kStanceS, 17, 3, 8, 3);
    f.SetKnock(kStanceS, 17, 3, 4);
    f.SetHitType(kStanceS, 17, 3, kHitHeavy);
    f.SetAux(kStanceS, 17, 3, 0);
    f.SetCrush(kStanceS, 17, 3, 1);

    // S18
    f.SetDrawKeys(kStanceS, 18, 2);
    f.SetKinds(kStanceS, 18, kKindAttack, kKindAttack, kKindStand, kKindFiller, kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 18, 8, 11, 9, 0, 9, 1, 0, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 18, 3, 5, 6, 0, 0, 0);
    f.SetDx(kStanceS, 18, 2, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 18, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 18, kArmClear, kArmSet, kArmClear, kArmKeep, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 18, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 18, 0, 4);
    // The pair 30, 90 is the widest span of this fighter's attacks, 60 against 50 for S19.
    f.SetReach(kStanceS, 18, 1, 30, 90);
    f.SetDamage(kStanceS, 18, 1, 6, 3);
    f.SetKnock(kStanceS, 18, 1, 4);
    f.SetHitType(kStanceS, 18, 1, kHitHeavy);
    f.SetAux(kStanceS, 18, 1, 2);

    // S19
    f.SetDrawKeys(kStanceS, 19, 3);
    f.SetKoPictures(kStanceS, 19, 10);
    // All four phases are armored attack phases and there is no kKindStand phase to recover in.
    // The move lasts 2 + 2 + 2 + 2 = 8 frames, and phase 3 is both the armed phase and the one
    // that owns the links.
    f.SetKinds(kStanceS, 19, kKindArmoredAttack, kKindArmoredAttack, kKindArmoredAttack, kKindArmoredAttack,
               kKindFiller, kKindFiller);
    f.SetSprites(kStanceS, 19, 6, 9, 6, 10, 6, 11, 7, 0, 0, 0, 0, 0);
    f.SetFrames(kStanceS, 19, 2, 2, 2, 2, 0, 0);
    f.SetDx(kStanceS, 19, 6, 0, 0, 0, 0, 0);
    f.SetDy(kStanceS, 19, 0, 0, 0, 0, 0, 0);
    f.SetArm(kStanceS, 19, kArmClear, kArmKeep, kArmKeep, kArmSet, kArmKeep, kArmKeep);
    f.SetCues(kStanceS, 19, kHitCodeAttack, 0, 0, 0, 0, 0);
    f.SetCost(kStanceS, 19, 0, 6);
    f.SetReach(kStanceS, 19, 3, 50, 100);
    f.SetDamage(kStanceS, 19, 3, 8, 3);
    f.SetKnock(kStanceS, 19, 3, 2);
    f.SetHitType(kStanceS, 19, 3, kHitKnockDown);
    f.SetAux(kStanceS, 19, 3, 2);
}

// Handles each stance in turn: first the starters that the basic moves lead to, then one group for
// every attack. The source phase of a group has to be the last one played, which is the closing
// stand phase for most moves but phase 2 for A12 and phase 3 for S19. The stand a move falls back
// to may belong to the other stance, as when A14 ends in S0.0.
void Horn::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    DefineBasicLinks(f, kStanceA,
                     {MakePhaseRef(kStanceA, 12, 0), MakePhaseRef(kStanceA, 15, 0), MakePhaseRef(kStanceA, 18, 0)});
    // A12.2: all -> A0.0, then LA -> A13.0 q, RA -> A14.0 q
    f.LinkAllToStand(kStanceA, 12, 2, kStanceA);
    // Has to come after LinkAllToStand, which fills every input of the phase and would overwrite a
    // link set earlier. The same order holds for all the groups below.
    f.SetLink(kStanceA, 12, 2, kStanceA, 13, 0, kLinkLA);
    f.SetLink(kStanceA, 12, 2, kStanceA, 14, 0, kLinkRA);
    // A13.2: all -> A0.0, then LA -> A12.0 q
    f.LinkAllToStand(kStanceA, 13, 2, kStanceA);
    // Closes a loop: LA leads from A12 to A13 and back again. One round takes 12 + 12 = 24 frames,
    // since both moves play 3, 4 and 5 frames before linking. RA from A12 leaves the loop for A14.
    // No other chain of this fighter returns to an earlier move.
    f.SetLink(kStanceA, 13, 2, kStanceA, 12, 0, kLinkLA);
    // A14.3: all -> S0.0
    f.LinkAllToStand(kStanceA, 14, 3, kStanceS);
    // A15.2: all -> S0.0, then LA -> A16.0 q, RA -> A17.1 q
    f.LinkAllToStand(kStanceA, 15, 2, kStanceS);
    f.SetLink(kStanceA, 15, 2, kStanceA, 16, 0, kLinkLA);
    // Enters at phase 1 and so skips the 2 frames and the forward step of A17.0, leaving 3 + 2 + 5
    // = 10 frames. The cue on A17.1 depends on this entry point.
    f.SetLink(kStanceA, 15, 2, kStanceA, 17, 1, kLinkRA);
    // A16.3: all -> A0.0
    f.LinkAllToStand(kStanceA, 16, 3, kStanceA);
    // A17.3: all -> S0.0
    f.LinkAllToStand(kStanceA, 17, 3, kStanceS);
    // A18.4: all -> S0.0
    f.LinkAllToStand(kStanceA, 18, 4, kStanceS);
    DefineBasicLinks(f, kStanceS,
                     {MakePhaseRef(kStanceS, 12, 0), MakePhaseRef(kStanceS, 15, 0), MakePhaseRef(kStanceS, 19, 0)});
    // S12.3: all -> A0.0, then LA -> S13.0 q, RA -> S14.0 q
    f.LinkAllToStand(kStanceS, 12, 3, kStanceA);
    f.SetLink(kStanceS, 12, 3, kStanceS, 13, 0, kLinkLA);
    f.SetLink(kStanceS, 12, 3, kStanceS, 14, 0, kLinkRA);
    // S13.3: all -> A0.0
    f.LinkAllToStand(kStanceS, 13, 3, kStanceA);
    // S14.4: all -> S0.0
    f.LinkAllToStand(kStanceS, 14, 4, kStanceS);
    // S15.2: all -> S0.0, then LA -> S16.0 q, RA -> S18.0 q
    f.LinkAllToStand(kStanceS, 15, 2, kStanceS);
    f.SetLink(kStanceS, 15, 2, kStanceS, 16, 0, kLinkLA);
    f.SetLink(kStanceS, 15, 2, kStanceS, 18, 0, kLinkRA);
    // S16.2: all -> S0.0, then LA -> S12.0 q, RA -> S17.0 q
    f.LinkAllToStand(kStanceS, 16, 2, kStanceS);
    // Joins two chains, so a sequence begun with S15 can run S15, S16, S12, S14. The first damage
    // values add up to 2 + 2 + 3 + 18 = 25 and the costs to 1 + 2 + 3 + 7 = 13. Making S12 or S14
    // stronger therefore strengthens this route as well as the direct start from S12.
    f.SetLink(kStanceS, 16, 2, kStanceS, 12, 0, kLinkLA);
    f.SetLink(kStanceS, 16, 2, kStanceS, 17, 0, kLinkRA);
    // S17.4: all -> S0.0
    f.LinkAllToStand(kStanceS, 17, 4, kStanceS);
    // S18.2: all -> S0.0
    f.LinkAllToStand(kStanceS, 18, 2, kStanceS);
    // S19.3: all -> A0.0
    f.LinkAllToStand(kStanceS, 19, 3, kStanceA);
}

}  // namespace zuvo
