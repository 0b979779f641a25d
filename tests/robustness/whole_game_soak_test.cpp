// The whole game left to the computer: every ordered pairing of the eleven
// characters fights versus bouts through the real title, menu, select,
// intro, fight and result scenes, with the levels 1 and 2 both ways round.
// Every bout must end (by knock-out or ring-out), every phase must stay in
// its character's table, the run must be the same twice, and the game may
// write nothing but the two button-map files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/state_checksum.h"
#include "tests/fighters/soak.h"
#include "tests/robustness/game_session.h"

namespace zuvo::robust {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A bout that has not ended after this many fight frames (four minutes of
// play) counts as never ending.
constexpr int32_t kFightFrameLimit = 6000;

struct Bout {
    int32_t left;
    int32_t right;
    int32_t leftLevel;
    int32_t rightLevel;
    int32_t ringOutsSurvived = 0;  // as if both had already been rung out so often
};

std::string Describe(const Bout& b) {
    return std::to_string(b.left) + "@" + std::to_string(b.leftLevel) + " vs " + std::to_string(b.right) + "@" +
           std::to_string(b.rightLevel);
}

struct SoakResult {
    int32_t boutsEnded = 0;
    int32_t knockOuts = 0;
    int32_t ringOuts = 0;
    int64_t fightFrames = 0;
    uint64_t checksum = 0;  // of every frame's state, in order
    std::vector<std::string> faults;

    void Fault(const std::string& what) {
        if (faults.size() < 20) faults.push_back(what);
    }
};

// Versus mode with both fighters handed to the computer once the intro
// starts; the select is driven with the players' own keys.
class SoakDirector : public Director {
public:
    explicit SoakDirector(std::vector<Bout> bouts) : bouts_(std::move(bouts)) {}

    const SoakResult& result() const { return result_; }

protected:
    void Act(GameContext& gc, int64_t inScene) override {
        result_.checksum = result_.checksum * 1099511628211ull ^ GameStateChecksum(gMatch);
        switch (gc.scene) {
            case kSceneTitle: break;
            case kSceneMenu:
                if (inScene >= 2 && inScene % 2 == 0) Tap(gc.mode == kModeVersus ? platform::kKeyH : platform::kKeyS);
                break;
            case kSceneSelect:
                if (next_ >= bouts_.size()) {
                    Stop();
                    break;
                }
                if (inScene >= 2 && inScene % 2 == 0) {
                    Choose(gLeft, bouts_[next_].left, platform::kKeyS, platform::kKeyH);
                    Choose(gRight, bouts_[next_].right, platform::kKeyDown, platform::kKeyNumpad2);
                }
                break;
            case kSceneIntro:
                if (inScene == 0) {
                    gLeft.cpuLevel = bouts_[next_].leftLevel;
                    gRight.cpuLevel = bouts_[next_].rightLevel;
                    gLeft.ringOuts = bouts_[next_].ringOutsSurvived;
                    gRight.ringOuts = bouts_[next_].ringOutsSurvived;
                    fightFrames_ = 0;
                }
                CheckFighters(gc);
                break;
            case kSceneFight:
                CheckFighters(gc);
                ++result_.fightFrames;
                if (++fightFrames_ > kFightFrameLimit) {
                    result_.Fault(Describe(bouts_[next_]) + ": no end after " + std::to_string(kFightFrameLimit) +
                                  " fight frames");
                    ++next_;
                    hl::QueueKeyDown(platform::kKeyEscape);
                }
                break;
            case kSceneResult:
                CheckFighters(gc);
                if (inScene == 0) CountEnd(gc);
                break;
            default:
                result_.Fault("scene " + std::to_string(gc.scene) + " entered");
                Stop();
                break;
        }
    }

private:
    void Choose(const Fighter& f, int32_t wanted, int32_t downKey, int32_t decideKey) {
        if (f.menuDecided != 0) return;
        Tap(f.characterId == wanted ? decideKey : downKey);
    }

    void CheckFighters(const GameContext& gc) {
        for (const Fighter* f : {&gLeft, &gRight}) {
            const char* side = f == &gLeft ? "left" : "right";
            if (!soak::IsPhaseInUse(*f))
                result_.Fault(Describe(bouts_[next_]) + ": " + side + " phase " + std::to_string(f->phase) +
                              " is outside its character's moves");
            if (f->life > f->maxLife || f->stamina > f->maxStamina)
                result_.Fault(Describe(bouts_[next_]) + ": " + side + " above its maximum");
        }
        for (int32_t code : {gc.leftHitCode, gc.rightHitCode}) {
            if (code < 0 || code > 10) result_.Fault(Describe(bouts_[next_]) + ": hit code " + std::to_string(code));
        }
    }

    void CountEnd(const GameContext& gc) {
        const Fighter& loser = gc.leftWon == 1 ? gRight : gLeft;
        if (gc.leftWon != 1 && gc.rightWon != 1) result_.Fault(Describe(bouts_[next_]) + ": a result without a winner");
        if (loser.life < 0) ++result_.knockOuts;
        else ++result_.ringOuts;
        ++result_.boutsEnded;
        ++next_;
    }

    std::vector<Bout> bouts_;
    size_t next_ = 0;
    int32_t fightFrames_ = 0;
    SoakResult result_;
};

class WholeGameSoak : public GameFolderTest {
protected:
    SoakResult Play(const std::vector<Bout>& bouts) {
        SoakDirector director(bouts);
        // Title and menu, then per bout the select, intro, fight and result.
        const int64_t budget = 400 + static_cast<int64_t>(bouts.size()) * (kFightFrameLimit + 600);
        EXPECT_TRUE(director.Play(budget)) << "the frame budget ran out";
        return director.result();
    }

    // The bouts of one left character against every right one, levels
    // both ways round. The sanitizer build, many times slower, plays every
    // pairing once, the levels alternating.
    static std::vector<Bout> BoutsOf(int32_t left) {
        std::vector<Bout> bouts;
        for (int32_t right = 1; right <= kCharacterCount; ++right) {
            if (kSanitized) {
                const bool odd = (left + right) % 2 == 1;
                bouts.push_back({left, right, odd ? 1 : 2, odd ? 2 : 1});
            } else {
                bouts.push_back({left, right, 1, 2});
                bouts.push_back({left, right, 2, 1});
            }
        }
        return bouts;
    }
};

class EveryPairing : public WholeGameSoak, public ::testing::WithParamInterface<int32_t> {};

TEST_P(EveryPairing, BoutsEndCleanlyAndWriteOnlyTheButtonMaps) {
    const int32_t left = GetParam();
    const FolderState before = ReadFolderState(folder());
    const std::vector<Bout> bouts = BoutsOf(left);
    const SoakResult r = Play(bouts);

    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    EXPECT_EQ(r.boutsEnded, static_cast<int32_t>(bouts.size()));
    EXPECT_EQ(r.knockOuts + r.ringOuts, r.boutsEnded);
    RecordProperty("knockOuts", r.knockOuts);
    RecordProperty("ringOuts", r.ringOuts);
    RecordProperty("fightFrames", std::to_string(r.fightFrames));

    for (const auto& m : hl::ShownMessages()) ADD_FAILURE() << "message: " << m.text;
    std::vector<std::string> changes = FolderChanges(before, ReadFolderState(folder()));
    EXPECT_EQ(changes, (std::vector<std::string>{"+player1.jba", "+player2.jba"}));
}

INSTANTIATE_TEST_SUITE_P(LeftCharacter, EveryPairing, ::testing::Range(1, kCharacterCount + 1));

TEST_F(WholeGameSoak, BoutsEndByKnockOutAndByRingOut) {
    // Two computers rarely ring each other out five times before a
    // knock-out, so these bouts start as if both had survived four: the
    // next ring-out ends the bout. Both endings must occur.
    std::vector<Bout> bouts;
    for (int32_t left : {11, 3, 5, 8, 9, 10}) bouts.push_back({left, 2, 2, 1, 4});
    bouts.push_back({7, 10, 2, 1, 0});
    SoakResult r = Play(bouts);
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    EXPECT_GT(r.knockOuts, 0);
    EXPECT_GT(r.ringOuts, 0);
}

TEST_F(WholeGameSoak, TheSameRunTwiceGivesTheSameStates) {
    const std::vector<Bout> bouts = {{1, 11, 2, 1}, {6, 3, 1, 2}, {9, 9, 2, 2}};
    const SoakResult first = Play(bouts);
    ResetGame();
    fs::remove(folder() / "player1.jba");
    fs::remove(folder() / "player2.jba");
    const SoakResult second = Play(bouts);
    EXPECT_EQ(first.boutsEnded, 3);
    EXPECT_EQ(first.fightFrames, second.fightFrames);
    EXPECT_EQ(first.checksum, second.checksum);
}

}  // namespace
}  // namespace zuvo::robust
