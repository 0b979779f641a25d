// The main form's event handlers and the application entry.
#include "game/form.h"

#include <exception>

#include "media/display.h"
#include "media/gdi_objects.h"
#include "media/music_playlist.h"
#include "media/sound_effects.h"
#include "media/surface_table.h"
#include "platform/app.h"

namespace zuvo {

TForm1 gForm1;

namespace {

// The platform hands back an untyped context pointer: RunGame sets it to gForm1 for the form's
// events and FormShow passes its own form for the idle handler. These functions cast it back, so
// it must be a TForm1.
void OnShow(void* form) { static_cast<TForm1*>(form)->FormShow(); }
void OnKeyDown(void* form, int32_t key) { static_cast<TForm1*>(form)->FormKeyDown(key); }
void OnClose(void* form) { static_cast<TForm1*>(form)->FormClose(); }
void OnIdle(void* form, bool* wait) {
    bool done = true;
    static_cast<TForm1*>(form)->AppIdle(&done);
    *wait = done;
}

}  // namespace

void TForm1::Close() { platform::CloseForm(handle); }

// The qualifier is needed: inside the member, a bare StartDS would find the member itself, which
// takes no argument.
bool TForm1::StartDS() { return zuvo::StartDS(handle); }

void TForm1::FormShow() {
    platform::SetFormPosition(handle, 0, 0);
    if (!StartDD(handle)) {
        // Nothing after the display may run: the close shuts down what exists.
        Close();
        return;
    }
    CreateGdiObjects();
    gDevices.display.whitePixel = MatchColor(gDevices.surfaces[kSlotDown], kColorWhite);
    ClearSoundPointers();
    StartDS();
    StartDM(handle);
    // File numbers do not follow slot numbers: slots 0 and 1 get MUSIC3 and MUSIC4, slots 2 and 3
    // get MUSIC1 and MUSIC5.
    LoadMusicPair(gDevices.music.slots[0], gDevices.music.slots[1], "MUSIC3.mid", "MUSIC4.mid");
    LoadMusicPair(gDevices.music.slots[2], gDevices.music.slots[3], "MUSIC1.mid", "MUSIC5.mid");
    PlayMusicTrack(1);
    gMatch.context.Init();
    // Installed last, so no idle frame runs before the devices, the music and the context are set
    // up; after a failed display start it is not installed at all.
    platform::SetIdleHandler(OnIdle, this);
}

void TForm1::FormKeyDown(int32_t key) {
    switch (key) {
        case kFormKeyEscape:
            if (gMatch.context.scene == kSceneTitle || gMatch.context.scene == kSceneMenu) {
                // This range test depends on the order of the scene numbers: a scene numbered
                // above practice gets no response to Escape.
                Close();
            } else if (gMatch.context.scene > kSceneMenu && gMatch.context.scene <= kScenePractice) {
                gMatch.context.EnterTitle();
            }
            break;
        case kFormKeyF1: SwitchMusicTrack(1); break;
        case kFormKeyF2: SwitchMusicTrack(2); break;
        case kFormKeyF3: SwitchMusicTrack(3); break;
        case kFormKeyF4: SwitchMusicTrack(4); break;
        default: break;
    }
}

void TForm1::FormClose() { gMatch.context.Shutdown(); }

void TForm1::AppIdle(bool* done) {
    gMatch.context.Frame(handle);
    *done = false;
}

platform::FormDescription GameFormDescription() {
    platform::FormDescription description;
    description.caption = kGameTitle;
    description.clientWidth = kFormClientWidth;
    description.clientHeight = kFormClientHeight;
    // Only the creation position; FormShow moves the window to 0, 0.
    description.left = kFormDesignLeft;
    description.top = kFormDesignTop;
    description.borderless = true;
    return description;
}

int32_t RunGame() {
    try {
        // Without a screen there is nothing to show the form on, and no box
        // either: the backend has said why, and the status tells scripts.
        if (!platform::ApplicationInitialize()) return 1;
        platform::SetApplicationTitle(kGameTitle);
        platform::FormHandlers handlers;
        handlers.context = &gForm1;
        handlers.onShow = OnShow;
        handlers.onKeyDown = OnKeyDown;
        handlers.onClose = OnClose;
        gForm1.handle = platform::CreateMainForm(GameFormDescription(), handlers);
        if (gForm1.handle == nullptr) {
            platform::ShowException("The main form could not be created.");
            return 0;
        }
        platform::RunApplication();
        // A window that opened but could not be drawn on: said, like a
        // missing screen, and told to scripts the same way.
        return platform::ApplicationExitStatus();
    } catch (const std::exception& e) {
        platform::ShowException(e.what());
    } catch (...) {
        platform::ShowException("Unknown exception");
    }
    return 0;
}

}  // namespace zuvo
