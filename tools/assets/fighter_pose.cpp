/*
 * Turns a pose, given as a few target points and flags, into a painted figure inside one cell of a
 * sheet. DrawFighter makes a painter for a single call; its Paint step clips to the cell, has
 * Skeleton work out the joints, then paints the parts from back to front. Skeleton has to run
 * first, since the later steps read the joints it stores. Pose coordinates have their origin on
 * the ground at the cell's reference point, with negative y upwards, and are scaled by the
 * fighter's height. Blend makes in-between poses and paints nothing.
 */
#include "tools/assets/fighter_pose.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assets/colours.h"

namespace assets {

namespace {

// Lengths are in pixels for a fighter of height 1.0 and are multiplied by the look's height when
// used. An unstretched leg reaches 72 and an arm 52.
constexpr double kThigh = 36;
constexpr double kShin = 36;
constexpr double kUpperArm = 26;
constexpr double kForearm = 26;
constexpr double kTorso = 46;
constexpr double kHeadRadius = 12;
constexpr double kMaxStretch = 1.35;  // how far a striking limb may stretch to reach its mark
constexpr Rgb kOutline = kBlack;

Vec Add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec Mul(Vec a, double k) { return {a.x * k, a.y * k}; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec Lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Rounds to the nearest pixel, so positions stay in floating point until the moment of drawing.
Point ToPoint(Vec v) { return {static_cast<int32_t>(std::lround(v.x)), static_cast<int32_t>(std::lround(v.y))}; }

// Middle is the elbow or knee, end the hand or ankle.
struct Joint {
    Vec middle;
    Vec end;
};

// Two-bone inverse kinematics. bend +1 puts the middle joint on the
// clockwise side of root->target (elbows down), -1 the other (knees forward).
Joint Solve(Vec root, Vec target, double a, double b, double bend, bool mayStretch) {
    Vec d = Sub(target, root);
    double dist = Length(d);
    if (dist < 1e-6) {
        d = {0, 1};
        dist = 1e-6;
    }
    const Vec dir = Mul(d, 1.0 / dist);
    // Both bones grow by the same factor, so the joint keeps its place along the limb. Two bones
    // of 26 with a target 60 away become 30 each and reach it; with a target 80 away the factor
    // stops at 1.35 and the limb ends at 70.2.
    if (mayStretch && dist > a + b) {
        const double k = std::min(dist / (a + b), kMaxStretch);
        a *= k;
        b *= k;
    }
    // A target at or beyond full reach gives a straight limb pointing at it, which may end short
    // of it.
    if (dist >= a + b) {
        return {Add(root, Mul(dir, a)), Add(root, Mul(dir, a + b))};
    }
    // Two bones cannot fold closer than the difference of their lengths. The small extra also
    // keeps the next division away from zero when the bones are equal.
    dist = std::max(dist, std::fabs(a - b) + 1e-3);
    // Law of cosines: along is how far down the root to target line the middle joint lies, and h
    // how far it stands off that line. Bones of 26 and a distance of 40 give 20 and about 16.6.
    const double along = (a * a - b * b + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(0.0, a * a - along * along));
    // With y growing downwards this is dir turned clockwise on screen: a limb pointing right gets
    // a perp pointing down, so bend +1 lets the elbow hang.
    const Vec perp = {-dir.y, dir.x};
    return {Add(Add(root, Mul(dir, along)), Mul(perp, h * bend)), Add(root, Mul(dir, dist))};
}

// Paints one figure once. It keeps references to the canvas, frame, look and pose, so all four
// must outlive it.
class FigurePainter {
public:
    FigurePainter(Canvas& canvas, const CellFrame& frame, const FighterLook& look, int32_t stance, const Pose& pose)
        : c_(canvas), f_(frame), look_(look), stance_(stance), pose_(pose), h_(look.height), k_(look.bulk) {}

    void Paint();

private:
    // Pose units to canvas pixels: x is counted from the reference point and y from the ground
    // row. At height 1.08 a pose y of -100 lands 108 pixels above the ground.
    Vec Place(Vec p) const { return {f_.pointX + p.x * h_, f_.groundRow + p.y * h_}; }
    // Thickness follows bulk fully but height only by half, so tall fighters do not look heavy.
    // Bulk 1.25 and height 1.04 turn 24 into 30.6; nothing gets thinner than 2.
    double W(double w) const { return std::max(2.0, w * k_ * (0.5 + 0.5 * h_)); }
    // The black capsule goes first and is 4 wider, which leaves a rim of 2 pixels on either side
    // of the fill.
    void Bone(Vec a, Vec b, double w0, double w1, Rgb fill) {
        const int32_t o0 = static_cast<int32_t>(std::lround(w0)) + 4;
        const int32_t o1 = static_cast<int32_t>(std::lround(w1)) + 4;
        c_.Capsule(ToPoint(a), ToPoint(b), o0, o1, kOutline);
        c_.Capsule(ToPoint(a), ToPoint(b), static_cast<int32_t>(std::lround(w0)), static_cast<int32_t>(std::lround(w1)),
                   fill);
    }
    void Disc(Vec p, double r, Rgb fill) {
        const Point q = ToPoint(p);
        const int32_t ri = static_cast<int32_t>(std::lround(r));
        c_.FillCircle(q.x, q.y, ri + 2, kOutline);
        c_.FillCircle(q.x, q.y, ri, fill);
    }
    // Adds no rim of its own; where one is wanted, the caller first paints a slightly larger shape
    // in the outline colour.
    void Polygon(const std::vector<Vec>& points, Rgb fill) {
        std::vector<Point> p;
        for (const Vec& v : points) p.push_back(ToPoint(v));
        c_.FillPolygon(p, fill);
    }

    void Skeleton();
    void Arm(bool front);
    void Leg(bool front);
    void Torso();
    void Head();
    void StrikeStreak();
    void Marks();
    void Star(Vec centre, double radius, Rgb fill, Rgb rim);

    Canvas& c_;
    const CellFrame& f_;
    const FighterLook& look_;
    int32_t stance_;
    const Pose& pose_;
    double h_;
    double k_;

    // From here down the fields are filled by Skeleton, in canvas pixels apart from the direction
    // up_.
    Vec hip_{};
    Vec neck_{};
    Vec up_{};  // torso direction, hip to neck
    Vec headCentre_{};
    // Index 0 is the front limb and 1 the back one, here and in the two arrays below.
    Joint arms_[2]{};
    Joint legs_[2]{};
    Vec shoulders_[2]{};
};

// Lean is in radians: 0 stands upright and a positive value tips the torso towards +x, the way the
// figure faces.
void FigurePainter::Skeleton() {
    hip_ = Place(pose_.hip);
    up_ = {std::sin(pose_.lean), -std::cos(pose_.lean)};
    neck_ = Add(hip_, Mul(up_, kTorso * h_));
    // The head follows only part of the torso's lean, so it stays more upright than the body.
    const double headLean = pose_.lean * 0.8;
    headCentre_ = Add(neck_, Mul(Vec{std::sin(headLean), -std::cos(headLean)}, (kHeadRadius + 3) * h_));
    // The shoulders sit 5 units below the neck. Their sideways offset is along the canvas x axis
    // and does not turn with the lean.
    shoulders_[0] = Add(Add(hip_, Mul(up_, (kTorso - 5) * h_)), Vec{3 * h_, 0});
    shoulders_[1] = Add(Add(hip_, Mul(up_, (kTorso - 5) * h_)), Vec{-3 * h_, 0});

    const Vec targets[2] = {pose_.frontHand, pose_.backHand};
    for (int i = 0; i < 2; ++i) {
        const Limb limb = i == 0 ? Limb::kFrontArm : Limb::kBackArm;
        const bool striking = pose_.strike && pose_.strikeLimb == limb;
        Vec t = Place(targets[i]);
        // A striking hand ignores its pose target and goes to the strike mark. reachFar is in
        // plain pixels, not scaled by height, so the mark is equally far out for short and tall
        // fighters; the strike's y is scaled.
        if (striking) t = {static_cast<double>(f_.pointX + pose_.reachFar), Place({0, pose_.strikeY}).y};
        arms_[i] = Solve(shoulders_[i], t, kUpperArm * h_, kForearm * h_, 1.0, striking);
    }
    const Vec feet[2] = {pose_.frontFoot, pose_.backFoot};
    for (int i = 0; i < 2; ++i) {
        const Limb limb = i == 0 ? Limb::kFrontLeg : Limb::kBackLeg;
        const bool striking = pose_.strike && pose_.strikeLimb == limb;
        const Vec root = Add(hip_, Vec{(i == 0 ? 3 : -3) * h_, 0});
        Vec t = Place(feet[i]);
        // A planted foot stands with its sole, not its ankle, on the floor.
        if (feet[i].y > -2) t.y -= W(8) / 2 + 2;
        // Has to follow the lift for planted feet, so that a low kick still aims at its exact
        // mark.
        if (striking) t = {static_cast<double>(f_.pointX + pose_.reachFar), Place({0, pose_.strikeY}).y};
        // The opposite bend to the arms: for a leg pointing down, -1 puts the knee forward.
        legs_[i] = Solve(root, t, kThigh * h_, kShin * h_, -1.0, striking);
    }
}

// The back arm uses the same colours one step darker, which separates it from the front one.
// Sleeves cover only the upper arm; the forearm stays bare.
void FigurePainter::Arm(bool front) {
    const int i = front ? 0 : 1;
    const auto shade = [front](Rgb c) { return front ? c : Darker(c); };
    const Rgb sleeve = look_.sleeves ? look_.top : look_.skin;
    Bone(shoulders_[i], arms_[i].middle, W(11), W(9), shade(sleeve));
    Bone(arms_[i].middle, arms_[i].end, W(9), W(8), shade(look_.skin));
    // Open hands are smaller and bare, while closed fists are drawn as gloves in the stance's
    // accent.
    if (pose_.openHands) {
        Disc(arms_[i].end, W(5), shade(look_.skin));
    } else {
        Disc(arms_[i].end, W(6.5), shade(look_.accent[stance_ & 1]));
    }
}

void FigurePainter::Leg(bool front) {
    const int i = front ? 0 : 1;
    const auto shade = [front](Rgb c) { return front ? c : Darker(c); };
    // Must be the same hip offset that Skeleton used as the root, or the thigh would not meet the
    // knee solved from it.
    const Vec root = Add(hip_, Vec{(front ? 3 : -3) * h_, 0});
    Bone(root, legs_[i].middle, W(16), W(12), shade(look_.pants));
    Bone(legs_[i].middle, legs_[i].end, W(12), W(9), shade(look_.pants));
    // A planted foot points forward; a raised one follows the shin.
    Vec dir = {1, 0};
    // An ankle more than 14 units above the ground counts as raised. Mixing in 0.4 of forward
    // keeps the toes ahead of the shin: a shin hanging straight down gives {0.4, 0.6}, one kicked
    // straight forward gives {1, 0}.
    if (legs_[i].end.y < f_.groundRow - 14 * h_) {
        const Vec shin = Sub(legs_[i].end, legs_[i].middle);
        const double len = Length(shin);
        if (len > 1e-6) dir = {shin.x / len * 0.6 + 0.4, shin.y / len * 0.6};
    }
    Bone(legs_[i].end, Add(legs_[i].end, Mul(dir, 11 * h_)), W(8), W(7), shade(look_.shoes));
}

void FigurePainter::Torso() {
    // The coat tail goes first so that the torso covers its upper edge; Paint calls this step
    // between the legs, so the tail hides the back leg but not the front one.
    if (look_.coat) {
        // For an upright torso side points forward, so negative multiples lie at the back.
        const Vec side = {-up_.y, up_.x};
        Polygon({Add(hip_, Mul(side, -W(12))), Add(Add(hip_, Vec{-14 * h_, 44 * h_}), Mul(side, -4)),
                 Add(hip_, Vec{-25 * h_, 40 * h_}), Add(hip_, Mul(up_, 20 * h_))},
                kOutline);
        Polygon({Add(hip_, Mul(side, -W(10))), Add(hip_, Vec{-15 * h_, 41 * h_}), Add(hip_, Vec{-22 * h_, 37 * h_}),
                 Add(hip_, Mul(up_, 18 * h_))},
                Darker(look_.top));
    }
    Bone(hip_, Add(hip_, Mul(up_, (kTorso - 4) * h_)), W(24), W(30), look_.top);
    if (look_.feature == HeadFeature::kCatEars) {
        // Three spots climb the torso at 12, 23 and 34 units, alternating 5 units forward and
        // back.
        for (int s = 0; s < 3; ++s) {
            const Vec p = Add(hip_, Add(Mul(up_, (12 + 11 * s) * h_), Vec{(s % 2 ? -5.0 : 5.0) * h_, 0}));
            c_.FillCircle(ToPoint(p).x, ToPoint(p).y, static_cast<int32_t>(3 * h_), kBrown);
        }
    }
    const Vec side = {-up_.y, up_.x};
    // The low stance wears a sash across the chest in its accent, so every
    // one of its cells tells the stance at a glance.
    if (stance_ == 1 && &look_ != &MannequinLook()) {
        // The sash runs from the back of the chest down to the front of the waist, and the belt
        // below is painted over its lower end.
        const Vec shoulder = Add(hip_, Add(Mul(up_, (kTorso - 8) * h_), Mul(side, -W(10))));
        const Vec waist = Add(hip_, Add(Mul(up_, 8 * h_), Mul(side, W(10))));
        Bone(shoulder, waist, 5, 5, look_.accent[1]);
    }
    // Belt in the stance's accent.
    const Vec belt = Add(hip_, Mul(up_, 4 * h_));
    Bone(Add(belt, Mul(side, W(11))), Add(belt, Mul(side, -W(11))), 6, 6, look_.accent[stance_ & 1]);
}

// Works in layers: the neck, then what lies behind the head, then the head disc and eye, and last
// what lies over the face. That is why the feature is switched on twice.
void FigurePainter::Head() {
    const double r = kHeadRadius * h_;
    const Vec hc = headCentre_;
    // Reaches only halfway to the head's centre; the head disc painted later hides the upper end.
    Bone(neck_, Lerp(neck_, hc, 0.5), W(9), W(9), look_.skin);
    const Rgb hair = look_.hair;
    switch (look_.feature) {
        case HeadFeature::kHood:
            Disc(Add(hc, Vec{-3 * h_, -1 * h_}), r + 4 * h_, look_.top);
            Polygon({Add(hc, Vec{-r - 2, -6}), Add(hc, Vec{-r - 14 * h_, 6 * h_}), Add(hc, Vec{-r, 8})}, look_.top);
            break;
        case HeadFeature::kLongHair:
            Polygon({Add(hc, Vec{-r, -r * 0.6}), Add(hc, Vec{-r - 10 * h_, r * 2.4}), Add(hc, Vec{-r * 0.2, r * 1.8}),
                     Add(hc, Vec{r * 0.3, -r})},
                    kOutline);
            Polygon({Add(hc, Vec{-r + 2, -r * 0.6}), Add(hc, Vec{-r - 8 * h_, r * 2.2}),
                     Add(hc, Vec{-r * 0.2 + 1, r * 1.6}), Add(hc, Vec{r * 0.3, -r + 2})},
                    hair);
            break;
        default: break;
    }
    Disc(hc, r, look_.skin);
    // Eye and brow, on the side facing the opponent.
    const Vec eye = Add(hc, Vec{r * 0.45, -r * 0.15});
    if (pose_.eyesClosed) {
        c_.Line(ToPoint(Add(eye, Vec{-3, 0})), ToPoint(Add(eye, Vec{3, 0})), 2, kOutline);
    } else {
        c_.FillCircle(ToPoint(eye).x, ToPoint(eye).y, 2, kOutline);
    }
    switch (look_.feature) {
        case HeadFeature::kSpikyHair:
            for (int s = 0; s < 4; ++s) {
                // Negative angles point up because y grows downwards. The four spikes start at
                // -2.6, up and back, and end at -1.25, just ahead of straight up; each tip is
                // turned 0.25 further back, so the hair sweeps backwards.
                const double a = -2.6 + s * 0.45;
                const Vec base = Add(hc, Vec{std::cos(a) * r * 0.8, std::sin(a) * r * 0.8});
                const Vec tip = Add(hc, Vec{std::cos(a - 0.25) * r * 1.8, std::sin(a - 0.25) * r * 1.8});
                Bone(base, tip, W(8), 2, hair);
            }
            // Painted after the spikes so that the band crosses their roots.
            Bone(Add(hc, Vec{-r, -r * 0.35}), Add(hc, Vec{r * 0.9, -r * 0.45}), 4, 4, look_.accent[stance_ & 1]);
            break;
        case HeadFeature::kHorns:
            for (int s = 0; s < 2; ++s) {
                const Vec base = Add(hc, Vec{(s ? -0.5 : 0.3) * r, -0.8 * r});
                Bone(base, Add(base, Vec{4 * h_, -9 * h_}), 7, 5, hair);
                Bone(Add(base, Vec{4 * h_, -9 * h_}), Add(base, Vec{12 * h_, -14 * h_}), 5, 2, hair);
            }
            break;
        case HeadFeature::kCatEars:
            for (int s = 0; s < 2; ++s) {
                const double x = s ? -0.7 : 0.2;
                Polygon({Add(hc, Vec{x * r, -0.6 * r}), Add(hc, Vec{(x + 0.25) * r, -1.6 * r}),
                         Add(hc, Vec{(x + 0.55) * r, -0.7 * r})},
                        kOutline);
                // The coloured ear is drawn inside the black one, leaving the rim visible.
                Polygon({Add(hc, Vec{x * r + 2, -0.7 * r}), Add(hc, Vec{(x + 0.25) * r, -1.4 * r}),
                         Add(hc, Vec{(x + 0.55) * r - 2, -0.75 * r})},
                        hair);
            }
            break;
        case HeadFeature::kHood:
            Bone(Add(hc, Vec{-r * 0.9, -r * 0.8}), Add(hc, Vec{r * 0.7, -r * 0.9}), 5, 4, look_.top);
            break;
        case HeadFeature::kCrest:
            for (int s = 0; s < 3; ++s) {
                const Vec base = Add(hc, Vec{(0.3 - 0.4 * s) * r, -0.85 * r});
                // Each plume further back is longer and flatter: the first goes 10 back and 8 up,
                // the last 20 back and 4 up.
                Bone(base, Add(base, Vec{-(10 + 5 * s) * h_, -(8 - 2 * s) * h_}), 6, 2, hair);
            }
            break;
        case HeadFeature::kMask:
            Bone(Add(hc, Vec{-r * 0.6, r * 0.35}), Add(hc, Vec{r * 0.9, r * 0.35}), W(9), W(9), hair);
            break;
        case HeadFeature::kTopknot:
            Bone(Add(hc, Vec{-r * 0.95, -r * 0.2}), Add(hc, Vec{r * 0.5, -r * 0.75}), 6, 6, hair);
            Disc(Add(hc, Vec{-r * 0.2, -r * 1.15}), 4 * h_, hair);
            break;
        case HeadFeature::kLongHair:
            Bone(Add(hc, Vec{-r * 0.9, -r * 0.3}), Add(hc, Vec{r * 0.6, -r * 0.8}), 6, 5, hair);
            break;
        case HeadFeature::kComb:
            for (int s = 0; s < 3; ++s) Disc(Add(hc, Vec{(0.4 - 0.45 * s) * r, -1.05 * r}), 4 * h_, hair);
            Polygon({Add(hc, Vec{r * 0.9, r * 0.1}), Add(hc, Vec{r * 1.5, r * 0.35}), Add(hc, Vec{r * 0.8, r * 0.5})},
                    kGold);
            break;
        case HeadFeature::kBeakMask:
            for (int s = 0; s < 3; ++s) {
                const Vec base = Add(hc, Vec{-0.5 * r, (-0.6 + 0.3 * s) * r});
                Bone(base, Add(base, Vec{-12 * h_, (-4 + 4 * s) * h_}), 6, 2, kBlack);
            }
            Polygon({Add(hc, Vec{r * 0.5, -r * 0.5}), Add(hc, Vec{r * 1.7, r * 0.15}), Add(hc, Vec{r * 0.5, r * 0.45})},
                    kOutline);
            Polygon({Add(hc, Vec{r * 0.6, -r * 0.35}), Add(hc, Vec{r * 1.5, r * 0.12}), Add(hc, Vec{r * 0.6, r * 0.3})},
                    hair);
            break;
        case HeadFeature::kBald:
            // The mannequin is recognised by address, not by content. A caller has to pass the
            // reference from MannequinLook or LookOf; a copy would be given a headband, and a sash
            // in stance 1.
            if (&look_ != &MannequinLook()) {
                Bone(Add(hc, Vec{-r, -r * 0.3}), Add(hc, Vec{r * 0.9, -r * 0.4}), 4, 4, look_.accent[stance_ & 1]);
                Bone(Add(hc, Vec{-r, -r * 0.3}), Add(hc, Vec{-r - 9 * h_, r * 0.3}), 3, 2, look_.accent[stance_ & 1]);
            }
            break;
    }
}

// Sixteen corners alternate between the full radius and 0.45 of it, which makes eight points. The
// rim moves each corner 2 pixels outwards from the centre.
void FigurePainter::Star(Vec centre, double radius, Rgb fill, Rgb rim) {
    std::vector<Vec> outer;
    std::vector<Vec> inner;
    for (int i = 0; i < 16; ++i) {
        const double a = i * 3.14159265358979 / 8;
        const double rr = (i % 2 ? 0.45 : 1.0) * radius;
        outer.push_back(Add(centre, Vec{std::cos(a) * (rr + 2), std::sin(a) * (rr + 2)}));
        inner.push_back(Add(centre, Vec{std::cos(a) * rr, std::sin(a) * rr}));
    }
    Polygon(outer, rim);
    Polygon(inner, fill);
}

// A wedge from the near to the far end of the strike's reach, widening towards the far end. It is
// painted before the body, so the figure covers the part it overlaps.
void FigurePainter::StrikeStreak() {
    if (!pose_.strike) return;
    const double y = Place({0, pose_.strikeY}).y;
    const Vec from = {static_cast<double>(f_.pointX + pose_.reachNear), y};
    const Vec to = {static_cast<double>(f_.pointX + pose_.reachFar), y};
    c_.Capsule(ToPoint(from), ToPoint(to), 10, 24, kAmber);
    c_.Capsule(ToPoint(from), ToPoint(to), 6, 18, kPaleYellow);
}

// Effects painted over the finished figure. Each has its own flag, so several can show in one
// cell.
void FigurePainter::Marks() {
    if (pose_.strike)
        Star({static_cast<double>(f_.pointX + pose_.reachFar) - 4, Place({0, pose_.strikeY}).y}, 9, kWhite, kAmber);
    if (pose_.trail) {
        // The trail reads strikeLimb even when strike is off, so a pose that wants a trail has to
        // name its limb in both cases.
        const Joint& j = pose_.strikeLimb == Limb::kFrontArm   ? arms_[0]
                         : pose_.strikeLimb == Limb::kBackArm  ? arms_[1]
                         : pose_.strikeLimb == Limb::kFrontLeg ? legs_[0]
                                                               : legs_[1];
        // Each dash lies 6 pixels further back and 5 lower than the one before.
        for (int s = 1; s <= 3; ++s) {
            const Vec p = Add(j.end, Vec{-6.0 * s, 5.0 * s});
            c_.Line(ToPoint(p), ToPoint(Add(p, Vec{-8, 5})), 3, kGrey80);
        }
    }
    if (pose_.speedLinesBehind || pose_.speedLinesAhead) {
        // If both flags are set, the lines go behind.
        const double dir = pose_.speedLinesBehind ? -1 : 1;
        for (int s = 0; s < 4; ++s) {
            // The lines stand 20, 48, 76 and 104 units above the ground. Their heights scale with
            // the fighter, but their sideways distances are plain pixels.
            const double y = f_.groundRow - (20 + 28 * s) * h_;
            const double x0 = f_.pointX + dir * (44 + (s % 2) * 8);
            c_.Line(ToPoint({x0, y}), ToPoint({x0 + dir * (18 + 4 * (s % 3)), y}), 3, kGrey60);
        }
    }
    if (pose_.stars) {
        for (int s = 0; s < 3; ++s) {
            // The angles 0.4, 2.5 and 4.6 spread the stars around a flat ellipse, 18 wide and 6
            // high from its centre, floating above the head.
            const double a = s * 2.1 + 0.4;
            Star(Add(headCentre_, Vec{std::cos(a) * 18 * h_, -16 * h_ + std::sin(a) * 6 * h_}), 5, kYellow, kOrange);
        }
    }
    if (pose_.impact) Star(Place(pose_.impactAt), 13, kPaleYellow, kRed);
    if (pose_.guardFlash) {
        // A bright arc in front of the raised arms.
        const Vec centre = Place({-8, -96});
        // Seven short strokes run from -0.9 to 0.86 radians, where the cosine is positive, so the
        // arc bulges forward. Height is stretched by 1.4 to cover more of the body.
        for (int s = 0; s < 7; ++s) {
            const double a0 = -0.9 + s * 0.26;
            const double a1 = a0 + 0.2;
            const double r = 44 * h_;
            const Vec p0 = Add(centre, Vec{std::cos(a0) * r, std::sin(a0) * r * 1.4});
            const Vec p1 = Add(centre, Vec{std::cos(a1) * r, std::sin(a1) * r * 1.4});
            c_.Line(ToPoint(p0), ToPoint(p1), 6, kDeepBlue);
            c_.Line(ToPoint(p0), ToPoint(p1), 3, kCyan);
        }
    }
    if (pose_.swirl) {
        // Uses the accent of the stance not being drawn: stance 0 swirls in accent 1 and stance 1
        // in accent 0.
        const Rgb other = look_.accent[(stance_ + 1) & 1];
        for (int s = 0; s < 6; ++s) {
            // 1.047 is about a sixth of a full turn, so the six strokes are spread evenly around
            // the torso.
            const double a0 = s * 1.047;
            const Vec centre = Add(hip_, Mul(up_, 20 * h_));
            const Vec p0 = Add(centre, Vec{std::cos(a0) * 40 * h_, std::sin(a0) * 60 * h_});
            const Vec p1 = Add(centre, Vec{std::cos(a0 + 0.5) * 40 * h_, std::sin(a0 + 0.5) * 60 * h_});
            c_.Line(ToPoint(p0), ToPoint(p1), 6, kOutline);
            c_.Line(ToPoint(p0), ToPoint(p1), 3, other);
        }
    }
    if (pose_.dust) {
        for (int s = 0; s < 5; ++s) {
            const double x = f_.pointX + (-50 + 25 * s) * h_;
            // Only x is taken from the scaled position; height above the ground and radius are
            // plain pixels, varied by index so the puffs look uneven.
            c_.FillCircle(ToPoint({x, 0}).x, f_.groundRow - 4 - (s % 2) * 3, 5 + (s % 3), kGrey80);
        }
    }
}

// The order of calls is the depth order: a later part covers an earlier one, so the front arm
// passes over the head and torso. The clip stops long strikes and speed lines at the edge of the
// cell.
void FigurePainter::Paint() {
    c_.SetClip(f_.clipLeft, f_.clipTop, f_.clipRight, f_.clipBottom);
    Skeleton();
    StrikeStreak();
    Arm(false);
    Leg(false);
    Torso();
    Leg(true);
    Head();
    Arm(true);
    Marks();
    // The canvas holds a single clip rectangle, so one set by the caller beforehand is replaced
    // here and not brought back.
    c_.ClearClip();
}

}  // namespace

Pose Blend(const Pose& a, const Pose& b, double t) {
    Pose out = b;
    out.hip = Lerp(a.hip, b.hip, t);
    out.lean = a.lean + (b.lean - a.lean) * t;
    out.frontHand = Lerp(a.frontHand, b.frontHand, t);
    out.backHand = Lerp(a.backHand, b.backHand, t);
    out.frontFoot = Lerp(a.frontFoot, b.frontFoot, t);
    out.backFoot = Lerp(a.backFoot, b.backFoot, t);
    return out;
}

// The painter lives only for this statement, so the references it keeps need to be valid just for
// the length of the call.
void DrawFighter(Canvas& canvas, const CellFrame& frame, const FighterLook& look, int32_t stance, const Pose& pose) {
    FigurePainter(canvas, frame, look, stance, pose).Paint();
}

}  // namespace assets
