/*
 * Builds figure poses for basic moves, attacks, reactions and falls as body positions plus effect
 * flags. y grows downwards from above to the floor at 0, so -114 is higher than -62, and a
 * positive lean tips the figure forward. An attack starts with ChooseStrike; its Strike then goes
 * to LeadInPose, ActivePose, FollowThroughPose and RecoveryPose, which must get the same Strike
 * and stance for the frames to join. Ready and Chamber give these frames their common end points,
 * and Lower adapts upright poses to stance 1.
 */
#include "tools/assets/pose_library.h"

namespace assets {

namespace {

// Starting point of the standing and attack poses. Any stance but 1 gets Pose's defaults, and
// callers that leave a field alone inherit it from here, so a change shows in many poses.
Pose Ready(int32_t stance) {
    Pose p;
    if (stance == 1) {
        // The low stance: wide, crouched, hands forward and open.
        p.hip = {-10, -54};
        p.lean = 0.38;
        p.frontHand = {23, -76};
        p.backHand = {10, -66};
        p.frontFoot = {20, 0};
        p.backFoot = {-26, 0};
        p.openHands = true;
    }
    return p;
}

// The low stance's version of an upright pose.
Pose Lower(Pose p, int32_t stance) {
    if (stance != 1) return p;
    // Applied after the pose is complete, and once: guard in stance 1 goes from hip -62 to -50,
    // lean 0.05 to 0.25, and front hand (24, -114) to (30, -102).
    p.hip.y += 12;
    p.lean += 0.2;
    p.frontHand = {p.frontHand.x + 6, p.frontHand.y + 12};
    p.backHand = {p.backHand.x + 6, p.backHand.y + 12};
    // Widens just the feet on the floor. A raised foot keeps its x, since a kick's reach must not
    // stretch: x 20 at y 0 becomes 24, but dash's front foot at y -4 stays at 34.
    if (p.frontFoot.y > -4) p.frontFoot.x *= 1.2;
    if (p.backFoot.y > -4) p.backFoot.x *= 1.2;
    return p;
}

}  // namespace

Pose BasicPose(BasicRole role, int32_t stance) {
    // Fields a role does not set come from Ready, so in stance 1 dash, back step and switch keep
    // the open hands.
    Pose p = Ready(stance);
    switch (role) {
        // Returns before Lower, because Ready has already crouched the figure in stance 1.
        case BasicRole::kStand: return p;
        case BasicRole::kGuard:
            p.hip = {-4, -62};
            p.lean = 0.05;
            p.frontHand = {24, -114};
            p.backHand = {20, -100};
            p.openHands = false;
            p.guardFlash = true;
            break;
        case BasicRole::kDash:
            p.hip = {8, -60};
            p.lean = 0.45;
            p.frontHand = {36, -98};
            p.backHand = {12, -84};
            p.frontFoot = {34, -4};
            p.backFoot = {-32, -12};
            p.speedLinesBehind = true;
            break;
        case BasicRole::kBackStep:
            p.hip = {-8, -66};
            p.lean = -0.25;
            p.frontHand = {16, -108};
            p.backHand = {4, -96};
            p.frontFoot = {8, -10};
            p.backFoot = {-22, 0};
            p.speedLinesAhead = true;
            break;
        case BasicRole::kSwitch:
            p.hip = {0, -80};
            p.lean = 0.1;
            p.frontHand = {26, -96};
            p.backHand = {-14, -100};
            p.frontFoot = {12, -16};
            p.backFoot = {-14, -12};
            p.swirl = true;
            break;
        case BasicRole::kStagger:
            p.hip = {-10, -64};
            p.lean = -0.45;
            p.frontHand = {26, -128};
            p.backHand = {-34, -112};
            p.frontFoot = {24, -8};
            p.backFoot = {-26, 0};
            p.openHands = true;
            p.stars = true;
            break;
        case BasicRole::kVictoryOne:
            p.hip = {0, -66};
            p.lean = 0.0;
            p.frontHand = {12, -162};
            p.backHand = {-16, -70};
            p.frontFoot = {14, 0};
            p.backFoot = {-14, 0};
            p.openHands = false;
            break;
        case BasicRole::kVictoryTwo:
            p.hip = {0, -66};
            p.lean = -0.05;
            p.frontHand = {30, -150};
            p.backHand = {-26, -150};
            p.frontFoot = {16, 0};
            p.backFoot = {-16, 0};
            p.openHands = false;
            break;
    }
    return role == BasicRole::kStand ? p : Lower(p, stance);
}

// Maps the same attack to the same strike each time, so separate frames can be built from it
// without stored state. move, characterId and stance must not be negative, or the remainders could
// index before the table.
Strike ChooseStrike(int32_t characterId, int32_t stance, int32_t move, int32_t hitType, int32_t reachNear,
                    int32_t reachFar) {
    // Four ways to land each kind of hit; the move, stance and character pick
    // one, and nudge its height, so that neighbouring attacks look different.
    struct Way {
        Limb limb;
        double height;
    };
    // Rows are the hit types 0 to 5, columns the way; height is the target's y.
    static const Way kWays[6][4] = {
        {{Limb::kFrontArm, -96}, {Limb::kBackArm, -92}, {Limb::kFrontLeg, -80}, {Limb::kBackLeg, -70}},
        {{Limb::kFrontArm, -108}, {Limb::kBackArm, -106}, {Limb::kFrontLeg, -104}, {Limb::kBackArm, -112}},
        {{Limb::kBackArm, -80}, {Limb::kFrontLeg, -76}, {Limb::kFrontArm, -82}, {Limb::kBackLeg, -74}},
        {{Limb::kFrontLeg, -26}, {Limb::kBackLeg, -22}, {Limb::kFrontLeg, -36}, {Limb::kBackLeg, -30}},
        {{Limb::kBackLeg, -92}, {Limb::kBackArm, -96}, {Limb::kFrontLeg, -88}, {Limb::kBackLeg, -100}},
        {{Limb::kBackLeg, -12}, {Limb::kBackArm, -124}, {Limb::kFrontLeg, -58}, {Limb::kBackArm, -120}},
    };
    const int32_t kind = hitType >= 1 && hitType <= 5 ? hitType : 0;
    // One more in move shifts the way by 3 modulo 4, so for one character and stance consecutive
    // moves never share a column. Move 2, character 1, stance 0 give (6 + 5) % 4 = 3; the nudge is
    // 11 % 3 - 1 = 1, and with hit type 3 the strike is the back leg at -30 + 6 = -24.
    const int32_t way = (move * 3 + characterId * 5 + stance * 7) % 4;
    const int32_t nudge = (move * 5 + characterId) % 3 - 1;
    Strike s{kWays[kind][way].limb, kWays[kind][way].height + nudge * 6, reachNear, reachFar};
    // A kick from the low stance comes from the crouch: keep it lower.
    if (stance == 1 && s.height < -100 && (s.limb == Limb::kFrontLeg || s.limb == Limb::kBackLeg)) s.height = -96;
    return s;
}

namespace {

void SetLimbTarget(Pose& p, Limb limb, Vec target) {
    switch (limb) {
        case Limb::kFrontArm: p.frontHand = target; break;
        case Limb::kBackArm: p.backHand = target; break;
        case Limb::kFrontLeg: p.frontFoot = target; break;
        case Limb::kBackLeg: p.backFoot = target; break;
    }
}

Pose Chamber(const Strike& s, int32_t stance) {
    Pose p = Ready(stance);
    p.openHands = false;
    switch (s.limb) {
        case Limb::kFrontArm:
            p.hip = {-2, -62};
            p.lean = -0.05;
            p.frontHand = {6, -98};
            p.backHand = {14, -104};
            break;
        case Limb::kBackArm:
            p.hip = {-4, -62};
            p.lean = -0.12;
            // A target above -110 starts the fist lower, at -70, which gives a rising strike a
            // longer way up.
            p.backHand = {-16, s.height < -110 ? -70.0 : -88.0};
            p.frontHand = {24, -106};
            break;
        case Limb::kFrontLeg:
            p.hip = {-2, -70};
            p.lean = -0.15;
            // Low kicks, with a target nearer the floor than 40, lift the foot to -20 instead of
            // -46. Either is clear of the floor, so Lower does not widen it.
            p.frontFoot = {16, s.height > -40 ? -20.0 : -46.0};
            p.backFoot = {-16, 0};
            p.frontHand = {22, -108};
            p.backHand = {6, -100};
            break;
        case Limb::kBackLeg:
            p.hip = {2, -66};
            p.lean = 0.08;
            p.backFoot = {-32, s.height > -40 ? -8.0 : -30.0};
            p.frontFoot = {10, 0};
            p.frontHand = {26, -104};
            p.backHand = {-6, -96};
            break;
    }
    return Lower(p, stance);
}

}  // namespace

Pose LeadInPose(const Strike& strike, int32_t stance, double progress) {
    return Blend(Ready(stance), Chamber(strike, stance), progress);
}

Pose ActivePose(const Strike& s, int32_t stance) {
    Pose p = Ready(stance);
    p.openHands = false;
    // Picks the sunken body that goes with a low kick: a height of -24 is low, -46 is not.
    const bool low = s.height > -40;
    switch (s.limb) {
        case Limb::kFrontArm:
            p.hip = {8, low ? -50.0 : -62.0};
            p.lean = low ? 0.7 : 0.32;
            p.backHand = {14, -100};
            p.frontFoot = {30, 0};
            p.backFoot = {-26, 0};
            break;
        case Limb::kBackArm:
            p.hip = {10, s.height < -110 ? -64.0 : -60.0};
            p.lean = s.height < -110 ? 0.15 : 0.38;
            p.frontHand = {8, -94};
            p.frontFoot = {30, 0};
            p.backFoot = {-22, 0};
            break;
        case Limb::kFrontLeg:
            p.hip = {-6, low ? -56.0 : -68.0};
            p.lean = low ? -0.1 : -0.32;
            p.frontHand = {10, -112};
            p.backHand = {-14, -100};
            p.backFoot = {-20, 0};
            break;
        case Limb::kBackLeg:
            p.hip = {-2, low ? -44.0 : -68.0};
            p.lean = low ? 0.25 : -0.36;
            p.frontHand = {low ? 30.0 : 14.0, low ? -60.0 : -112.0};
            p.backHand = {-18, low ? -40.0 : -100.0};
            p.frontFoot = {low ? -8.0 : 6.0, 0};
            break;
    }
    // Comes after the switch, which leaves the striking limb to this line. The limb aims at 85
    // percent of the far reach: reachFar 60 puts it at x 51.
    SetLimbTarget(p, s.limb, {s.reachFar * 0.85, s.height});
    p.strike = true;
    p.strikeLimb = s.limb;
    p.reachNear = s.reachNear;
    p.reachFar = s.reachFar;
    // Reach and height are kept as given: Lower shifts the body and the hands, not these. A kick
    // from ChooseStrike is at -6 or higher, above Lower's floor band, so its foot keeps its place
    // as well.
    p.strikeY = s.height;
    return Lower(p, stance);
}

Pose FollowThroughPose(const Strike& s, int32_t stance) {
    Pose active = ActivePose(s, stance);
    // Cleared before the blend, so that the mark of the hit frame cannot carry over into this one.
    active.strike = false;
    Pose p = Blend(active, Chamber(s, stance), 0.35);
    p.trail = true;
    p.strikeLimb = s.limb;
    return p;
}

Pose RecoveryPose(const Strike& s, int32_t stance) {
    Pose active = ActivePose(s, stance);
    active.strike = false;
    Pose p = Blend(active, Ready(stance), 0.6);
    // Matches Ready, whose low stance has open hands, whatever the blend made of them.
    p.openHands = stance == 1;
    return p;
}

// Even phases show the blow and odd ones the recovery from it. Starts from a plain Pose, not
// Ready, so both stances share the drawings, apart from the shift at the end.
Pose ReactionPose(int32_t move, int32_t phase, int32_t stance) {
    Pose p;
    const bool blow = phase % 2 == 0;
    // Phase 3 gives 1 with blow false: coming back from a body hit. Moves other than 6 do not look
    // at it.
    const int32_t light = phase / 2;  // move 6: 0 high, 1 body, 2 low
    p.openHands = true;
    if (move == 6 && light == 0) {
        if (blow) {
            p.hip = {-6, -64};
            p.lean = -0.35;
            p.frontHand = {18, -86};
            p.backHand = {-30, -96};
            p.frontFoot = {16, 0};
            p.backFoot = {-28, 0};
            p.impact = true;
            p.impactAt = {18, -114};
            p.eyesClosed = true;
        } else {
            p.hip = {-4, -62};
            p.lean = -0.15;
            p.frontHand = {20, -96};
            p.backHand = {2, -90};
        }
    } else if (move == 6 && light == 1) {
        if (blow) {
            p.hip = {-8, -60};
            p.lean = 0.5;
            p.frontHand = {16, -70};
            p.backHand = {8, -66};
            p.frontFoot = {14, 0};
            p.backFoot = {-28, 0};
            p.impact = true;
            p.impactAt = {20, -80};
            p.eyesClosed = true;
        } else {
            p.hip = {-6, -62};
            p.lean = 0.3;
            p.frontHand = {16, -78};
            p.backHand = {8, -72};
        }
    } else if (move == 6) {
        if (blow) {
            p.hip = {-4, -52};
            p.lean = 0.2;
            p.frontHand = {24, -80};
            p.backHand = {-20, -86};
            p.frontFoot = {8, -4};
            p.backFoot = {-28, 0};
            p.impact = true;
            p.impactAt = {20, -24};
            p.eyesClosed = true;
        } else {
            p.hip = {-4, -56};
            p.lean = 0.15;
            p.frontHand = {20, -80};
            p.backHand = {6, -76};
        }
    } else if (move == 7) {
        if (blow) {
            p.hip = {-14, -66};
            p.lean = -0.6;
            p.frontHand = {-8, -124};
            p.backHand = {-40, -100};
            p.frontFoot = {12, -8};
            p.backFoot = {-30, 0};
            p.impact = true;
            p.impactAt = {12, -96};
            p.eyesClosed = true;
        } else {
            p.hip = {-10, -58};
            p.lean = 0.25;
            p.frontHand = {10, -52};
            p.backHand = {-4, -52};
            p.stars = true;
        }
    } else {
        // Any move but 6 and 7 lands here: the feet leave the floor in the blow, then the figure
        // kneels.
        if (blow) {
            p.hip = {-18, -80};
            p.lean = -0.9;
            p.frontHand = {-26, -126};
            p.backHand = {-50, -110};
            p.frontFoot = {22, -44};
            p.backFoot = {2, -30};
            p.impact = true;
            p.impactAt = {8, -100};
            p.eyesClosed = true;
        } else {
            // Back up on one knee.
            p.hip = {-6, -38};
            p.lean = 0.2;
            p.frontHand = {22, -42};
            p.backHand = {4, -40};
            p.frontFoot = {22, 0};
            p.backFoot = {-36, -2};
            p.stars = true;
        }
    }
    if (stance == 1) {
        // A smaller drop than Lower's 12, and the hands and feet stay put.
        p.hip.y += 5;
        p.lean += 0.1;
    }
    return p;
}

Pose FallPose(int32_t move, int32_t phase) {
    Pose p;
    p.openHands = true;
    p.eyesClosed = true;
    // phase must stay below 10, or keys collide: move 9 with phase 10 would read as move 10, phase
    // 0. Move 9 comes to rest in phases 0 to 3, moves 10 and 11 in 0 to 2.
    const int32_t key = move * 10 + phase;
    switch (key) {
        // Across move 9 the hip sinks from -62 through -46 and -14 to -8 while the lean goes from
        // -0.4 to -1.57, about a quarter turn.
        case 90:  // reeling back
            p.hip = {-10, -62};
            p.lean = -0.4;
            p.frontHand = {20, -120};
            p.backHand = {-36, -100};
            p.frontFoot = {22, -6};
            p.backFoot = {-24, 0};
            break;
        case 91:  // going down
            p.hip = {-20, -46};
            p.lean = -0.9;
            p.frontHand = {0, -110};
            p.backHand = {-56, -70};
            p.frontFoot = {24, -22};
            p.backFoot = {8, -8};
            break;
        case 92:  // hitting the floor
            p.hip = {-18, -14};
            p.lean = -1.3;
            p.frontHand = {-40, -70};
            p.backHand = {-76, -26};
            p.frontFoot = {20, -46};
            p.backFoot = {30, -30};
            p.dust = true;
            break;
        case 100:  // knocked off the feet
            p.hip = {-16, -82};
            p.lean = -1.05;
            p.frontHand = {-10, -140};
            p.backHand = {-60, -120};
            p.frontFoot = {26, -62};
            p.backFoot = {12, -50};
            p.impact = true;
            p.impactAt = {6, -110};
            break;
        case 101:  // falling flat
            p.hip = {-24, -40};
            p.lean = -1.3;
            p.frontHand = {-40, -90};
            p.backHand = {-80, -60};
            p.frontFoot = {26, -40};
            p.backFoot = {16, -26};
            break;
        case 110:  // thrown high
            p.hip = {-22, -98};
            p.lean = -1.2;
            p.frontHand = {-30, -150};
            p.backHand = {-76, -120};
            p.frontFoot = {30, -92};
            p.backFoot = {18, -80};
            p.impact = true;
            p.impactAt = {4, -124};
            break;
        case 111:  // crashing down
            p.hip = {-26, -16};
            p.lean = -1.45;
            p.frontHand = {-60, -50};
            p.backHand = {-86, -24};
            p.frontFoot = {8, -54};
            p.backFoot = {22, -44};
            p.dust = true;
            break;
        case 93:
        case 102:
        case 112:
        // Unknown keys end here too, lying flat. Move 10 pulls the front foot in, move 11 raises
        // the back foot and adds stars.
        default:  // lying still
            p.hip = {-10, -8};
            p.lean = -1.57;
            p.frontHand = {-40, -2};
            p.backHand = {-62, -2};
            p.frontFoot = key == 102 ? Vec{20, -2} : Vec{40, -3};
            p.backFoot = key == 112 ? Vec{34, -14} : Vec{36, -2};
            p.stars = key == 112;
            break;
    }
    return p;
}

}  // namespace assets
