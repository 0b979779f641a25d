// The application and its main form over an SDL window: one event at a time,
// the idle handler whenever the queue is empty.
#include "platform/app.h"

#include <string>

#include "platform/message_box.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_state.h"

namespace platform {
namespace {

struct Application {
    std::string title;
    Window* form = nullptr;
    IdleHandler idle = nullptr;
    void* idleContext = nullptr;
    bool closing = false;
};

Application gApp;

void HandleEvent(Window* form, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            CloseForm(form);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) CloseForm(form);
            break;
        case SDL_KEYDOWN: {
            const int32_t key = sdl::VirtualKeyOf(e.key.keysym.scancode);
            if (key != 0 && form->handlers.onKeyDown != nullptr) form->handlers.onKeyDown(form->handlers.context, key);
            break;
        }
        default:
            break;
    }
}

}  // namespace

bool ApplicationInitialize() {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    return sdl::InitSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SetApplicationTitle(const char* title) { gApp.title = title != nullptr ? title : ""; }

Window* CreateMainForm(const FormDescription& description, const FormHandlers& handlers) {
    if (gApp.form != nullptr || !sdl::InitSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return nullptr;
    auto* form = new Window;
    form->description = description;
    form->handlers = handlers;
    form->caption = description.caption != nullptr ? description.caption : "";
    const std::string& name = !form->caption.empty() ? form->caption : gApp.title;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (description.borderless) flags |= SDL_WINDOW_BORDERLESS;
    int x = description.left, y = description.top;
    int w = description.clientWidth > 0 ? description.clientWidth : 800;
    int h = description.clientHeight > 0 ? description.clientHeight : 600;
    SDL_Rect screen;
    if (!sdl::EnvironmentFlag("ZUVO_WINDOWED") && SDL_GetDisplayBounds(0, &screen) == 0) {
        // The display will cover the screen with this window. Made there from
        // the start, it does so even where no window manager honours a later
        // full-screen, move or resize request.
        x = screen.x;
        y = screen.y;
        w = screen.w;
        h = screen.h;
    }
    form->window = SDL_CreateWindow(name.c_str(), x, y, w, h, flags);
    if (form->window == nullptr) {
        delete form;
        return nullptr;
    }
    gApp.form = form;
    gApp.closing = false;
    return form;
}

void SetFormPosition(Window* window, int32_t left, int32_t top) {
    if (window == nullptr || window->window == nullptr) return;
    window->description.left = left;
    window->description.top = top;
    SDL_SetWindowPosition(window->window, left, top);
}

void SetIdleHandler(IdleHandler handler, void* context) {
    gApp.idle = handler;
    gApp.idleContext = context;
}

void CloseForm(Window* window) {
    if (window == nullptr || window != gApp.form || gApp.closing) return;
    gApp.closing = true;
    if (window->handlers.onClose != nullptr) window->handlers.onClose(window->handlers.context);
}

bool FormIsClosed() { return gApp.form == nullptr || gApp.closing; }

void RunApplication() {
    Window* form = gApp.form;
    if (form == nullptr) return;
    SDL_ShowWindow(form->window);
    if (form->handlers.onShow != nullptr) form->handlers.onShow(form->handlers.context);
    while (!gApp.closing) {
        SDL_Event e;
        if (SDL_PollEvent(&e) != 0) {
            HandleEvent(form, e);
            continue;
        }
        bool wait = gApp.idle == nullptr;
        if (gApp.idle != nullptr) gApp.idle(gApp.idleContext, &wait);
        if (wait && !gApp.closing && SDL_WaitEvent(&e) != 0) HandleEvent(form, e);
    }
    sdl::WindowGoing(form);
    SDL_DestroyWindow(form->window);
    gApp.form = nullptr;
    delete form;
}

void ShowException(const char* what) { ShowMessageBox(what != nullptr ? what : "unknown error", "Error"); }

}  // namespace platform
