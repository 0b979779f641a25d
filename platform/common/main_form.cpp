// The main-form calls both backends share.
#include "common/main_form.h"

#include <cstdio>

#include "platform/message_box.h"

namespace platform {
namespace main_form {

Application& App() {
    // Made at the first call, so it is ready however early a caller asks for it.
    static Application app;
    return app;
}

void WriteMessageLine(const char* caption, const char* text, const char* detail) {
    if (detail != nullptr && detail[0] != '\0') {
        std::fprintf(stderr, "%s: %s (%s)\n", caption, text, detail);
    } else {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }
}

Window* NewWindow(const FormDescription& description, const FormHandlers& handlers) {
    auto* window = new Window;
    window->description = description;
    window->handlers = handlers;
    // A std::string cannot be built from a null pointer, so a missing caption becomes an empty
    // one.
    window->caption = description.caption != nullptr ? description.caption : "";
    return window;
}

}  // namespace main_form

void SetApplicationTitle(const char* title) { main_form::App().title = title != nullptr ? title : ""; }

void SetIdleHandler(IdleHandler handler, void* context) {
    main_form::App().idle = handler;
    main_form::App().idleContext = context;
}

void CloseForm(Window* window) {
    main_form::Application& app = main_form::App();
    if (window == nullptr || window != app.form || app.closing) return;
    // Set before the handler runs, so a CloseForm call made from inside onClose returns at the
    // check above instead of raising the event again.
    app.closing = true;
    if (window->handlers.onClose != nullptr) window->handlers.onClose(window->handlers.context);
}

// Also true before the application has a form, not only after a close.
bool FormIsClosed() { return main_form::App().form == nullptr || main_form::App().closing; }

int32_t ApplicationExitStatus() { return main_form::App().exitStatus; }

void ShowException(const char* what) { ShowMessageBox(what != nullptr ? what : "unknown error", "Error"); }

}  // namespace platform
