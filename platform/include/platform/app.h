#pragma once
// The application and its one main form: show, key-down and close events,
// an idle event whenever the event queue is empty, and close.
#include <cstdint>

namespace platform {

struct Window;  // the main form's window

// What the form is made from.
struct FormDescription {
    const char* caption = "";
    int32_t clientWidth = 800;
    int32_t clientHeight = 600;
    int32_t left = 0;
    int32_t top = 0;
    bool borderless = true;
};

// The form's event handlers; context is handed back to each. A null handler
// is not called.
struct FormHandlers {
    void* context = nullptr;
    void (*onShow)(void* context) = nullptr;
    // key is the virtual-key code (Esc 27, F1..F4 112..115, letters 'A'..'Z');
    // auto-repeats arrive as further key-downs.
    void (*onKeyDown)(void* context, int32_t key) = nullptr;
    void (*onClose)(void* context) = nullptr;
};

// Raised whenever the queue is empty. Leaving *wait false asks the loop not
// to wait for the next event before the next idle pass; setting it true lets
// the loop sleep until an event arrives.
using IdleHandler = void (*)(void* context, bool* wait);

bool ApplicationInitialize();
void SetApplicationTitle(const char* title);
// Makes the main form (not yet shown). One per run; null on failure.
Window* CreateMainForm(const FormDescription& description, const FormHandlers& handlers);
void SetFormPosition(Window* window, int32_t left, int32_t top);
void SetIdleHandler(IdleHandler handler, void* context);
// Shows the main form (raising its show event) and handles events one at a
// time until the form is closed. Returns when the application ends.
void RunApplication();
// Raises the close event (once) and ends the application: the loop returns
// after the current event or idle pass. A close from the window system does
// the same.
void CloseForm(Window* window);
bool FormIsClosed();
// Shows an escaped exception's text in a message box.
void ShowException(const char* what);
// What the program's status should be once RunApplication has returned: 0,
// or 1 when the backend could not show the game on the window it made (it
// has said why on standard error).
int32_t ApplicationExitStatus();

}  // namespace platform
