#pragma once
// Image banners that glide over the fight screen along up to five straight
// moves and then vanish: hit and counter-hit banners, the ring-out and result
// scrolls, the fight intro's banners.
#include <cstdint>

#include "platform/display.h"

namespace zuvo {

constexpr int32_t kMessageKeyframes = 5;
constexpr int32_t kMessageImageLast = 10;

struct MessageKeyframe {
    uint8_t last;    // 1 on the sprite's final keyframe
    int32_t frames;  // the keyframe lasts frames + 1 advances
    int32_t dx;
    int32_t dy;
};

struct MessageSprite {
    int32_t frameInStep;
    int32_t image;  // 0-10; anything else draws nothing
    int32_t x;
    int32_t y;
    platform::Rect source;  // within the image; right and bottom exclusive
    int32_t width;
    int32_t height;
    int32_t step;
    MessageKeyframe keyframes[kMessageKeyframes];
    int32_t active;  // only 1 counts as running

    void SetDx(int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4);
    void SetDy(int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4);
    void SetFrames(int32_t f0, int32_t f1, int32_t f2, int32_t f3, int32_t f4);
    void SetLast(int32_t n);
    void SetSource(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Launch(int32_t newX, int32_t newY, int32_t newImage);
    void Advance();
    void Draw() const;
};

// Surface slot an image number draws from, or -1 for none.
int32_t MessageImageSlot(int32_t image);

}  // namespace zuvo
