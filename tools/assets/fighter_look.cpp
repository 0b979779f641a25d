#include "tools/assets/fighter_look.h"

#include <iterator>

#include "fighters/roster_table.h"
#include "tools/assets/colours.h"

namespace assets {

namespace {

// Ordered by CharacterId. Each one differs from the others in build, head
// and colours, so a player tells them apart at a glance.
const FighterLook kLooks[] = {
    // 1: a balanced fighter in a white training suit with a red belt.
    {1.00, 1.00, kSkin, kWhite, kWhite, kBrown, {kRed, kBlue}, kBrown, HeadFeature::kSpikyHair, true, false},
    // 2: heavy, horned, dark red.
    {1.04, 1.25, kSkinDark, kDarkRed, kBrown, kCream, {kGold, kCyan}, kBlack, HeadFeature::kHorns, false, false},
    // 3: lean, spotted yellow with cat ears.
    {0.97, 0.90, kSkin, kGold, kBrown, kGold, {kBlack, kGreen}, kBrown, HeadFeature::kCatEars, false, false},
    // 4: hooded, green and purple.
    {1.02, 1.00, kSkinDark, kPurple, kDarkGreen, kGreen, {kLime, kOrange}, kBlack, HeadFeature::kHood, true, false},
    // 5: light and quick, blue with a crest.
    {0.94, 0.85, kSkin, kSky, kNavy, kOrange, {kYellow, kRed}, kWhite, HeadFeature::kCrest, false, false},
    // 6: masked, dark teal.
    {1.00, 1.05, kSkinDeep, kTeal, kGrey20, kLime, {kViolet, kYellow}, kGrey40, HeadFeature::kMask, true, false},
    // 7: big and wild, orange with long hair.
    {1.06,
     1.30,
     kSkinDark,
     kOrange,
     kGrey40,
     kMaroon,
     {kDeepBlue, kLime},
     kBrown,
     HeadFeature::kLongHair,
     false,
     false},
    // 8: tall, long blue coat, topknot.
    {1.08, 0.90, kSkin, kDeepBlue, kGrey80, kBlack, {kGold, kRed}, kBlack, HeadFeature::kTopknot, true, true},
    // 9: stocky and bald in brown.
    {0.96, 1.20, kSkinDeep, kBrown, kTan, kSkinDeep, {kRed, kSky}, kBlack, HeadFeature::kBald, false, false},
    // 10: wiry, red comb, white and red.
    {0.98, 0.85, kSkin, kRed, kWhite, kRed, {kGold, kNavy}, kDarkRed, HeadFeature::kComb, false, false},
    // 11: all black with a beaked mask and a coat.
    {1.03, 0.95, kSkinDark, kBlack, kGrey20, kGrey60, {kRed, kCyan}, kGrey40, HeadFeature::kBeakMask, true, true},
};
static_assert(std::size(kLooks) == zuvo::kCharacterCount, "a look for each character");

const FighterLook kMannequin = {
    1.00, 1.00, kGrey80, kGrey60, kGrey40, kGrey40, {kWhite, kWhite}, kGrey20, HeadFeature::kBald, false, false};

uint32_t Step(uint32_t channel, int32_t delta) {
    const int32_t v = static_cast<int32_t>(channel) + delta;
    return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

Rgb Shift(Rgb c, int32_t delta) {
    // The fixed greys are off the cube; move them onto it first.
    auto snap = [](uint32_t v) { return (v + 25) / 51 * 51; };
    const uint32_t r = snap((c >> 16) & 0xFF);
    const uint32_t g = snap((c >> 8) & 0xFF);
    const uint32_t b = snap(c & 0xFF);
    Rgb out = Step(r, delta) << 16 | Step(g, delta) << 8 | Step(b, delta);
    // Keep clear of the key: a near-magenta could be folded onto it.
    if (((out >> 16) & 0xFF) >= 0xCC && (out & 0xFF) >= 0xCC && ((out >> 8) & 0xFF) <= 0x33) out = 0x993399;
    return out;
}

}  // namespace

const FighterLook& LookOf(int32_t characterId) {
    if (characterId < 1 || characterId > zuvo::kCharacterCount) return kMannequin;
    return kLooks[characterId - 1];
}

const FighterLook& MannequinLook() { return kMannequin; }

Rgb Darker(Rgb colour) { return Shift(colour, -51); }

}  // namespace assets
