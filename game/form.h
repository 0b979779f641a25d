#pragma once
// The main form: its start-up, keys, close and idle pass, and the entry that
// runs the application around it.
#include <cstdint>

#include "game/game_context.h"
#include "game/match_record.h"
#include "platform/app.h"

namespace platform {
struct Window;
}

namespace zuvo {

constexpr const char* kGameTitle = "ZUVO-DARVELO";
constexpr int32_t kFormClientWidth = 792;
constexpr int32_t kFormClientHeight = 575;
constexpr int32_t kFormDesignLeft = 224;
constexpr int32_t kFormDesignTop = 138;

enum FormKey : int32_t {
    kFormKeyEscape = 27,
    kFormKeyF1 = 112,
    kFormKeyF2 = 113,
    kFormKeyF3 = 114,
    kFormKeyF4 = 115,
};

struct TForm1 {
    // The game context the handlers run is gMatch.context: the match
    // record's, so that one assignment resets a whole match and one walk
    // checksums it.
    platform::Window* handle;

    void FormShow();
    void FormKeyDown(int32_t key);
    void FormClose();
    // One frame; done is left false so the loop does not wait for an event.
    void AppIdle(bool* done);
    bool StartDS();
    void Close();
};

// The one form, zero-filled like every static record.
extern TForm1 gForm1;

// The game's form as it is made: caption, client size, design position,
// no border. The programs that run the game's own frame loop make it so too.
platform::FormDescription GameFormDescription();

// Builds the application and its form and runs it until the form closes.
// Returns 0, or 1 when the application cannot start (no display).
int32_t RunGame();

}  // namespace zuvo
