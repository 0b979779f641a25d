/*
 * Defines XSendEvent in the program itself, counts matching sends and keeps their latest
 * connection in two atomics, then forwards the call to libX11.
 */
#include "tests/platform/sdl/x_send_event_probe.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<int> gWakeUps{0};
std::atomic<Display*> gWakeUpConnection{nullptr};

}  // namespace

// Found before libX11's own by every library the program loads.
extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask, XEvent* event) {
    using Real = Status (*)(Display*, Window, Bool, long, XEvent*);
    // RTLD_NEXT skips this definition; an ordinary lookup could find it again and recurse without
    // end.
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XSendEvent"));
    if (event != nullptr && event->type == ClientMessage && event->xclient.format == 8) {
        gWakeUpConnection = display;
        ++gWakeUps;
    }
    return real(display, window, propagate, mask, event);
}

namespace zuvo::testing {

int SdlWakeUpsSent() { return gWakeUps.load(); }

void FinishSdlWakeUps() {
    // Null until a wake-up was seen, so there is then nothing to wait for; False keeps queued
    // events.
    if (Display* display = gWakeUpConnection.load()) XSync(display, False);
}

}  // namespace zuvo::testing
