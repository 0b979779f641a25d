// Drawing a screen changes nothing of the game's state: the checksum of both
// fighters, the context and the random generator is the same after every
// screen's drawing as before it, whether or not its GDI section can be had.
#include "game/match_record.h"
#include "game/state_checksum.h"
#include "tests/game/present_fixture.h"

namespace zuvo::testing {
namespace {

class DrawingReadsOnly : public PresentTest {
protected:
    void SetUp() override {
        PresentTest::SetUp();
        // Everything that moves on a bout screen is running, and the gauges
        // hold other values than the fighters'.
        g.ShowIntro1();
        g.ShowRingOutScroll(1);
        g.ShowCounterBanner(0);
        g.ShowHitBanner(1);
        g.leftSparks.Start(0);
        g.rightSparks.Start(1);
        g.rightSparks.Advance();
        gLeft.life = 700;
        gRight.stamina = 300;
        gLeft.x = 620;
        g.joystickCount = 2;
        g.StartBothCursors(kBoxPresetCursorMenu);
        g.leftCursor.AdvanceCursor();
    }
};

TEST_F(DrawingReadsOnly, EveryScreenLeavesTheStateAsItFoundIt) {
    struct Case {
        const char* name;
        void (*setUp)();
        void (*draw)();
    };
    const Case cases[] = {
        {"fight", [] {}, [] { DrawFight(gMatch, nullptr); }},
        {"fight with a knock-out cut-in",
         [] {
             g.hitStop = 4;
             gRight.life = -5;
             gLeft.Current().koPicture = 6;
         },
         [] { DrawFight(gMatch, nullptr); }},
        {"practice", [] { g.mode = kModePractice; }, [] { DrawPractice(gMatch, nullptr); }},
        {"title", [] {}, [] { DrawTitle(nullptr); }},
        {"menu", [] {}, [] { DrawMenu(gMatch, nullptr); }},
        {"select", [] {}, [] { DrawSelect(gMatch, nullptr); }},
        {"key configuration", [] { g.leftKeyCursor = -1; }, [] { DrawKeyConfig(gMatch, nullptr); }},
        {"ending",
         [] {
             g.mode = kModeArcadeLevel1;  // the ending and game over are the arcade's
             g.ladderPos = kLadderCleared;
             g.sceneFrame = 20;
         },
         [] { DrawOver(gMatch, nullptr); }},
        {"game over",
         [] {
             g.ladderPos = 3;
             g.sceneFrame = 70;
         },
         [] { DrawOver(gMatch, nullptr); }},
    };
    for (const bool refused : {false, true}) {
        platform::faults::SetFailure(platform::faults::Failure::kDeviceContext, refused);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (refused ? ", no device context" : ""));
            c.setUp();
            const uint64_t before = GameStateChecksum(gMatch);
            const int64_t flips = platform::headless::FlipCount();
            c.draw();
            EXPECT_EQ(platform::headless::FlipCount(), flips + 1);
            EXPECT_EQ(GameStateChecksum(gMatch), before);
        }
    }
}

}  // namespace
}  // namespace zuvo::testing
