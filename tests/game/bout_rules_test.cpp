// The bout rules: hit-stop lengths and the shake, effects by hit code,
// ring-outs, the practice dummy, the intro banners, the victory pose, and
// the hit cues the step raises and the frame plays.
#include <vector>

#include "fighters/random.h"
#include "game/fight_step.h"
#include "game/sound_cues.h"
#include "media/sound_effects.h"
#include "platform/headless_sound.h"
#include "platform/keyboard.h"
#include "tests/game/game_fixture.h"

namespace zuvo::testing {
namespace {

class BoutRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartWithoutDisplay();
        gc.mode = kModeArcadeLevel2;
        gc.ladderPos = 0;
        gc.EnterIntro();
        gc.EnterFight();
    }

    // Frozen frames of the freeze the codes start.
    int32_t FreezeLength(int32_t leftCode, int32_t rightCode) {
        gc.leftHitCode = leftCode;
        gc.rightHitCode = rightCode;
        ApplyHitStopAndEffects(gMatch);
        int32_t frozen = 0;
        while (gc.hitStop != 0 && frozen < 100) {
            FightFrame(gMatch, FrameInput{});
            ++frozen;
        }
        return frozen;
    }
};

struct FreezeCase {
    int32_t leftCode;
    int32_t rightCode;
    int32_t rightLife;
    int32_t first;  // the bout's first freeze lasts one frame longer
    int32_t later;
};

TEST_F(BoutRulesTest, HitStopLengthsByCodeAndFinishingBlow) {
    const FreezeCase cases[] = {
        {8, 0, 1000, 3, 2},   // guard
        {0, 1, 1000, 4, 3},   // hit
        {3, 0, 1000, 4, 3},   // hit
        {0, 4, 1000, 6, 5},   // counter hit
        {6, 0, 1000, 6, 5},   // counter hit
        {1, 0, 0, 11, 10},    // a life at 0 or below
        {0, 5, -20, 13, 12},  // counter, a life below 0
        {8, 2, 1000, 4, 3},   // a guard and a hit: the hit's length
        {4, 1, 1000, 6, 5},   // a hit and a counter hit: the counter's
        {7, 9, 1000, 0, 0},   // switch and attack freeze nothing
        {10, 0, 1000, 0, 0},  // nor does a crush
    };
    for (const FreezeCase& c : cases) {
        gc.ClearBoutState();
        gLeft.life = 1000;
        gRight.life = c.rightLife;
        EXPECT_EQ(FreezeLength(c.leftCode, c.rightCode), c.first) << c.leftCode << "/" << c.rightCode;
        EXPECT_EQ(FreezeLength(c.leftCode, c.rightCode), c.later) << c.leftCode << "/" << c.rightCode;
    }
}

TEST_F(BoutRulesTest, EffectsFollowEachPlayersCode) {
    // Code 4 on the left: a kind-0 spark, the hit banner and the counter
    // banner on the left side; code 8 on the right: no spark.
    gc.leftHitCode = kHitCodeCounterLight;
    gc.rightHitCode = kHitCodeGuard;
    ApplyHitStopAndEffects(gMatch);
    EXPECT_EQ(gc.leftSparks.elements[0].active, 1);
    for (const BoxEffect& e : gc.rightSparks.elements) EXPECT_NE(e.active, 1);
    EXPECT_EQ(gc.banners[0][0].active, 1);  // counter banner
    EXPECT_EQ(gc.banners[0][1].active, 1);  // hit banner

    // Codes 2 and 6: kind-1 and kind-2 sparks, only the counter banner.
    gc.ClearBoutState();
    gc.leftSparks.Preset(kBoxPresetLeftSparks);
    gc.rightSparks.Preset(kBoxPresetRightSparks);
    for (auto& row : gc.banners) {
        for (auto& s : row) s.active = 0;
    }
    gc.leftHitCode = kHitCodeHeavy;
    gc.rightHitCode = kHitCodeCounterKnockDown;
    ApplyHitStopAndEffects(gMatch);
    EXPECT_EQ(gc.leftSparks.elements[3].active, 1);
    EXPECT_EQ(gc.rightSparks.elements[6].active, 1);
    EXPECT_EQ(gc.banners[0][1].active, 0);
    EXPECT_EQ(gc.banners[0][0].active, 1);
}

TEST_F(BoutRulesTest, FreezeShakesTheStageAgainstAStunnedFighter) {
    gLeft.Current().kind = kKindLightStun;
    gLeft.stunFrames = 30;
    gLeft.tick = 0;
    gRight.Current().kind = kKindStand;
    gc.hitStop = 5;
    const int32_t leftX = gLeft.x;
    RandomGenerator expected = gMatch.random;
    const int32_t r = expected.Next() % 9;
    FightFrame(gMatch, FrameInput{});
    EXPECT_EQ(gc.shakeY, -10);  // lifted by a third of the remaining stun
    EXPECT_EQ(gc.shakeX, r == 0 ? 0 : (r <= 4 ? -6 : 6));
    EXPECT_EQ(gMatch.random.seed, expected.seed);  // one draw: the right fighter stands
    EXPECT_EQ(gLeft.x, leftX);                     // nothing moves

    // Later in the stun the stage is lowered; a second stunned fighter draws
    // again even when its offset is not taken.
    gLeft.tick = 2;
    gRight.Current().kind = kKindGuard;
    gRight.stunFrames = 9;
    gRight.tick = 0;
    expected.Next();
    expected.Next();
    FightFrame(gMatch, FrameInput{});
    EXPECT_EQ(gc.shakeY, 9);
    EXPECT_EQ(gMatch.random.seed, expected.seed);
    // The right's offset replaces the left's only when the left's size is
    // below the right's remaining stun.
    gRight.stunFrames = 10;
    FightFrame(gMatch, FrameInput{});
    EXPECT_EQ(gc.shakeY, -3);
}

TEST_F(BoutRulesTest, FiveRingOutsEndTheBout) {
    for (int32_t n = 1; n <= 4; ++n) {
        gLeft.x = 40;
        ApplyRingOuts(gMatch);
        EXPECT_EQ(gLeft.ringOuts, n);
        EXPECT_EQ(gLeft.x, 500);
        EXPECT_EQ(gRight.x, 900);
        EXPECT_EQ(gLeft.y, gLeft.groundY);
        EXPECT_EQ(gc.leftDone, 0);
        EXPECT_EQ(gc.scrolls[0].active, 1);
        EXPECT_EQ(gc.scrolls[0].image, 3);
        EXPECT_EQ(gc.scrolls[0].x, 10);
    }
    gLeft.x = 12;
    ApplyRingOuts(gMatch);
    EXPECT_EQ(gc.leftDone, 1);
    EXPECT_EQ(gLeft.x, 12);
    gc.FightExit();
    EXPECT_EQ(gc.rightWon, 1);
    EXPECT_EQ(gc.scene, kSceneResult);
}

TEST_F(BoutRulesTest, RingOutEdgesAndOnlyOnePerFrame) {
    gLeft.x = 41;
    gRight.x = 1359;
    ApplyRingOuts(gMatch);
    EXPECT_EQ(gLeft.ringOuts + gRight.ringOuts, 0);

    gRight.x = 1360;
    ApplyRingOuts(gMatch);
    EXPECT_EQ(gRight.ringOuts, 1);
    EXPECT_EQ(gc.scrolls[0].x, 430);

    // Both out: the left's ring-out puts the right back at 900.
    gLeft.x = 0;
    gRight.x = 1400;
    ApplyRingOuts(gMatch);
    EXPECT_EQ(gLeft.ringOuts, 1);
    EXPECT_EQ(gRight.ringOuts, 1);
}

TEST_F(BoutRulesTest, PracticeRefillsTheDummyAndNeverShakes) {
    gc.mode = kModePractice;
    gc.EnterPractice();
    gc.shakeX = 6;
    gc.shakeY = -4;
    gRight.life = -50;
    gRight.maxLife = 4500;
    PracticeStep(gMatch, FrameInput{});
    EXPECT_EQ(gRight.life, 1200);
    EXPECT_EQ(gRight.lifeCeiling, 1200);
    EXPECT_EQ(gRight.maxLife, 1200);
    EXPECT_EQ(gc.shakeX, 6);
    EXPECT_EQ(gc.shakeY, -4);
    // No ring-outs in practice.
    gLeft.x = 10;
    PracticeStep(gMatch, FrameInput{});
    EXPECT_EQ(gLeft.ringOuts, 0);
}

// The dummy's life is refilled at 0 as well as below it: a blow that
// leaves exactly 0 refills it in the same frame, and the dummy never falls.
TEST_F(BoutRulesTest, PracticeRefillsTheDummysLifeAtZeroAndTheDummyNeverFalls) {
    gc.mode = kModePractice;
    gc.EnterPractice();
    gLeft.cpuLevel = 0;
    gLeft.x = 820;
    gRight.x = 900;
    const MatchRecord start = gMatch;
    FrameInput attack = {};
    attack.keys[platform::kKeyH] = 0x80;  // LA
    // The first blow, and what it takes.
    const int32_t life = gRight.life;
    int32_t blowFrame = -1;
    for (int32_t frame = 0; frame < 60 && blowFrame < 0; ++frame) {
        PracticeStep(gMatch, frame == 0 ? attack : FrameInput{});
        if (gRight.life != life) blowFrame = frame;
    }
    ASSERT_GE(blowFrame, 0) << "the jab never landed";
    const int32_t damage = life - gRight.life;
    ASSERT_GT(damage, 0);

    // The same blow against a dummy with just that much life left, and no
    // more to regain before it lands.
    gMatch = start;
    gRight.life = damage;
    gRight.lifeCeiling = damage;
    for (int32_t frame = 0; frame <= blowFrame; ++frame) PracticeStep(gMatch, frame == 0 ? attack : FrameInput{});
    EXPECT_EQ(gRight.life, 1200);
    EXPECT_EQ(gRight.lifeCeiling, 1200);
    EXPECT_EQ(gRight.maxLife, 1200);
    for (int32_t frame = 0; frame < 300; ++frame) {
        PracticeStep(gMatch, FrameInput{});
        ASSERT_NE(gRight.Current().kind, kKindFall) << "the dummy fell, frame " << frame;
        ASSERT_EQ(gc.rightDone, 0) << "frame " << frame;
    }
    EXPECT_EQ(gRight.Current().kind, kKindStand);
}

TEST_F(BoutRulesTest, IntroLaunchesItsBannersAtFiftySixtyFiveAndEighty) {
    gc.EnterIntro();
    for (auto& s : gc.scrolls) s.active = 0;
    const int32_t launchFrame[3] = {50, 65, 80};
    const int32_t image[3] = {8, 9, 0};
    for (int32_t frame = 1; frame <= 80; ++frame) {
        gc.IntroLogic();
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(gc.scrolls[i].active == 1, frame >= launchFrame[i]) << "frame " << frame;
        }
    }
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(gc.scrolls[i].image, image[i]);
}

TEST_F(BoutRulesTest, WinnerTakesItsVictoryPoseOnceBackInItsStand) {
    gc.EnterResult();
    gc.leftWon = 1;
    gc.rightWon = 1;  // both: only the left poses
    gLeft.hitStance = kStanceS;
    const PhaseRef attack = MakePhaseRef(kStanceS, 12, 0);
    gLeft.phase = attack;
    gLeft.Current().kind = kKindAttack;
    gRight.Current().kind = kKindStand;
    const PhaseRef rightPhase = gRight.phase;
    gc.ResultLogic();
    EXPECT_EQ(gLeft.phase, attack);
    gLeft.Current().kind = kKindStand;
    const int32_t tick = gLeft.tick = 7;
    gc.ResultLogic();
    EXPECT_EQ(gLeft.phase, MakePhaseRef(kStanceS, kMoveVictory, 0));
    EXPECT_EQ(gLeft.tick, tick);
    EXPECT_EQ(gRight.phase, rightPhase);
    EXPECT_EQ(gc.sceneFrame, 2);
}

TEST_F(BoutRulesTest, ResultCountsTheRunningSprites) {
    gc.EnterResult();
    for (auto& row : gc.banners) {
        for (auto& s : row) s.active = 0;
    }
    for (auto& s : gc.scrolls) s.active = 0;
    gc.banners[1][0].active = 1;
    gc.scrolls[2].active = 1;
    gc.scrolls[1].active = 2;  // only 1 counts as running
    gc.ResultLogic();
    EXPECT_EQ(gc.activeSprites, 2);
}

TEST_F(BoutRulesTest, HitSoundsPlayFromEachPlayersOwnBuffers) {
    ASSERT_TRUE(StartDS(nullptr));
    ASSERT_NE(gDevices.soundBuffers[0], nullptr);
    struct SoundCase {
        int32_t code;
        int32_t entry;  // in the left player's set; -1 for silence
    };
    const SoundCase cases[] = {{1, 0}, {3, 0},  {4, 1},  {6, 1},   {7, 2},  {8, 3},
                               {9, 4}, {10, 5}, {0, -1}, {11, -1}, {-1, -1}};
    for (const SoundCase& c : cases) {
        for (int32_t side = 0; side < 2; ++side) {
            platform::headless::ClearSoundEvents();
            PlayHitCue(HitCue{side, c.code});
            int32_t played = -1;
            for (const auto& e : platform::headless::SoundEvents()) {
                if (e.kind == platform::headless::SoundEventKind::kPlay) played = e.bufferId;
            }
            const int32_t want = c.entry < 0
                                     ? -1
                                     : platform::headless::SoundBufferId(gDevices.soundBuffers[c.entry + 6 * side]);
            EXPECT_EQ(played, want) << "code " << c.code << " side " << side;
        }
    }
}

TEST_F(BoutRulesTest, StepRaisesItsCuesAndTheFramePlaysThemInOrder) {
    // Held up, the left player switches stance; leaving the switch's first
    // phase raises its cue, on the left's side. A frozen frame raises none.
    gLeft.cpuLevel = 0;
    gRight.cpuLevel = 0;
    FrameInput up = {};
    up.keys[platform::kKeyW] = 0x80;
    StepCues cues = {};
    for (int32_t i = 0; i < 60 && cues.count == 0; ++i) cues = FightFrame(gMatch, up);
    ASSERT_EQ(cues.count, 1);
    EXPECT_EQ(cues.cues[0].side, 0);
    EXPECT_EQ(cues.cues[0].code, kHitCodeSwitch);
    gc.hitStop = 2;
    EXPECT_EQ(FightFrame(gMatch, up).count, 0);

    // The frame plays the cues as raised, each from its side's buffers.
    ASSERT_TRUE(StartDS(nullptr));
    cues = {};
    cues.Raise(1, kHitCodeGuard);
    cues.Raise(0, kHitCodeNone);  // no event, no cue
    cues.Raise(0, kHitCodeLight);
    ASSERT_EQ(cues.count, 2);
    platform::headless::ClearSoundEvents();
    gc.PlayHitCues(cues);
    std::vector<int32_t> played;
    for (const auto& e : platform::headless::SoundEvents()) {
        if (e.kind == platform::headless::SoundEventKind::kPlay) played.push_back(e.bufferId);
    }
    const int32_t rightGuard = platform::headless::SoundBufferId(gDevices.soundBuffers[6 + 3]);
    const int32_t leftHit = platform::headless::SoundBufferId(gDevices.soundBuffers[0]);
    EXPECT_EQ(played, (std::vector<int32_t>{rightGuard, leftHit}));
}

}  // namespace
}  // namespace zuvo::testing
