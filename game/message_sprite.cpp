#include "game/message_sprite.h"

#include "game/presentation_draw.h"

namespace zuvo {

void MessageSprite::SetDx(int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4) {
    const int32_t values[kMessageKeyframes] = {d0, d1, d2, d3, d4};
    for (int32_t i = 0; i < kMessageKeyframes; ++i) keyframes[i].dx = values[i];
}

void MessageSprite::SetDy(int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4) {
    const int32_t values[kMessageKeyframes] = {d0, d1, d2, d3, d4};
    for (int32_t i = 0; i < kMessageKeyframes; ++i) keyframes[i].dy = values[i];
}

void MessageSprite::SetFrames(int32_t f0, int32_t f1, int32_t f2, int32_t f3, int32_t f4) {
    const int32_t values[kMessageKeyframes] = {f0, f1, f2, f3, f4};
    for (int32_t i = 0; i < kMessageKeyframes; ++i) keyframes[i].frames = values[i];
}

void MessageSprite::SetLast(int32_t n) {
    for (int32_t i = 0; i < kMessageKeyframes; ++i) keyframes[i].last = i == n ? 1 : 0;
}

void MessageSprite::SetSource(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    source = MessageRect{left, top, right, bottom};
    width = right - left;
    height = bottom - top;
}

void MessageSprite::Launch(int32_t newX, int32_t newY, int32_t newImage) {
    x = newX;
    y = newY;
    image = newImage;
    active = 1;
    frameInStep = 0;
    step = 0;
}

void MessageSprite::Advance() {
    if (active != 1) return;
    // A step outside the table (only from a record written by hand) ends the
    // sprite rather than reading past its keyframes.
    if (step < 0 || step >= kMessageKeyframes) {
        active = 0;
        step = 0;
        return;
    }
    const MessageKeyframe& key = keyframes[step];
    x += key.dx;
    y += key.dy;
    if (key.frames > frameInStep) {
        ++frameInStep;
        return;
    }
    frameInStep = 0;
    if (key.last == 1 || step == kMessageKeyframes - 1) {
        // Past the fifth keyframe there is nothing left to play, flagged last
        // or not.
        active = 0;
        step = 0;
    } else {
        ++step;
    }
}

int32_t MessageImageSlot(int32_t image) {
    switch (image) {
        case 0:
        case 8:
        case 9:
            return 20;
        case 1:
        case 2:
        case 10:
            return 21;
        case 3:
            return 22;
        case 4:
        case 7:
            return 26;
        case 5:
            return 24;
        case 6:
            return 25;
        default:
            return -1;
    }
}

void MessageSprite::Draw() const {
    if (active != 1) return;
    const int32_t slot = MessageImageSlot(image);
    if (slot < 0) return;
    BlitSlot(slot, ScreenRect{source.left, source.top, source.right, source.bottom},
             ScreenRect{x, y, x + width, y + height});
}

}  // namespace zuvo
