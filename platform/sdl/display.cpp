// Presenting through SDL: the window goes full-screen desktop and each
// frame of palette indices is converted into a streaming texture, shown
// scaled with the aspect kept and nearest sampling.

#include "platform/display.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/backend_display.h"
#include "core/frame_convert.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_state.h"
#include "sdl/window_manager.h"

namespace platform {
namespace {

struct Screen {
    Window* form = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

Screen gScreen;

// The texture each frame is converted into.
SDL_Texture* MakeFrameTexture(int32_t width, int32_t height) {
    return SDL_CreateTexture(gScreen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
}

// The window is there but nothing can be drawn on it: the game would run
// unseen. Said once, in SDL's words, and the program ends with status 1 as
// it does without a screen.
void CannotShow(const char* what, const std::string& why) {
    std::fprintf(stderr, "%s: cannot show the game on its window (%s): %s\n", program_invocation_short_name, what,
                 why.c_str());
    main_form::App().exitStatus = 1;
}

}  // namespace

namespace backend {

bool TakeDisplay(Window* window) {
    if (window == nullptr || window->window == nullptr || sdl::UnseenDriverUnasked()) return false;
    gScreen.form = window;
    if (!sdl::EnvironmentFlag("ZUVO_WINDOWED")) {
        // Cover the screen first: without a window manager the full-screen
        // request alone leaves the window where it was made.
        SDL_Rect bounds;
        const int index = SDL_GetWindowDisplayIndex(window->window);
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) == 0) {
            // Each request makes SDL wait for a window manager's answer, so
            // ask only for what is not so already.
            int x = 0, y = 0, w = 0, h = 0;
            SDL_GetWindowPosition(window->window, &x, &y);
            SDL_GetWindowSize(window->window, &w, &h);
            if (x != bounds.x || y != bounds.y) SDL_SetWindowPosition(window->window, bounds.x, bounds.y);
            if (w != bounds.w || h != bounds.h) SDL_SetWindowSize(window->window, bounds.w, bounds.h);
        }
        // Without a window manager the window already is all there is on
        // the screen, and asking would only wait for an answer that never comes.
        if (sdl::WindowManagerPresent(window->window) &&
            SDL_SetWindowFullscreen(window->window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            CannotShow("no full screen", SDL_GetError());
            return false;
        }
        SDL_RaiseWindow(window->window);
        SDL_ShowCursor(SDL_DISABLE);  // nothing on the game's screens is pointed at
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    gScreen.renderer = SDL_CreateRenderer(window->window, -1, 0);
    if (gScreen.renderer != nullptr) return true;
    const std::string first = SDL_GetError();
    gScreen.renderer = SDL_CreateRenderer(window->window, -1, SDL_RENDERER_SOFTWARE);
    if (gScreen.renderer != nullptr) return true;
    const std::string second = SDL_GetError();
    CannotShow("no renderer", second == first ? first : first + "; in software: " + second);
    return false;
}

bool SetMode(int32_t width, int32_t height, int32_t) {
    if (gScreen.renderer == nullptr) return false;
    if (SDL_RenderSetLogicalSize(gScreen.renderer, width, height) != 0) {
        CannotShow("no scaling to the screen", SDL_GetError());
        return false;
    }
    gScreen.texture = MakeFrameTexture(width, height);
    if (gScreen.texture == nullptr) {
        CannotShow("no streaming texture", SDL_GetError());
        return false;
    }
    return true;
}

// The whole screen each time: after a present the renderer's back buffer
// may hold anything, so a repaint clears, copies and presents it all again.
bool ShowFrame(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) {
    if (gScreen.texture == nullptr) return false;
    void* out = nullptr;
    int outPitch = 0;
    if (SDL_LockTexture(gScreen.texture, nullptr, &out, &outPitch) != 0) return false;
    ConvertFrameToArgb(pixels, pitch, width, height, static_cast<uint32_t*>(out), outPitch);
    SDL_UnlockTexture(gScreen.texture);
    SDL_SetRenderDrawColor(gScreen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(gScreen.renderer);
    if (SDL_RenderCopy(gScreen.renderer, gScreen.texture, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(gScreen.renderer);
    return true;
}

void GiveBackDisplay() {
    if (gScreen.texture != nullptr) SDL_DestroyTexture(gScreen.texture);
    if (gScreen.renderer != nullptr) SDL_DestroyRenderer(gScreen.renderer);
    if (gScreen.form != nullptr && gScreen.form->window != nullptr && !sdl::EnvironmentFlag("ZUVO_WINDOWED")) {
        SDL_SetWindowFullscreen(gScreen.form->window, 0);
        SDL_ShowCursor(SDL_ENABLE);
    }
    gScreen = Screen{};
}

}  // namespace backend
}  // namespace platform

namespace platform::sdl {

void WindowGoing(Window* window) {
    if (window != nullptr && gScreen.form == window) backend::GiveBackDisplay();
}

void ScreenLost(bool texturesLost) {
    if (texturesLost && gScreen.texture != nullptr) {
        // The old texture is gone with the device; the next flip fills a new one.
        SDL_DestroyTexture(gScreen.texture);
        gScreen.texture = MakeFrameTexture(kScreenWidth, kScreenHeight);
    }
    RepaintAtNextFlip();
}

}  // namespace platform::sdl
