// The pictures of every screen: title and menu, character select, key
// configuration, fight labels, gauges, banners and scrolls, knock-out
// cut-ins, the stage and the ending.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "fighters/roster_table.h"
#include "game/scene_types.h"
#include "media/scene_picture_files.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/colours.h"
#include "tools/assets/fighter_look.h"
#include "tools/assets/fighter_pose.h"
#include "tools/assets/generator.h"
#include "tools/assets/pose_library.h"
#include "tools/assets/text.h"

namespace assets {

namespace {

namespace files = zuvo::scene_files;

constexpr double kPi = 3.14159265358979;

// A slanted plate inside (left, top)-(right, bottom), right and bottom
// exclusive, with a border.
void Plate(Canvas& c, int32_t left, int32_t top, int32_t right, int32_t bottom, Rgb fill, Rgb border,
           int32_t slant = 8) {
    c.FillPolygon({{left + slant, top}, {right, top}, {right - slant, bottom}, {left, bottom}}, border);
    c.FillPolygon(
        {{left + slant + 2, top + 2}, {right - 3, top + 2}, {right - slant - 2, bottom - 2}, {left + 3, bottom - 2}},
        fill);
}

// A 270 x 30 label: columns 0-268 and rows 0-28 are what the screens show.
Canvas Label(const std::string& text, Rgb fill, Rgb ink, Rgb border = kBlack) {
    Canvas c(270, 30, kKey);
    Plate(c, 0, 0, 269, 29, fill, border);
    PaintTextCentred(c, 134, 14, text, 24, ink, border, 1);
    return c;
}

// The shadow plate drawn under a label.
Canvas ShadowPlate(int32_t width, int32_t height) {
    Canvas c(width, height, kKey);
    c.FillPolygon({{8, 0}, {width - 1, 0}, {width - 9, height - 1}, {0, height - 1}}, kGrey30);
    return c;
}

bool Write(const std::string& root, const std::string& path, const Canvas& c) { return WriteBmp8(root + path, c); }

// ---- Title and menu ---------------------------------------------------------

// A fighter in black at twice the sheet size, facing right.
Canvas Silhouette(int32_t characterId, Pose pose) {
    FighterLook look = LookOf(characterId);
    look.skin = look.top = look.pants = look.hair = look.shoes = kBlack;
    look.accent[0] = look.accent[1] = kBlack;
    pose.strike = false;
    Canvas figure(200, 300, kKey);
    DrawFighter(figure, {100, 100, 280, 0, 0, 200, 300}, look, 0, pose);
    Canvas big(400, 600, kKey);
    for (int32_t y = 0; y < 300; ++y) {
        for (int32_t x = 0; x < 200; ++x) {
            if (figure.At(x, y) != kKey) big.FillRect(2 * x, 2 * y, 2 * x + 2, 2 * y + 2, kBlack);
        }
    }
    return big;
}

Canvas TitlePicture() {
    Canvas c(800, 600, kNavy);
    // Night sky in bands, brightening toward a horizon glow.
    const Rgb bands[] = {kNavy, kDeepBlue, kPurple, kDarkRed, kDarkRed};
    for (int32_t i = 0; i < 5; ++i) c.FillRect(0, 60 + i * 70, 800, 130 + i * 70, bands[i]);
    c.FillCircle(450, 420, 150, kOrange);
    c.FillCircle(450, 420, 120, kAmber);
    c.FillCircle(450, 420, 90, kGold);
    c.FillRect(0, 430, 800, 600, kMaroon);
    for (int32_t i = 0; i < 12; ++i) c.FillRect(0, 440 + i * 14, 800, 442 + i * 14, kDarkRed);
    // Two fighters face off on the horizon, in silhouette.
    c.Blit(Silhouette(1, ActivePose({Limb::kFrontArm, -106, 30, 70}, 0)), 0, 0, 400, 600, -40, -150, false, kKey);
    c.Blit(Silhouette(2, BasicPose(BasicRole::kGuard, 1)), 0, 0, 400, 600, 450, -150, true, kKey);
    // The name: across the top band and down the middle strip, the only
    // places no menu, roster or label covers.
    c.FillRect(0, 0, 800, 30, kBlack);
    PaintTextCentred(c, 400, 15, "ZUVO-DARVELO", 28, kGold, kDarkRed, 1);
    c.FillRect(350, 40, 550, 300, kBlack);
    c.FrameRect(352, 42, 548, 298, 3, kGold);
    PaintTextCentred(c, 450, 100, "ZUVO", 76, kWhite, kRed, 3);
    PaintTextCentred(c, 450, 160, "-", 40, kGold, kDarkRed, 2);
    PaintTextCentred(c, 450, 225, "DARVELO", 58, kGold, kDarkRed, 2);
    PaintTextCentred(c, 450, 278, "FIGHTING", 20, kSky, kBlack, 1);
    return c;
}

// One strip per menu mode, in mode order.
Canvas MenuEntries() {
    const char* const entries[] = {"ARCADE (LEVEL 2)", "ARCADE (LEVEL 1)", "VERSUS", "PRACTICE", "KEY CONFIG"};
    const Rgb fills[] = {kRed, kOrange, kBlue, kGreen, kPurple};
    static_assert(std::size(entries) == zuvo::kMenuEntryCount && std::size(fills) == zuvo::kMenuEntryCount,
                  "one strip for each menu mode");
    Canvas c(200, 30 * zuvo::kMenuEntryCount, kKey);
    // Row 29 of each strip stays blank: the strips are squeezed to 29 rows.
    for (int32_t j = 0; j < zuvo::kMenuEntryCount; ++j) {
        Canvas row(200, 30, kKey);
        Plate(row, 0, 0, 199, 29, fills[j], kBlack);
        PaintTextCentred(row, 99, 14, entries[j], 22, kWhite, kBlack, 1);
        c.Blit(row, 0, 0, 200, 30, 0, 30 * j, false, kKey);
    }
    return c;
}

// ---- Character select -------------------------------------------------------

Canvas NameBars() {
    Canvas c(200, zuvo::kNameBarHeight * zuvo::kNameBarRows, kKey);
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        const int32_t row = zuvo::NameBarRow(id);
        const FighterLook& look = LookOf(id);
        std::string name = zuvo::FindRosterEntry(id)->className;
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        Canvas bar(200, 30, kKey);
        Plate(bar, 0, 0, 199, 29, look.top == kBlack ? kGrey20 : look.top, kBlack);
        // A stripe of the stance accents at the tail.
        bar.FillPolygon({{160, 3}, {172, 3}, {164, 26}, {152, 26}}, look.accent[0]);
        bar.FillPolygon({{176, 3}, {188, 3}, {180, 26}, {168, 26}}, look.accent[1]);
        // The name stays within columns 0-149: the selected right-hand name
        // is cut at the screen edge there.
        const TextMask mask = RenderText(name, 24);
        PaintText(bar, 76 - mask.width / 2, 14 - mask.height / 2, mask, kWhite, kBlack, 2);
        c.Blit(bar, 0, 0, 200, 30, 0, zuvo::kNameBarHeight * row, false, kKey);
    }
    return c;
}

// ---- Key configuration ------------------------------------------------------

Canvas ButtonLabels() {
    Canvas c(270, 240, kKey);
    for (int32_t i = 0; i < 8; ++i) {
        Canvas row(270, 30, kKey);
        Plate(row, 0, 0, 269, 29, kGrey80, kBlack);
        // Only columns 59-134 stay in view on every row: the screen cuts the
        // outer rows and the action picture covers the right half.
        const TextMask mask = RenderText("BUTTON " + std::to_string(i + 1), 22);
        PaintText(row, 97 - mask.width / 2, 14 - mask.height / 2, mask, kNavy);
        c.Blit(row, 0, 0, 270, 29, 0, 30 * i, false, kKey);
    }
    return c;
}

Canvas ActionLabels() {
    const char* names[3] = {"GUARD", "LA", "RA"};
    const Rgb fills[3] = {kBlue, kRed, kGreen};
    Canvas c(120, 90, kKey);
    for (int32_t k = 0; k < 3; ++k) {
        Canvas row(120, 30, kKey);
        Plate(row, 0, 0, 119, 29, fills[k], kBlack, 6);
        // Within columns 0-98: the last row's right end is off the screen.
        PaintTextCentred(row, 50, 14, names[k], 22, kWhite, kBlack, 1);
        c.Blit(row, 0, 0, 120, 29, 0, 30 * k, false, kKey);
    }
    return c;
}

Canvas Cursors() {
    Canvas c(120, 60, kKey);
    // Player 1's sprite stands left of its row and points right; player 2's
    // stands right of its row and points left.
    c.FillPolygon({{4, 8}, {36, 8}, {56, 29}, {36, 50}, {4, 50}}, kBlack);
    c.FillPolygon({{7, 11}, {35, 11}, {52, 29}, {35, 47}, {7, 47}}, kRed);
    PaintTextCentred(c, 26, 29, "1P", 22, kWhite, kBlack, 1);
    c.FillPolygon({{115, 8}, {83, 8}, {63, 29}, {83, 50}, {115, 50}}, kBlack);
    c.FillPolygon({{112, 11}, {84, 11}, {67, 29}, {84, 47}, {112, 47}}, kBlue);
    PaintTextCentred(c, 93, 29, "2P", 22, kWhite, kBlack, 1);
    return c;
}

Canvas JoypadBadge(const std::string& text, Rgb fill) {
    // Drawn at three quarters of its size, so the letters are large.
    Canvas c(360, 40, kKey);
    Plate(c, 0, 0, 359, 39, fill, kBlack, 10);
    PaintTextCentred(c, 179, 19, text, 34, kWhite, kBlack, 2);
    return c;
}

// ---- Fight screen -----------------------------------------------------------

Canvas Stage() {
    Canvas c(1400, 400, kSky);
    // Sky bands and distant hills.
    c.FillRect(0, 0, 1400, 60, kBlue);
    c.FillRect(0, 60, 1400, 130, 0x3399FF);
    for (int32_t i = 0; i < 14; ++i) {
        const int32_t cx = 50 + i * 100 + (i % 3) * 17;
        c.FillEllipse(cx, 260, 90 + (i % 4) * 15, 70 + (i % 3) * 20, i % 2 ? kGreen : kDarkGreen);
    }
    // A temple wall behind the ring.
    c.FillRect(0, 200, 1400, 290, kTan);
    for (int32_t x = 0; x < 1400; x += 100) {
        c.FillRect(x, 196, x + 14, 290, kBrown);
        c.FillRect(x + 40, 222, x + 74, 262, kMaroon);
    }
    c.FillRect(0, 186, 1400, 200, kDarkRed);
    c.FillRect(0, 282, 1400, 292, kBrown);
    // The floor: boards from row 292 down; fighters stand at row 325.
    c.FillRect(0, 292, 1400, 400, kTan);
    for (int32_t y = 300; y < 400; y += 12 + (y - 300) / 10) c.FillRect(0, y, 1400, y + 2, kSkinDeep);
    for (int32_t x = -700; x < 2100; x += 70) {
        // Seams converging toward the middle of the ring.
        const int32_t top = 700 + (x - 700) / 3;
        c.Line({top, 292}, {x, 399}, 2, kSkinDeep);
    }
    // Ring-out edges: stepping past x 40 or 1360 is a ring-out.
    for (int32_t edge : {40, 1360}) {
        c.FillRect(edge - 3, 292, edge + 3, 400, kRed);
        c.FillRect(edge - 10, 230, edge + 10, 296, kDarkRed);
        c.FillCircle(edge, 226, 12, kGold);
    }
    c.FillRect(0, 292, 37, 400, kBrown);
    c.FillRect(1363, 292, 1400, 400, kBrown);
    // Start marks under the fighters' set-up positions.
    for (int32_t mark : {500, 900}) {
        c.FillEllipse(mark, 327, 34, 7, kWhite);
        c.FillEllipse(mark, 327, 28, 4, kTan);
    }
    c.FillRect(697, 300, 703, 360, kWhite);  // the centre line
    return c;
}

// A slanted gauge frame: a rounded band around the gauge line, left open
// (magenta) so the line drawn underneath shows, with its label.
void GaugeFrame(Canvas& c, Point start, Point end, const std::string& label, Point labelAt, Rgb accent) {
    c.Line(start, end, 27, kBlack);
    c.Line(start, end, 21, accent);
    c.Line(start, end, 15, kBlack);
    c.Line(start, end, 11, kKey);
    const TextMask mask = RenderText(label, 20);
    c.FillRect(labelAt.x - 3, labelAt.y - 3, labelAt.x + mask.width + 3, labelAt.y + mask.height + 3, kBlack);
    PaintText(c, labelAt.x, labelAt.y, mask, kWhite);
}

Canvas LifeFrames() {
    Canvas c(600, 90, kKey);
    GaugeFrame(c, {28, 62}, {273, 21}, "HP", {6, 72}, kGold);
    GaugeFrame(c, {572, 62}, {327, 21}, "HP", {574, 72}, kGold);
    return c;
}

Canvas StaminaFrames() {
    Canvas c(300, 100, kKey);
    GaugeFrame(c, {25, 25}, {121, 85}, "ST", {2, 44}, kSky);
    GaugeFrame(c, {275, 25}, {179, 85}, "ST", {278, 44}, kSky);
    return c;
}

Canvas IntroBanners() {
    const char* words[3] = {"GET READY", "FOR BATTLE", "FIGHT!"};
    const Rgb fills[3] = {kDeepBlue, kDeepBlue, kRed};
    Canvas c(400, 180, kKey);
    for (int32_t i = 0; i < 3; ++i) {
        Canvas row(400, 60, kKey);
        Plate(row, 0, 2, 399, 57, fills[i], kBlack, 20);
        PaintTextCentred(row, 199, 29, words[i], 44, i == 2 ? kYellow : kWhite, kBlack, 2);
        c.Blit(row, 0, 0, 400, 59, 0, 60 * i, false, kKey);
    }
    return c;
}

Canvas HitBanners() {
    Canvas c(300, 480, kKey);
    // Columns 100-198: the counter-hit banner; 200-298: the hit banner.
    c.FillRect(104, 0, 195, 479, kBlack);
    c.FillRect(108, 4, 191, 475, kRed);
    PaintTextVertical(c, 149, 22, "COUNTER", 58, 6, kYellow, kBlack, 2);
    c.FillRect(204, 0, 295, 479, kBlack);
    c.FillRect(208, 4, 291, 475, kOrange);
    PaintTextVertical(c, 249, 70, "HIT", 110, 20, kWhite, kBlack, 3);
    return c;
}

// One tile of a scroll column: three copies stack 320 apart, so the paper
// runs edge to edge and the words repeat down the screen.
Canvas Scroll(const std::vector<std::string>& lines, Rgb paper, Rgb ink) {
    Canvas c(360, 320, kKey);
    c.FillRect(30, 0, 330, 319, kBlack);
    c.FillRect(34, 0, 326, 319, paper);
    c.FillRect(44, 0, 48, 319, ink);
    c.FillRect(312, 0, 316, 319, ink);
    const int32_t step = 300 / static_cast<int32_t>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        PaintTextCentred(c, 180, 10 + step / 2 + step * static_cast<int32_t>(i), lines[i], 110, ink, kBlack, 2, 0);
    }
    return c;
}

// ---- Knock-out cut-ins ------------------------------------------------------

void CutIn(Canvas& c, int32_t picture) {
    const int32_t left = 300 * (picture % 4 % 2);
    const int32_t top = 300 * (picture % 4 / 2);
    const Rgb schemes[8][2] = {{kRed, kGold},    {kNavy, kSky},     {kBlack, kOrange}, {kDarkGreen, kLime},
                               {kPurple, kPink}, {kMaroon, kAmber}, {kTeal, kCream},   {kDeepBlue, kYellow}};
    const Rgb* scheme = schemes[picture % 8];
    c.SetClip(left, top, left + 299, top + 249);
    c.FillRect(left, top, left + 299, top + 249, scheme[0]);

    // The loser's face, struck from the left or the right, high or low.
    const bool fromLeft = picture % 2 == 0;
    const int32_t hx = left + (fromLeft ? 180 : 120);
    const int32_t hy = top + 110 + (picture / 2 % 3) * 12;
    const int32_t hr = 64;
    const double angle = (fromLeft ? 0.0 : kPi) + ((picture * 7) % 5 - 2) * 0.2;
    const Point contact = {hx - static_cast<int32_t>(std::cos(angle) * hr),
                           hy - static_cast<int32_t>(std::sin(angle) * hr * 0.8)};
    // Rays from the point of the blow.
    const int32_t rays = 10 + (picture % 3) * 4;
    for (int32_t r = 0; r < rays; ++r) {
        const double a0 = 2 * kPi * r / rays + picture * 0.2;
        const double a1 = a0 + kPi / rays;
        c.FillPolygon({contact,
                       {contact.x + static_cast<int32_t>(std::cos(a0) * 420),
                        contact.y + static_cast<int32_t>(std::sin(a0) * 420)},
                       {contact.x + static_cast<int32_t>(std::cos(a1) * 420),
                        contact.y + static_cast<int32_t>(std::sin(a1) * 420)}},
                      scheme[1]);
    }
    const FighterLook& loser = LookOf(1 + (picture * 3 + 1) % zuvo::kCharacterCount);
    c.FillCircle(hx, hy + hr - 6, 40, kBlack);  // neck
    c.FillCircle(hx, hy + hr - 6, 35, loser.skin);
    c.FillCircle(hx, hy, hr + 4, kBlack);
    c.FillCircle(hx, hy, hr, loser.skin);
    c.FillEllipse(hx, hy - hr + 14, hr - 6, 20, loser.hair == loser.skin ? kBrown : loser.hair);
    // Knocked-out eyes: two crosses, and the mouth wide open.
    const int32_t eyeDir = fromLeft ? 1 : -1;
    for (int32_t e = 0; e < 2; ++e) {
        const int32_t ex = hx + eyeDir * (6 + e * 26) - eyeDir * 10;
        const int32_t ey = hy - 6;
        c.Line({ex - 8, ey - 8}, {ex + 8, ey + 8}, 5, kBlack);
        c.Line({ex - 8, ey + 8}, {ex + 8, ey - 8}, 5, kBlack);
    }
    c.FillEllipse(hx + eyeDir * 4, hy + 32, 16, 12, kBlack);
    c.FillEllipse(hx + eyeDir * 4, hy + 34, 10, 6, kRed);

    // The blow: a fist, a foot, a knee or an elbow driving into the face.
    const int32_t kind = picture / 4;
    const FighterLook& winner = LookOf(1 + picture % zuvo::kCharacterCount);
    const Point from = {contact.x - static_cast<int32_t>(std::cos(angle) * 260),
                        contact.y - static_cast<int32_t>(std::sin(angle) * 260)};
    const Point tip = {contact.x - static_cast<int32_t>(std::cos(angle) * 30),
                       contact.y - static_cast<int32_t>(std::sin(angle) * 30)};
    std::vector<Point> star;
    std::vector<Point> inner;
    for (int32_t i = 0; i < 16; ++i) {
        const double a = i * kPi / 8 + picture;
        const double r = i % 2 ? 18 : 46 + (i * 13 + picture * 7) % 14;
        star.push_back({contact.x + static_cast<int32_t>(std::cos(a) * (r + 5)),
                        contact.y + static_cast<int32_t>(std::sin(a) * (r + 5))});
        inner.push_back(
            {contact.x + static_cast<int32_t>(std::cos(a) * r), contact.y + static_cast<int32_t>(std::sin(a) * r)});
    }
    c.FillPolygon(star, kBlack);
    c.FillPolygon(inner, kWhite);
    const Rgb sleeve = kind == 1 || kind == 2 ? winner.pants : (winner.sleeves ? winner.top : winner.skin);
    const Rgb limb = sleeve == kBlack ? kGrey40 : sleeve;
    c.Line(from, tip, 70, kBlack);
    c.Line(from, tip, 60, limb);
    if (kind == 0) {
        c.FillCircle(tip.x, tip.y, 44, kBlack);
        c.FillCircle(tip.x, tip.y, 38, winner.accent[picture / 2 % 2]);
        for (int32_t k = -1; k <= 1; ++k) {
            c.Line({tip.x - 8 * eyeDir, tip.y + k * 16}, {tip.x + 12 * eyeDir, tip.y + k * 16}, 4, kBlack);
        }
    } else if (kind == 1) {
        const Point toe = {tip.x + static_cast<int32_t>(std::cos(angle) * 24),
                           tip.y + static_cast<int32_t>(std::sin(angle) * 24) - 20};
        c.Line(tip, toe, 60, kBlack);
        c.Line(tip, toe, 52, winner.shoes == kBlack ? kGrey40 : winner.shoes);
    } else if (kind == 2) {
        c.FillCircle(tip.x, tip.y, 48, kBlack);
        c.FillCircle(tip.x, tip.y, 42, limb);
        c.Line({tip.x, tip.y}, {tip.x - eyeDir * 10, tip.y + 120}, 56, kBlack);
        c.Line({tip.x, tip.y}, {tip.x - eyeDir * 10, tip.y + 120}, 46, limb);
    } else {
        c.FillCircle(tip.x, tip.y, 34, kBlack);
        c.FillCircle(tip.x, tip.y, 28, winner.skin);
        c.Line({tip.x, tip.y}, {tip.x - eyeDir * 20, tip.y - 110}, 50, kBlack);
        c.Line({tip.x, tip.y}, {tip.x - eyeDir * 20, tip.y - 110}, 40, winner.skin);
    }
    // Speed lines behind the blow.
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t off = -36 + i * 24;
        const Point a = {from.x + static_cast<int32_t>(-std::sin(angle) * off),
                         from.y + static_cast<int32_t>(std::cos(angle) * off)};
        const Point b = {a.x + static_cast<int32_t>(std::cos(angle) * 120),
                         a.y + static_cast<int32_t>(std::sin(angle) * 120)};
        c.Line(a, b, 3, kWhite);
    }
    c.ClearClip();
    // Rows 249 and below sit under the name bars: plain background.
    c.FillRect(left, top + 249, left + 300, top + 300, scheme[0]);
}

Canvas CutInSheet(int32_t first) {
    Canvas c(600, 600, kBlack);
    for (int32_t i = 0; i < 4; ++i) CutIn(c, first + i);
    return c;
}

}  // namespace

bool GenerateScenePictures(const std::string& runDir) {
    const std::string root = runDir + "/zuvo_gazou/";
    bool ok = true;
    auto put = [&](const std::string& path, const Canvas& c) { ok = Write(root, path, c) && ok; };

    // Title and menu.
    const Canvas title = TitlePicture();
    put(files::kTitlePicture, title);
    put(files::kMenuEntries, MenuEntries());
    Canvas menuShadow(200, 30, kKey);
    menuShadow.FillPolygon({{8, 0}, {199, 0}, {191, 29}, {0, 29}}, kGrey30);
    put(files::kMenuEntryShadow, menuShadow);
    put(files::kEndLabel, Label("ESC : EXIT", kDarkRed, kWhite));
    put(files::kTitleLabelShadow, ShadowPlate(270, 30));

    // Character select.
    put(files::kNameBars, NameBars());
    put(files::kNameShadow, menuShadow);
    put(files::kSelectReturnLabel, Label("ESC : TITLE", kDeepBlue, kWhite));
    put(files::kSelectLabelShadow, ShadowPlate(270, 30));

    // Key configuration.
    put(files::kKeyHelp, Label("PRESS A BUTTON", kGrey80, kBlack));
    put(files::kKeyButtonLabels, ButtonLabels());
    put(files::kKeyCursors, Cursors());
    put(files::kKeyActions, ActionLabels());
    put(files::kKeyDecideCaption, Label("DECIDE", kGreen, kWhite));
    put(files::kKeyJoypadCaption, Label("JOYPAD CONFIG", kNavy, kGold));
    put(files::kKeyReturnCaption, Label("ESC : CANCEL", kDeepBlue, kWhite));
    put(files::kKeySpareShadow, ShadowPlate(270, 30));
    put(files::kKeyLeftJoystickLabel, JoypadBadge("1P JOYPAD", kRed));
    put(files::kKeyRightJoystickLabel, JoypadBadge("2P JOYPAD", kBlue));
    put(files::kKeyShadow, ShadowPlate(270, 30));

    // Fight and practice.
    put(files::kBoutReturnLabel, Label("ESC : TITLE", kDeepBlue, kWhite));
    put(files::kPracticeLabel, Label("PRACTICE", kGreen, kWhite));
    put(files::kBoutLabelShadow, ShadowPlate(270, 30));
    put(files::kStage, Stage());
    put(files::kLifeFrames, LifeFrames());
    put(files::kStaminaFrames, StaminaFrames());
    for (int32_t i = 0; i < files::kCutInSheets; ++i) put(files::kCutIns[i], CutInSheet(4 * i));
    put(files::kIntroBanners, IntroBanners());
    put(files::kHitBanners, HitBanners());
    put(files::kRingOutScroll, Scroll({"RING", "OUT"}, kCream, kRed));
    put(files::kMessage2, Scroll({"READY"}, kCream, kBlue));
    put(files::kMessage3, Scroll({"DRAW"}, kCream, kGrey40));
    put(files::kKnockOutScroll, Scroll({"K.O.", "WIN"}, kPaleYellow, kDarkRed));
    put(files::kLossScroll, Scroll({"LOSE"}, kGrey80, kNavy));

    // Ending and game over.
    Canvas over1(200, 40, kKey);
    Plate(over1, 0, 0, 199, 39, kGold, kBlack, 10);
    PaintTextCentred(over1, 99, 19, "CONGRATULATIONS", 28, kDarkRed, kBlack, 0);
    put(files::kEnding, over1);
    Canvas over2(200, 40, kKey);
    Plate(over2, 0, 0, 199, 39, kBlack, kRed, 10);
    PaintTextCentred(over2, 99, 19, "GAME OVER", 32, kRed, kBlack, 0);
    put(files::kGameOver, over2);
    return ok;
}

}  // namespace assets
