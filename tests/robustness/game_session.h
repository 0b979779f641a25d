#pragma once
// Whole-game runs for the robustness tests: a private copy of the run folder
// (so a test may damage it and can see everything the game wrote), the game
// reset to its program start, and a director that plays it frame by frame
// through the real form, frame loop and scene machine on the headless
// backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/fighter_pair.h"
#include "game/form.h"
#include "media/bitmap_sets.h"
#include "media/surface_table.h"
#include "platform/app.h"
#include "platform/headless_app.h"
#include "platform/headless_input.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/resources.h"
#include "resources/game_resources.h"
#include "tests/support/temp_dir.h"
#include "tools/sim_runner.h"

namespace zuvo::robust {

namespace fs = std::filesystem;
namespace hl = platform::headless;

inline const char* const kMusicFiles[] = {"MUSIC1.mid", "MUSIC3.mid", "MUSIC4.mid", "MUSIC5.mid"};

// One entry of a folder tree as a test compares it before and after a run.
struct EntryState {
    fs::file_type type = fs::file_type::none;
    uintmax_t size = 0;
    fs::file_time_type written{};
    std::string linkTarget;
    bool operator==(const EntryState&) const = default;
};
using FolderState = std::map<std::string, EntryState>;

// Every entry below root by relative path; symbolic links are listed, not
// followed.
inline FolderState ReadFolderState(const fs::path& root) {
    FolderState state;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        EntryState e;
        const fs::file_status s = it->symlink_status(ec);
        e.type = s.type();
        if (e.type == fs::file_type::regular) {
            e.size = it->file_size(ec);
            e.written = it->last_write_time(ec);
        } else if (e.type == fs::file_type::symlink) {
            e.linkTarget = fs::read_symlink(it->path(), ec).string();
        }
        state[fs::relative(it->path(), root, ec).string()] = e;
    }
    return state;
}

// What differs between two states: "+name" added, "-name" removed,
// "*name" changed.
inline std::vector<std::string> FolderChanges(const FolderState& before, const FolderState& after) {
    std::vector<std::string> changes;
    for (const auto& [name, e] : after) {
        const auto it = before.find(name);
        if (it == before.end()) changes.push_back("+" + name);
        else if (!(it->second == e)) changes.push_back("*" + name);
    }
    for (const auto& [name, e] : before) {
        if (after.count(name) == 0) changes.push_back("-" + name);
    }
    return changes;
}

// A minimal standard MIDI file: one track, one note.
inline void WriteSmallMidi(const fs::path& path) {
    const uint8_t bytes[] = {'M', 'T', 'h', 'd', 0,  0,    0,    6,  0,   0,    0,    1,  0, 96,   'M',  'T',  'r',
                             'k', 0,   0,   0,   12, 0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

inline void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The generated run folder the build fills (pictures, and music once the
// generator makes it).
inline fs::path RunFolder() { return fs::path(ZUVO_RUN_DIR); }

// Every bitmap of the run folder, relative to it.
inline std::vector<fs::path> GameBitmaps() {
    std::vector<fs::path> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(RunFolder() / "zuvo_gazou", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".bmp")
            names.push_back(fs::relative(it->path(), RunFolder()));
    }
    return names;
}

// A test in its own copy of the run folder: the current directory for the
// test's length. The pictures are copied (not linked), so that damaging one
// never touches the build's own.
class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(RunFolder() / "zuvo_gazou")) << "no generated pictures in " << RunFolder();
        std::error_code ec;
        fs::copy(RunFolder() / "zuvo_gazou", folder() / "zuvo_gazou", fs::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << ec.message();
        for (const char* name : kMusicFiles) {
            if (fs::exists(RunFolder() / name)) fs::copy_file(RunFolder() / name, folder() / name, ec);
            else WriteSmallMidi(folder() / name);
        }
        ResetGame();
    }
    void TearDown() override { ResetGame(); }

    static void ResetGame() {
        sim::ResetGameState();
        platform::ClearResources();
        RegisterGameResources();
    }

    fs::path folder() const { return fs::path(dir_.path()); }

    testing::ScopedTempDir dir_;
};

// Plays the game: Act runs before every frame with the frame's number
// (0 before the first) and may set keys, queue form keys or stop the run.
// Taps last one frame.
class Director {
public:
    virtual ~Director() = default;

    // Runs the game to its end; false when the frame budget ran out first.
    bool Play(int64_t frameBudget) {
        budget_ = frameBudget;
        hl::SetPassHook(&Director::OnPass, this);
        const int32_t status = RunGame();
        hl::SetPassHook(nullptr, nullptr);
        EXPECT_EQ(status, 0);
        return !outOfFrames_;
    }

    int64_t frames() const { return frames_; }
    const std::vector<int32_t>& scenes() const { return scenes_; }

protected:
    virtual void Act(GameContext& gc, int64_t inScene) = 0;

    void Tap(int32_t key) {
        hl::SetKey(key, true);
        tapped_.push_back(key);
    }
    // Sets a joystick's position for one frame; it is centred again after.
    void TapStick(int32_t joystickId, uint32_t x, uint32_t y, uint32_t buttons) {
        platform::JoystickPosition p;
        p.x = x;
        p.y = y;
        p.buttons = buttons;
        hl::SetJoystickPosition(joystickId, p);
        stickTapped_.push_back(joystickId);
    }
    void Stop() { stop_ = true; }

private:
    static void OnPass(void* self, int64_t pass) { static_cast<Director*>(self)->Pass(pass); }

    void Pass(int64_t pass) {
        // The loop asks again for the same pass after handling queued keys.
        if (pass == lastPass_) return;
        lastPass_ = pass;
        frames_ = pass;
        for (int32_t key : tapped_) hl::SetKey(key, false);
        tapped_.clear();
        for (int32_t id : stickTapped_) {
            platform::JoystickPosition centred;
            centred.x = 32767;
            centred.y = 32767;
            hl::SetJoystickPosition(id, centred);
        }
        stickTapped_.clear();
        GameContext& gc = gMatch.context;
        if (scenes_.empty() || gc.scene != scenes_.back()) {
            scenes_.push_back(gc.scene);
            inScene_ = 0;
        } else {
            ++inScene_;
        }
        if (pass >= budget_) outOfFrames_ = true;
        if (!stop_ && !outOfFrames_) Act(gc, inScene_);
        if (stop_ || outOfFrames_) platform::CloseForm(gForm1.handle);
    }

    int64_t budget_ = 0;
    int64_t lastPass_ = -1;
    int64_t frames_ = 0;
    int64_t inScene_ = 0;
    bool stop_ = false;
    bool outOfFrames_ = false;
    std::vector<int32_t> scenes_;
    std::vector<int32_t> tapped_;
    std::vector<int32_t> stickTapped_;
};

// Into practice by the keyboard and stops there: by then the settings have
// been read, a bout set up and the practice pictures loaded. It keeps what
// the frame period and the stage's slot were once there.
class PracticeDirector : public Director {
public:
    int32_t period = -1;
    int32_t stageSlotWidth = -1;

protected:
    void Act(GameContext& gc, int64_t inScene) override {
        if (gc.scene == kSceneMenu && inScene >= 2 && inScene % 2 == 0)
            Tap(gc.mode == kModePractice ? platform::kKeyH : platform::kKeyS);
        if (gc.scene == kSceneSelect && inScene == 4) Tap(platform::kKeyH);
        if (gc.scene == kScenePractice && inScene == 5) {
            period = gc.frameTimer.period;
            stageSlotWidth = platform::SurfaceWidth(gDevices.surfaces[PracticeSlots::kStage]);
            Stop();
        }
    }
};

}  // namespace zuvo::robust
