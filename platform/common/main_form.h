#pragma once
// The application's one main form and the calls that work alike in every
// backend: the title, the idle handler and the once-only close. Each backend
// makes the form, runs the event loop and shows message boxes itself.
#include <string>

#include "platform/app.h"

struct SDL_Window;

namespace platform {

struct Window {
    SDL_Window* window = nullptr;  // the SDL backend's window; none headless
    FormDescription description;
    FormHandlers handlers;
    std::string caption;
};

namespace main_form {

struct Application {
    std::string title;
    Window* form = nullptr;  // the main form, while the application runs
    IdleHandler idle = nullptr;
    void* idleContext = nullptr;
    bool closing = false;  // the close event was raised
    int32_t exitStatus = 0;
};

Application& App();

// A form made from its description, not yet the application's.
Window* NewWindow(const FormDescription& description, const FormHandlers& handlers);

// A message box's line on standard error, "caption: text", with detail (the
// system's own reason) after it in brackets when there is one.
void WriteMessageLine(const char* caption, const char* text, const char* detail);

}  // namespace main_form
}  // namespace platform
