// The headless application: a queue of scripted events and idle passes.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/headless_app.h"
#include "platform/message_box.h"

namespace platform {

struct Window {
    FormDescription description;
    FormHandlers handlers;
    std::string caption;
};

namespace {

struct QueuedEvent {
    bool close = false;
    int32_t key = 0;
};

struct HeadlessApp {
    std::string title;
    Window* form = nullptr;
    IdleHandler idle = nullptr;
    void* idleContext = nullptr;
    std::deque<QueuedEvent> queue;
    headless::PassHook hook = nullptr;
    void* hookContext = nullptr;
    int64_t passLimit = -1;
    int64_t passes = 0;
    int64_t hookedPass = -1;
    bool closing = false;  // the close event was raised
    std::vector<headless::ShownMessage> messages;
};

HeadlessApp gApp;

}  // namespace

bool ApplicationInitialize() { return true; }

void SetApplicationTitle(const char* title) { gApp.title = title != nullptr ? title : ""; }

Window* CreateMainForm(const FormDescription& description, const FormHandlers& handlers) {
    if (gApp.form != nullptr) return nullptr;
    gApp.form = new Window{description, handlers, description.caption != nullptr ? description.caption : ""};
    gApp.closing = false;
    return gApp.form;
}

void SetFormPosition(Window* window, int32_t left, int32_t top) {
    if (window == nullptr) return;
    window->description.left = left;
    window->description.top = top;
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
    if (form->handlers.onShow != nullptr) form->handlers.onShow(form->handlers.context);
    while (!gApp.closing) {
        if (!gApp.queue.empty()) {
            const QueuedEvent e = gApp.queue.front();
            gApp.queue.pop_front();
            if (e.close) {
                CloseForm(form);
            } else if (form->handlers.onKeyDown != nullptr) {
                form->handlers.onKeyDown(form->handlers.context, e.key);
            }
            continue;
        }
        if (gApp.passLimit >= 0 && gApp.passes >= gApp.passLimit) {
            CloseForm(form);
            break;
        }
        if (gApp.hook != nullptr && gApp.hookedPass != gApp.passes) {
            gApp.hookedPass = gApp.passes;  // once per pass, even when it queued events
            gApp.hook(gApp.hookContext, gApp.passes);
            if (!gApp.queue.empty() || gApp.closing) continue;  // handle what the script queued first
        }
        if (gApp.idle == nullptr) {
            // Nothing would ever happen again: waiting for an event means the end.
            CloseForm(form);
            break;
        }
        bool wait = false;
        gApp.idle(gApp.idleContext, &wait);
        ++gApp.passes;
    }
    gApp.form = nullptr;
    delete form;
}

void ShowException(const char* what) { ShowMessageBox(what != nullptr ? what : "unknown error", "Error"); }

void ShowMessageBox(const char* text, const char* caption) {
    gApp.messages.push_back({text != nullptr ? text : "", caption != nullptr ? caption : ""});
    std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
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
std::string ApplicationTitle() { return gApp.title; }
std::string FormCaption() { return gApp.form != nullptr ? gApp.form->caption : ""; }
void FormPosition(int32_t* left, int32_t* top) {
    if (gApp.form == nullptr) return;
    if (left != nullptr) *left = gApp.form->description.left;
    if (top != nullptr) *top = gApp.form->description.top;
}
void ResetApp() {
    delete gApp.form;
    gApp = HeadlessApp{};
}
const std::vector<ShownMessage>& ShownMessages() { return gApp.messages; }
void ClearShownMessages() { gApp.messages.clear(); }

}  // namespace headless
}  // namespace platform
