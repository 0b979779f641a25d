#pragma once
// The colours the art is painted with. Every one lies on the 6-level colour
// cube (0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF per channel) or is one of the
// display's fixed greys, so an 8-bit display shows it exactly; none lies
// next to the magenta key.
#include "tools/assets/canvas.h"

namespace assets {

constexpr Rgb kKey = 0xFF00FF;  // transparent

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kGrey20 = 0x333333;
constexpr Rgb kGrey30 = 0x303030;  // the rule pen's grey
constexpr Rgb kGrey40 = 0x666666;
constexpr Rgb kGrey60 = 0x999999;
constexpr Rgb kGreyA0 = 0xA0A0A0;
constexpr Rgb kGrey80 = 0xCCCCCC;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kDarkRed = 0x990000;
constexpr Rgb kMaroon = 0x660000;
constexpr Rgb kOrange = 0xFF6600;
constexpr Rgb kAmber = 0xFF9900;
constexpr Rgb kGold = 0xFFCC00;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kPaleYellow = 0xFFFF99;
constexpr Rgb kCream = 0xFFFFCC;
constexpr Rgb kLime = 0x99FF00;
constexpr Rgb kGreen = 0x00CC00;
constexpr Rgb kDarkGreen = 0x006600;
constexpr Rgb kTeal = 0x009999;
constexpr Rgb kCyan = 0x00FFFF;
constexpr Rgb kSky = 0x66CCFF;
constexpr Rgb kBlue = 0x0066FF;
constexpr Rgb kNavy = 0x000066;
constexpr Rgb kDeepBlue = 0x003399;
constexpr Rgb kPurple = 0x663399;
constexpr Rgb kViolet = 0x9933CC;
constexpr Rgb kPink = 0xFF99CC;
constexpr Rgb kBrown = 0x663300;
constexpr Rgb kTan = 0xCC9966;
constexpr Rgb kSkin = 0xFFCC99;
constexpr Rgb kSkinDark = 0xCC9966;
constexpr Rgb kSkinDeep = 0x996633;

}  // namespace assets
