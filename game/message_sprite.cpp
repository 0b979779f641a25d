#include "game/message_sprite.h"

#include "game/game_context.h"
#include "game/presentation_draw.h"
#include "media/bitmap_sets.h"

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
    source = platform::Rect{left, top, right, bottom};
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

// The sprites draw from the fight set's pictures.
int32_t MessageImageSlot(int32_t image) {
    switch (image) {
        case 0:
        case 8:
        case 9: return FightSlots::kIntroBanners;
        case 1:
        case 2:
        case 10: return FightSlots::kHitBanners;
        case 3: return FightSlots::kRingOutScroll;
        case 4:
        case 7: return FightSlots::kLossScroll;
        case 5: return FightSlots::kMessage3;
        case 6: return FightSlots::kKnockOutScroll;
        default: return -1;
    }
}

void MessageSprite::Draw() const {
    if (active != 1) return;
    const int32_t slot = MessageImageSlot(image);
    if (slot < 0) return;
    BlitSlot(slot, source, ScreenRect{x, y, x + width, y + height});
}

namespace {

struct SpritePreset {
    int32_t frames[kMessageKeyframes];
    int32_t dx[kMessageKeyframes];
    int32_t dy[kMessageKeyframes];
    int32_t last;
    platform::Rect source;
};

void LaunchPreset(MessageSprite& sprite, const SpritePreset& p, int32_t x, int32_t y, int32_t image) {
    sprite.SetDx(p.dx[0], p.dx[1], p.dx[2], p.dx[3], p.dx[4]);
    sprite.SetDy(p.dy[0], p.dy[1], p.dy[2], p.dy[3], p.dy[4]);
    sprite.SetFrames(p.frames[0], p.frames[1], p.frames[2], p.frames[3], p.frames[4]);
    sprite.SetLast(p.last);
    sprite.SetSource(p.source.left, p.source.top, p.source.right, p.source.bottom);
    sprite.Launch(x, y, image);
}

// Rise, hold, rise off the top.
constexpr SpritePreset kCounterBanner{{30, 40, 20, 0, 0}, {0, 0, 0, 0, 0}, {-17, 0, -20, 0, 0}, 2, {100, 0, 199, 479}};
constexpr SpritePreset kHitBanner{{35, 40, 20, 0, 0}, {0, 0, 0, 0, 0}, {-15, 0, -20, 0, 0}, 2, {200, 0, 299, 479}};
// The three parts rise together, hold covering the column, then leave.
constexpr SpritePreset kScroll{{10, 4, 12, 4, 10}, {0, 0, 0, 0, 0}, {-50, -20, 0, -20, -50}, 4, {0, 0, 359, 319}};
// Fly in, ease back, hold, fly out.
constexpr SpritePreset kIntroFromLeft{{10, 5, 4, 8, 0}, {40, -8, 0, 50, 0}, {0, 0, 0, 0, 0}, 3, {0, 0, 399, 59}};
constexpr SpritePreset kIntroFromRight{{10, 5, 4, 8, 0}, {-40, 8, 0, -50, 0}, {0, 0, 0, 0, 0}, 3, {0, 60, 399, 119}};
constexpr SpritePreset kIntroThird{{10, 5, 4, 8, 0}, {40, -8, 0, 50, 0}, {0, 0, 0, 0, 0}, 3, {0, 120, 399, 179}};

constexpr int32_t kBannerStartY = 590;
constexpr int32_t kScrollStartY = 590;
constexpr int32_t kScrollPartHeight = 320;

void LaunchScroll(MessageSprite (&scrolls)[3], int32_t side, int32_t image) {
    const int32_t x = side == 0 ? 10 : 430;
    for (int32_t i = 0; i < 3; ++i) LaunchPreset(scrolls[i], kScroll, x, kScrollStartY + kScrollPartHeight * i, image);
}

}  // namespace

// Both rows of a banner column get the same values, so the column shows one
// banner; a later call in the same frame moves it to the other side.
void GameContext::ShowCounterBanner(int32_t side) {
    const int32_t x = side == 0 ? 10 : 690;
    for (auto& row : banners) LaunchPreset(row[0], kCounterBanner, x, kBannerStartY, 1);
}

void GameContext::ShowHitBanner(int32_t side) {
    const int32_t x = side == 0 ? 150 : 550;
    for (auto& row : banners) LaunchPreset(row[1], kHitBanner, x, kBannerStartY, 2);
}

// The scrolls first, then the banners row by row, as they are drawn.
void GameContext::AdvanceMessageSprites() {
    for (MessageSprite& scroll : scrolls) scroll.Advance();
    for (auto& row : banners) {
        for (MessageSprite& banner : row) banner.Advance();
    }
}

void GameContext::ShowRingOutScroll(int32_t side) { LaunchScroll(scrolls, side, 3); }
void GameContext::ShowRingOutLossScroll(int32_t side) { LaunchScroll(scrolls, side, 4); }
void GameContext::ShowKnockOutScroll(int32_t side) { LaunchScroll(scrolls, side, 6); }

void GameContext::ShowIntro1() { LaunchPreset(scrolls[0], kIntroFromLeft, -200, 190, 8); }
void GameContext::ShowIntro2() { LaunchPreset(scrolls[1], kIntroFromRight, 600, 255, 9); }
void GameContext::ShowIntro3() { LaunchPreset(scrolls[2], kIntroThird, -200, 320, 0); }

}  // namespace zuvo
