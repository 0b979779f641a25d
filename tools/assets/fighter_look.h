#pragma once
// How each character looks: proportions, colours, head feature and the
// accent colour that tells its two stances apart.
#include <cstdint>

#include "tools/assets/canvas.h"

namespace assets {

enum class HeadFeature : int32_t {
    kBald,
    kSpikyHair,
    kHorns,
    kCatEars,
    kHood,
    kCrest,
    kMask,
    kTopknot,
    kLongHair,
    kComb,
    kBeakMask,
};

struct FighterLook {
    double height;  // 1.0 = the common height
    double bulk;    // 1.0 = the common thickness
    Rgb skin;
    Rgb top;  // torso and sleeves
    Rgb pants;
    Rgb hair;       // hair or head feature
    Rgb accent[2];  // belt, gloves and headband, per stance
    Rgb shoes;
    HeadFeature feature;
    bool sleeves;  // the top covers the upper arms
    bool coat;     // a long coat tail behind the hips
};

// The look of CharacterId 1-11 (any other id gives the shared mannequin).
const FighterLook& LookOf(int32_t characterId);

// The plain figure of the shared reaction and fall sheets.
const FighterLook& MannequinLook();

// One step darker on the colour cube, for limbs on the far side.
Rgb Darker(Rgb colour);

}  // namespace assets
