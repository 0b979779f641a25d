// The application and its main form over an SDL window: one event at a time,
// the idle handler whenever the queue is empty.
#include "platform/app.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sdl/sdl_display.h"
#include "sdl/sdl_state.h"

namespace platform {
namespace {

void HandleEvent(Window* form, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: CloseForm(form); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: CloseForm(form); break;
                // The screen no longer shows the last frame: a frame equal to
                // it would otherwise not be presented again.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: sdl::ScreenLost(false); break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET: sdl::ScreenLost(false); break;
        case SDL_RENDER_DEVICE_RESET: sdl::ScreenLost(true); break;
        case SDL_KEYDOWN: {
            const int32_t key = sdl::VirtualKeyOf(e.key.keysym.scancode);
            if (key != 0 && form->handlers.onKeyDown != nullptr) form->handlers.onKeyDown(form->handlers.context, key);
            break;
        }
        default: break;
    }
}

// The display the environment names, as a player would look for it:
// "DISPLAY=:5", or that neither display variable is set; and the driver,
// when one is named.
std::string DisplayNamed() {
    std::string named;
    const auto add = [&named](const std::string& part) { named += (named.empty() ? "" : ", ") + part; };
    bool display = false;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || value[0] == '\0') continue;
        add(std::string(name) + "=" + value);
        display = display || std::string(name) != "SDL_VIDEODRIVER";
    }
    if (!display) add("DISPLAY and WAYLAND_DISPLAY not set");
    return named;
}

// Why no driver that shows something would start, in SDL's words: the
// fallback's success left no reason, so each is tried once more by name.
std::string WhyNoScreenDriver() {
    std::string why;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (driver == nullptr || sdl::DriverShowsNothing(driver)) continue;
        if (SDL_VideoInit(driver) == 0) {
            SDL_VideoQuit();  // a screen that came up only now; too late for this start
            continue;
        }
        why += std::string(why.empty() ? "" : "; ") + SDL_GetError();
    }
    return why.empty() ? "no video driver that shows a window started" : why;
}

void SayNoDisplay(const std::string& why) {
    std::fprintf(stderr, "%s: cannot open a display (%s): %s\n", program_invocation_short_name, DisplayNamed().c_str(),
                 why.c_str());
}

// A closed terminal ends the game as a terminate signal does: SDL makes that
// a quit, and the quit closes the form through the normal shutdown.
void HangUpAsTerminate(int) { raise(SIGTERM); }

// Only where nobody chose otherwise (nohup ignores the hang-up), as SDL does
// for the signals it takes.
void TreatHangUpAsTerminate() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = HangUpAsTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

bool ApplicationInitialize() {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!sdl::InitSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
        SayNoDisplay(SDL_GetError());
        return false;
    }
    // A screen nobody sees is no screen: the game would play unseen.
    if (sdl::UnseenDriverUnasked()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SayNoDisplay(WhyNoScreenDriver());
        return false;
    }
    TreatHangUpAsTerminate();
    return true;
}

Window* CreateMainForm(const FormDescription& description, const FormHandlers& handlers) {
    main_form::Application& app = main_form::App();
    if (app.form != nullptr || !sdl::InitSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return nullptr;
    Window* form = main_form::NewWindow(description, handlers);
    const std::string& name = !form->caption.empty() ? form->caption : app.title;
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
    // Made for OpenGL from the start: the renderer would otherwise make the
    // window again, with a second round of mapping and full-screen waits.
    form->window = SDL_CreateWindow(name.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (form->window == nullptr) form->window = SDL_CreateWindow(name.c_str(), x, y, w, h, flags);
    if (form->window == nullptr) {
        delete form;
        return nullptr;
    }
    app.form = form;
    app.closing = false;
    return form;
}

void SetFormPosition(Window* window, int32_t left, int32_t top) {
    if (window == nullptr || window->window == nullptr) return;
    window->description.left = left;
    window->description.top = top;
    // Each move makes SDL wait for a window manager's answer; skip a move
    // that changes nothing.
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->window, &x, &y);
    if (x != left || y != top) SDL_SetWindowPosition(window->window, left, top);
}

void RunApplication() {
    main_form::Application& app = main_form::App();
    Window* form = app.form;
    if (form == nullptr) return;
    SDL_ShowWindow(form->window);
    if (form->handlers.onShow != nullptr) form->handlers.onShow(form->handlers.context);
    while (!app.closing) {
        SDL_Event e;
        if (SDL_PollEvent(&e) != 0) {
            HandleEvent(form, e);
            continue;
        }
        bool wait = app.idle == nullptr;
        if (app.idle != nullptr) app.idle(app.idleContext, &wait);
        if (wait && !app.closing && sdl::WaitForEvent(&e, sdl::kWaitForever)) HandleEvent(form, e);
    }
    sdl::WindowGoing(form);
    SDL_DestroyWindow(form->window);
    app.form = nullptr;
    delete form;
}

}  // namespace platform
