// The real game on the headless backend hands the screen a frame only when
// it differs from the frame before: the still screens present once, every
// frame that changed is presented at its own flip, and each flip still
// happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/fighter_pair.h"
#include "game/form.h"
#include "media/device_record.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless_app.h"
#include "platform/headless_display.h"
#include "platform/headless_input.h"
#include "platform/keyboard.h"
#include "resources/game_resources.h"
#include "tests/support/temp_dir.h"
#include "tools/sim_runner.h"

namespace zuvo::testing {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

constexpr int32_t kFightFrames = 300;

// One frame as the pass after it finds it.
struct Seen {
    int32_t scene = 0;
    bool changed = false;    // differs from the frame flipped before, or the first
    bool presented = false;  // the screen was handed a frame at its flip
    bool shownIsFlipped = false;
};

// Plays title, menu, arcade select, intro and some of the fight, then Esc
// twice; records what each frame flipped and presented.
class Watch {
public:
    void Pass(int64_t pass) {
        if (pass > 0) Record();
        const GameContext& gc = gMatch.context;
        hl::SetKey(platform::kKeyH, false);
        inScene_ = gc.scene == scene_ ? inScene_ + 1 : 0;
        scene_ = gc.scene;
        // A still while on each still screen, then the key that leaves it.
        if ((gc.scene == kSceneMenu || gc.scene == kSceneSelect) && inScene_ == 20) hl::SetKey(platform::kKeyH, true);
        if (gc.scene == kSceneFight && inScene_ == kFightFrames) hl::QueueKeyDown(platform::kKeyEscape);
        if (gc.scene == kSceneTitle && sawFight_ && inScene_ == 5) hl::QueueKeyDown(platform::kKeyEscape);
        sawFight_ = sawFight_ || gc.scene == kSceneFight;
        if (pass > 5000) platform::CloseForm(gForm1.handle);
    }

    const std::vector<Seen>& Frames() const { return frames_; }

private:
    void Record() {
        Seen s;
        s.scene = scene_;
        platform::SurfaceLock lock;
        if (!platform::LockSurface(gDevices.display.primary, &lock)) {
            ADD_FAILURE() << "the front buffer cannot be read";
            return;
        }
        std::vector<uint8_t> front(static_cast<size_t>(lock.width) * static_cast<size_t>(lock.height));
        for (int32_t y = 0; y < lock.height; ++y) {
            const uint8_t* row = lock.pixels + static_cast<ptrdiff_t>(y) * lock.pitch;
            std::copy(row, row + lock.width, front.begin() + static_cast<ptrdiff_t>(y) * lock.width);
        }
        platform::UnlockSurface(gDevices.display.primary);
        s.changed = front != previous_;
        s.presented = hl::PresentedFrameCount() != presents_;
        s.shownIsFlipped = hl::LastPresentedFrame() == front;
        EXPECT_EQ(hl::FlipCount(), flips_ + 1) << "frame " << frames_.size() + 1 << " flipped once";
        flips_ = hl::FlipCount();
        presents_ = hl::PresentedFrameCount();
        previous_ = std::move(front);
        frames_.push_back(s);
    }

    std::vector<uint8_t> previous_;
    int64_t flips_ = 0;
    int64_t presents_ = 0;
    std::vector<Seen> frames_;
    int32_t scene_ = kSceneTitle;
    int64_t inScene_ = 0;
    bool sawFight_ = false;
};

void OnPass(void* watch, int64_t pass) { static_cast<Watch*>(watch)->Pass(pass); }

TEST(PresentChangedFrames, StillScreensPresentOnceAndEveryChangeAtItsFrame) {
    const fs::path run = ZUVO_RUN_DIR;
    ASSERT_TRUE(fs::exists(run / "zuvo_gazou")) << "no pictures in " << run;
    ScopedTempDir dir;  // the current folder while it lives
    for (const char* name : {"zuvo_gazou", "MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"}) {
        std::error_code ec;
        fs::create_symlink(run / name, fs::path(dir.path()) / name, ec);
    }
    sim::ResetGameState();
    RegisterGameResources();
    Watch watch;
    hl::SetPassHook(OnPass, &watch);
    EXPECT_EQ(RunGame(), 0);
    hl::SetPassHook(nullptr, nullptr);
    sim::ResetGameState();

    const std::vector<Seen>& frames = watch.Frames();
    ASSERT_GT(frames.size(), static_cast<size_t>(kFightFrames));
    EXPECT_TRUE(frames.front().changed);
    // Per scene, on its first visit: frames, presents, and the present at its entry.
    struct Visit {
        int32_t frames = 0;
        int32_t presents = 0;
        bool entryPresented = false;
    };
    std::vector<Visit> visits(10);
    std::vector<bool> visited(10, false);
    int32_t scene = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Seen& f = frames[i];
        SCOPED_TRACE("frame " + std::to_string(i + 1) + ", scene " + std::to_string(f.scene));
        EXPECT_EQ(f.presented, f.changed);
        EXPECT_TRUE(f.shownIsFlipped);
        const bool entered = f.scene != scene;
        if (entered && visited[static_cast<size_t>(f.scene)]) scene = -2;  // a second visit: not counted
        if (entered && !visited[static_cast<size_t>(f.scene)]) {
            visited[static_cast<size_t>(f.scene)] = true;
            visits[static_cast<size_t>(f.scene)].entryPresented = f.presented;
            scene = f.scene;
        }
        if (scene != f.scene) continue;
        ++visits[static_cast<size_t>(f.scene)].frames;
        visits[static_cast<size_t>(f.scene)].presents += f.presented ? 1 : 0;
    }
    for (const int32_t still : {kSceneTitle, kSceneMenu, kSceneSelect}) {
        SCOPED_TRACE("scene " + std::to_string(still));
        EXPECT_GE(visits[static_cast<size_t>(still)].frames, 20);
        EXPECT_EQ(visits[static_cast<size_t>(still)].presents, 1);
        EXPECT_TRUE(visits[static_cast<size_t>(still)].entryPresented);
    }
    // A fight moves nearly every frame.
    EXPECT_GE(visits[kSceneFight].frames, kFightFrames);
    EXPECT_GE(visits[kSceneFight].presents, visits[kSceneFight].frames * 9 / 10);
}

}  // namespace
}  // namespace zuvo::testing
