// Banner and scroll motion and the presets that launch them.
#include <gtest/gtest.h>

#include "game/game_context.h"
#include "game/message_sprite.h"

namespace zuvo {
namespace {

// Advances until the sprite stops; the count of advances it ran.
int32_t RunToEnd(MessageSprite& s) {
    int32_t advances = 0;
    // The cap keeps a sprite that never stops from hanging the test; it then returns 1000, which
    // no caller expects.
    while (s.active == 1 && advances < 1000) {
        s.Advance();
        ++advances;
    }
    return advances;
}

// The first keyframe is also the last, so x goes from 1 to 8 and the second step of 100 is never
// taken.
TEST(MessageSpriteMotion, KeyframeOfZeroFramesMovesOnce) {
    MessageSprite s{};
    s.SetDx(7, 100, 0, 0, 0);
    s.SetDy(0, 0, 0, 0, 0);
    s.SetFrames(0, 0, 0, 0, 0);
    s.SetLast(0);
    s.SetSource(0, 0, 10, 10);
    s.Launch(1, 2, 3);
    EXPECT_EQ(RunToEnd(s), 1);
    EXPECT_EQ(s.x, 8);
    EXPECT_EQ(s.step, 0);
}

TEST(MessageSpriteMotion, KeyframeWithoutLastFlagStillEndsAfterTheFifth) {
    MessageSprite s{};
    s.SetDx(1, 1, 1, 1, 1);
    s.SetDy(0, 0, 0, 0, 0);
    s.SetFrames(0, 0, 0, 0, 0);
    // No keyframe has index 7, so only running out of the five ends the motion, after one advance
    // each.
    s.SetLast(7);
    s.Launch(0, 0, 0);
    EXPECT_EQ(RunToEnd(s), 5);
    EXPECT_EQ(s.x, 5);
}

// Positions after each keyframe and the advances until each preset stops.
TEST(MessagePresets, PathsAndLengths) {
    static GameContext g{};
    struct Case {
        const char* name;
        void (*launch)(GameContext&);
        // Returns a reference, so the advances below move the context's own sprite and not a copy.
        MessageSprite& (*sprite)(GameContext&);
        int32_t checkAt;  // advances
        int32_t x, y;
        int32_t stopsAfter;
    };
    // The counter banner goes from y 573 after 1 advance to 63 after 31, which is 510 / 30 = 17
    // pixels an advance, and is still at 63 after 72. The right hit banner is checked at its 98th
    // and last advance, where it has left the top of the screen.
    const Case cases[] = {
        {"counter left", [](GameContext& c) { c.ShowCounterBanner(0); },
         [](GameContext& c) -> MessageSprite& { return c.banners[1][0]; }, 31, 10, 63, 93},
        {"counter first drawn", [](GameContext& c) { c.ShowCounterBanner(0); },
         [](GameContext& c) -> MessageSprite& { return c.banners[0][0]; }, 1, 10, 573, 93},
        {"counter held", [](GameContext& c) { c.ShowCounterBanner(0); },
         [](GameContext& c) -> MessageSprite& { return c.banners[0][0]; }, 72, 10, 63, 93},
        {"hit left", [](GameContext& c) { c.ShowHitBanner(0); },
         [](GameContext& c) -> MessageSprite& { return c.banners[0][1]; }, 36, 150, 50, 98},
        {"hit right", [](GameContext& c) { c.ShowHitBanner(1); },
         [](GameContext& c) -> MessageSprite& { return c.banners[1][1]; }, 98, 550, -370, 98},
        {"scroll 0 held", [](GameContext& c) { c.ShowRingOutScroll(0); },
         [](GameContext& c) -> MessageSprite& { return c.scrolls[0]; }, 29, 10, -60, 45},
        {"scroll 2 right", [](GameContext& c) { c.ShowKnockOutScroll(1); },
         [](GameContext& c) -> MessageSprite& { return c.scrolls[2]; }, 45, 430, -70, 45},
        {"loss scroll 1", [](GameContext& c) { c.ShowRingOutLossScroll(0); },
         [](GameContext& c) -> MessageSprite& { return c.scrolls[1]; }, 16, 10, 260, 45},
        {"intro 1", [](GameContext& c) { c.ShowIntro1(); },
         [](GameContext& c) -> MessageSprite& { return c.scrolls[0]; }, 17, 192, 190, 31},
        {"intro 2", [](GameContext& c) { c.ShowIntro2(); },
         [](GameContext& c) -> MessageSprite& { return c.scrolls[1]; }, 11, 160, 255, 31},
        {"intro 3", [](GameContext& c) { c.ShowIntro3(); },
         [](GameContext& c) -> MessageSprite& { return c.scrolls[2]; }, 31, 642, 320, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.launch(g);
        MessageSprite& s = c.sprite(g);
        for (int32_t i = 0; i < c.checkAt; ++i) s.Advance();
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
        // Launching again must rewind position and keyframes, since the count covers a whole run
        // and not what the advances above left over.
        c.launch(g);
        EXPECT_EQ(RunToEnd(s), c.stopsAfter);
    }
}

TEST(MessagePresets, SourcesImagesAndSlots) {
    static GameContext g{};
    g.ShowKnockOutScroll(1);
    EXPECT_EQ(g.scrolls[1].image, 6);
    // Images 2, 6 and 7 lie 19 below their slots but 9 maps to 20, so a fixed offset can't replace
    // the mapping. Unknown images give -1, which must not be used as a slot.
    EXPECT_EQ(MessageImageSlot(6), 25);
    EXPECT_EQ(g.scrolls[1].width, 359);
    EXPECT_EQ(g.scrolls[1].height, 319);
    // The intro reuses the scroll sprite the knock-out just filled, so its source and image must
    // both be replaced.
    g.ShowIntro2();
    EXPECT_EQ(g.scrolls[1].source.top, 60);
    EXPECT_EQ(g.scrolls[1].image, 9);
    EXPECT_EQ(MessageImageSlot(9), 20);
    EXPECT_EQ(MessageImageSlot(2), 21);
    EXPECT_EQ(MessageImageSlot(7), 26);
    EXPECT_EQ(MessageImageSlot(11), -1);
    EXPECT_EQ(MessageImageSlot(-1), -1);
}

// The second index picks the kind of banner, counter or hit. A call for either side places both
// counter sprites, so the later call wins and moves them from x 10 to 690, while the hit banner
// stays inactive.
TEST(MessagePresets, SecondBannerCallInAFrameMovesTheWholeColumn) {
    static GameContext g{};
    g.ShowCounterBanner(0);
    g.ShowCounterBanner(1);
    EXPECT_EQ(g.banners[0][0].x, 690);
    EXPECT_EQ(g.banners[1][0].x, 690);
    EXPECT_EQ(g.banners[0][1].active, 0);
}

}  // namespace
}  // namespace zuvo
