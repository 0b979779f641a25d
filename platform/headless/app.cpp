// The headless application: a queue of scripted events and idle passes.
#include <deque>
#include <string>
#include <vector>

#include "common/main_form.h"
#include "platform/app.h"
#include "platform/headless_app.h"
#include "platform/headless_clock.h"
#include "platform/headless_display.h"
#include "platform/headless_input.h"
#include "platform/headless_music.h"
#include "platform/headless_sound.h"
#include "platform/message_box.h"

namespace platform {
namespace {

// Runs the main form without a window, fed by scripted key-downs and closes instead of a window
// system. The form and its closing flag live in the shared main_form state, while the queue, hook
// and pass counters live in gApp. RunApplication empties the queue first, then checks the pass
// limit, then calls the hook, and only then runs an idle pass. Message boxes are recorded and
// written out as a line, so nothing waits for a user.
struct QueuedEvent {
    bool close = false;
    int32_t key = 0;
};

// What the headless loop keeps beside the shared form state.
struct HeadlessApp {
    std::deque<QueuedEvent> queue;
    headless::PassHook hook = nullptr;
    void* hookContext = nullptr;
    // Negative means no limit; 0 closes the form before the first idle pass.
    int64_t passLimit = -1;
    int64_t passes = 0;
    // The pass the hook was last called for; -1 differs from pass 0, so the hook also runs before
    // the first pass.
    int64_t hookedPass = -1;
    std::vector<headless::ShownMessage> messages;
};

HeadlessApp gApp;

}  // namespace

bool ApplicationInitialize() { return true; }

Window* CreateMainForm(const FormDescription& description, const FormHandlers& handlers) {
    main_form::Application& app = main_form::App();
    // One form at a time: a second call gets null until RunApplication or ResetApp has cleared the
    // pointer.
    if (app.form != nullptr) return nullptr;
    app.form = main_form::NewWindow(description, handlers);
    // A flag left set by an earlier run would end the new loop before its first event.
    app.closing = false;
    return app.form;
}

void SetFormPosition(Window* window, int32_t left, int32_t top) {
    if (window == nullptr) return;
    window->description.left = left;
    window->description.top = top;
}

void RunApplication() {
    main_form::Application& app = main_form::App();
    Window* form = app.form;
    if (form == nullptr) return;
    if (form->handlers.onShow != nullptr) form->handlers.onShow(form->handlers.context);
    while (!app.closing) {
        if (!gApp.queue.empty()) {
            // Copied out before the pop, which destroys the queued element; the handler may then
            // queue more events.
            const QueuedEvent e = gApp.queue.front();
            gApp.queue.pop_front();
            if (e.close) {
                CloseForm(form);
            } else if (form->handlers.onKeyDown != nullptr) {
                form->handlers.onKeyDown(form->handlers.context, e.key);
            }
            continue;
        }
        // Reached only with an empty queue, so queued events are handled even at the limit. With a
        // limit of 2, passes 0 and 1 run and the form closes when the count is 2.
        if (gApp.passLimit >= 0 && gApp.passes >= gApp.passLimit) {
            CloseForm(form);
            break;
        }
        if (gApp.hook != nullptr && gApp.hookedPass != gApp.passes) {
            gApp.hookedPass = gApp.passes;  // once per pass, even when it queued events
            gApp.hook(gApp.hookContext, gApp.passes);
            if (!gApp.queue.empty() || app.closing) continue;  // handle what the script queued first
        }
        if (app.idle == nullptr) {
            // Nothing would ever happen again: waiting for an event means the end.
            CloseForm(form);
            break;
        }
        // The answer is not read: this loop never sleeps, whatever the handler asks for.
        bool wait = false;
        app.idle(app.idleContext, &wait);
        ++gApp.passes;
    }
    // From here FormCaption gives an empty string and FormPosition leaves its outputs untouched.
    app.form = nullptr;
    delete form;
}

void ShowMessageBox(const char* text, const char* caption, const char* detail) {
    const char* t = text != nullptr ? text : "";
    const char* c = caption != nullptr ? caption : "";
    gApp.messages.push_back({t, c});
    main_form::WriteMessageLine(c, t, detail);
}

namespace headless {

void QueueKeyDown(int32_t key) { gApp.queue.push_back({false, key}); }
void QueueWindowClose() { gApp.queue.push_back({true, 0}); }
void SetPassHook(PassHook hook, void* context) {
    gApp.hook = hook;
    gApp.hookContext = context;
}
void SetIdlePassLimit(int64_t passes) { gApp.passLimit = passes; }
int64_t IdlePassCount() { return gApp.passes; }
std::string ApplicationTitle() { return main_form::App().title; }
std::string FormCaption() { return main_form::App().form != nullptr ? main_form::App().form->caption : ""; }
void FormPosition(int32_t* left, int32_t* top) {
    const Window* form = main_form::App().form;
    if (form == nullptr) return;
    if (left != nullptr) *left = form->description.left;
    if (top != nullptr) *top = form->description.top;
}
void ResetApp() {
    delete main_form::App().form;
    main_form::App() = main_form::Application{};
    gApp = HeadlessApp{};
}

void ResetBackend() {
    ResetApp();
    ResetClock();
    ResetDisplay();
    ResetSound();
    ResetMusic();
    ResetInput();
}
const std::vector<ShownMessage>& ShownMessages() { return gApp.messages; }
void ClearShownMessages() { gApp.messages.clear(); }

}  // namespace headless
}  // namespace platform
