#pragma once
// A fighter's pose and the drawing of the figure. A pose places the hips,
// hands and feet; the elbows and knees follow by two-bone inverse
// kinematics. Pose points are pixels relative to the fighter's foot point on
// the ground (x forward, toward the opponent; y down, so the body is at
// negative y), for a figure of the common height.
#include <cstdint>

#include "tools/assets/canvas.h"
#include "tools/assets/fighter_look.h"

namespace assets {

struct Vec {
    double x;
    double y;
};

enum class Limb : int32_t { kFrontArm, kBackArm, kFrontLeg, kBackLeg };

struct Pose {
    Vec hip{0, -67};
    double lean = 0.0;  // torso angle from upright in radians; positive leans toward the opponent
    Vec frontHand{22, -104};
    Vec backHand{10, -96};
    Vec frontFoot{20, 0};
    Vec backFoot{-22, 0};
    bool openHands = false;
    bool eyesClosed = false;

    // The attack's hit zone: the striking limb reaches out to reachFar
    // (pixels from the fighter point) and a streak covers reachNear..reachFar.
    bool strike = false;
    Limb strikeLimb = Limb::kFrontArm;
    int32_t reachNear = 0;
    int32_t reachFar = 0;
    double strikeY = -100;  // height of the strike, pose units

    // Marks around the figure.
    bool speedLinesBehind = false;  // a dash
    bool speedLinesAhead = false;   // a back step
    bool stars = false;             // dazed
    bool impact = false;            // just hit
    Vec impactAt{20, -100};
    bool swirl = false;       // changing stance
    bool dust = false;        // hitting the ground
    bool trail = false;       // a limb still sweeping after the hit
    bool guardFlash = false;  // blocking
};

// Blends two poses; t 0 gives a, 1 gives b. Marks come from b.
Pose Blend(const Pose& a, const Pose& b, double t);

// Draws the figure with its fighter point at (pointX, pointY) and its feet on
// groundRow, clipped to the rectangle [clip*].
struct CellFrame {
    int32_t pointX;
    int32_t pointY;
    int32_t groundRow;
    int32_t clipLeft;
    int32_t clipTop;
    int32_t clipRight;
    int32_t clipBottom;
};
void DrawFighter(Canvas& canvas, const CellFrame& frame, const FighterLook& look, int32_t stance, const Pose& pose);

}  // namespace assets
