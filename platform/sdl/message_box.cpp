// Message boxes: a small window of our own, its texts drawn with FreeType in
// a face that covers them, closed by Return, Esc, Space, the OK button or
// the window's close button. The text always goes to standard error as well,
// so that a message is never lost where no box can be shown.
#include "platform/message_box.h"

#include <algorithm>
#include <vector>

#include "common/main_form.h"
#include "core/message_box_picture.h"
#include "sdl/sdl_state.h"
#include "sdl/window_manager.h"

namespace platform {
namespace {

constexpr int32_t kWidestText = 640;

Uint32 WindowOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT: return e.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return e.key.windowID;
        case SDL_TEXTEDITING: return e.edit.windowID;
        case SDL_TEXTINPUT: return e.text.windowID;
        case SDL_MOUSEMOTION: return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e.button.windowID;
        case SDL_MOUSEWHEEL: return e.wheel.windowID;
        default: return 0;
    }
}

// Key presses for the game kept while a box waits: more than anyone types
// at a box, few enough that a held key's repeats cannot pile up.
constexpr size_t kKeyPressesKept = 64;

// Keeps an event meant for another window, for the game's loop to see once
// the box is gone: what it acts on, and no more. A quit ends the box. Window
// events are kept one of each kind per window, the latest, and a renderer's
// reset once: the game's frame must be shown again after either. Mouse,
// joystick and text events are dropped: the game reads none of them (SDL
// keeps the joysticks' and keyboard's state as it pumps), and a pointer
// moved over the game's window sends them by the thousand while a box waits.
void KeepForTheGame(const SDL_Event& e, std::vector<SDL_Event>* kept, size_t* keyPresses) {
    switch (e.type) {
        case SDL_QUIT: break;
        case SDL_WINDOWEVENT:
            for (SDL_Event& k : *kept) {
                if (k.type == SDL_WINDOWEVENT && k.window.windowID == e.window.windowID &&
                    k.window.event == e.window.event) {
                    k = e;
                    return;
                }
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            for (const SDL_Event& k : *kept) {
                if (k.type == e.type) return;
            }
            break;
        case SDL_KEYDOWN:
            if (*keyPresses == kKeyPressesKept) return;
            ++*keyPresses;
            break;
        default: return;
    }
    kept->push_back(e);
}

bool Inside(const Rect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void Present(SDL_Window* window, message_box::Picture& picture) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                             picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr) return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

// Runs the box until it is closed. What the game acts on of the events meant
// for other windows is kept and handed back afterwards, so the game still
// sees it. A quit (a log-out, a terminate signal) closes the box too and is
// handed back, so that the game ends instead of waiting for someone to answer.
void RunBox(SDL_Window* box, message_box::Picture& picture, std::vector<SDL_Event>* kept) {
    const Uint32 id = SDL_GetWindowID(box);
    bool pressed = false;  // the OK button was pressed and not yet released
    size_t keyPresses = 0;
    Present(box, picture);
    for (;;) {
        SDL_Event e;
        // A short wait: a lost expose costs at most this long a blank box.
        if (!sdl::WaitForEvent(&e, 250)) {
            Present(box, picture);
            continue;
        }
        if (WindowOf(e) != id) {
            KeepForTheGame(e, kept, &keyPresses);
            if (e.type == SDL_QUIT) return;
            continue;
        }
        switch (e.type) {
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    Present(box, picture);
                break;
            case SDL_KEYDOWN:
                switch (e.key.keysym.scancode) {
                    case SDL_SCANCODE_RETURN:
                    case SDL_SCANCODE_KP_ENTER:
                    case SDL_SCANCODE_ESCAPE:
                    case SDL_SCANCODE_SPACE: return;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) pressed = Inside(picture.button, e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pressed && Inside(picture.button, e.button.x, e.button.y))
                    return;
                if (e.button.button == SDL_BUTTON_LEFT) pressed = false;
                break;
            default: break;
        }
    }
}

// A quit waits for the game's loop: the game is ending, and a box would
// only hold it up.
bool QuitWaiting() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void ShowBox(const char* text, const char* caption) {
    const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (videoWasUp && QuitWaiting()) return;
    if (!sdl::InitSubsystem(SDL_INIT_VIDEO)) return;
    const main_form::Application& app = main_form::App();
    SDL_Window* owner = app.form != nullptr ? app.form->window : nullptr;
    SDL_Window* box = nullptr;
    bool managed = true;
    message_box::Picture picture;
    if (!sdl::VideoDriverShowsNothing()) {
        const int display = owner != nullptr ? std::max(SDL_GetWindowDisplayIndex(owner), 0) : 0;
        SDL_Rect bounds{0, 0, 800, 600};
        SDL_GetDisplayUsableBounds(display, &bounds);
        const int32_t widest = std::min(kWidestText, bounds.w - 80);
        if (message_box::DrawPicture(text, caption, false, widest, &picture)) {
            box = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                   SDL_WINDOWPOS_CENTERED_DISPLAY(display), picture.width, picture.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
        }
        // Nobody draws a title bar on a bare X server: the box shows its
        // caption itself.
        managed = box == nullptr || sdl::WindowManagerPresent(box);
        if (!managed && message_box::DrawPicture(text, caption, true, widest, &picture)) {
            SDL_SetWindowSize(box, picture.width, picture.height);
            SDL_SetWindowPosition(box, bounds.x + (bounds.w - picture.width) / 2,
                                  bounds.y + (bounds.h - picture.height) / 2);
        }
    }
    if (box == nullptr) {
        if (!videoWasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    // Kept above the game's full-screen window by the window manager.
    if (owner != nullptr) SDL_SetWindowModalFor(box, owner);
    const int cursor = SDL_ShowCursor(SDL_QUERY);  // the game hides it
    SDL_ShowCursor(SDL_ENABLE);

    sdl::KeyboardFocus focus;
    if (!managed) focus = sdl::KeyboardFocusNow(box);
    SDL_ShowWindow(box);
    SDL_RaiseWindow(box);
    if (!managed) SDL_SetWindowInputFocus(box);  // the keys go to the box, not to the game
    std::vector<SDL_Event> kept;
    RunBox(box, picture, &kept);
    sdl::GiveBackKeyboardFocus(focus);
    SDL_DestroyWindow(box);

    SDL_ShowCursor(cursor);
    if (!videoWasUp) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);  // nothing was there to see the kept events
        return;
    }
    for (SDL_Event& e : kept) SDL_PushEvent(&e);
}

}  // namespace

void ShowMessageBox(const char* text, const char* caption, const char* detail) {
    const char* t = text != nullptr ? text : "";
    const char* c = caption != nullptr ? caption : "";
    main_form::WriteMessageLine(c, t, detail);
    if (sdl::EnvironmentFlag("ZUVO_NO_MESSAGE_BOX")) return;
    ShowBox(t, c);
}

}  // namespace platform
