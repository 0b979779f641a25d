/*
 * Asks the X server behind an SDL window whether a window manager runs and who holds the keyboard
 * focus, and hands that focus back. Off X11 both queries give a harmless answer: a manager is
 * reported as present, and the focus record keeps its null display. That null later makes
 * GiveBackKeyboardFocus do nothing, so callers need no platform check.
 */
#include "sdl/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::sdl {

bool WindowManagerPresent(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // A running window manager names its check window on the root window
    // (the extended window manager hints).
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    // A missing property still returns Success, with type None and a count of 0, so the status
    // alone proves nothing.
    const bool present = status == Success && type == XA_WINDOW && format == 32 && count == 1;
    if (data != nullptr) XFree(data);
    return present;
}

namespace {

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// A focus request can name a window that went away meanwhile; Xlib's own
// handler would end the program for that.
void SetFocusQuietly(Display* display, Window window, int revertTo) {
    // X errors arrive late. This sync delivers those of earlier requests to the previous handler;
    // the one after the request draws out its own error while IgnoreXError is still installed.
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler(IgnoreXError);
    XSetInputFocus(display, window, revertTo, CurrentTime);
    XSync(display, False);
    XSetErrorHandler(previous);
}

}  // namespace

KeyboardFocus KeyboardFocusNow(SDL_Window* window) {
    KeyboardFocus focus;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return focus;
    Display* display = info.info.x11.display;
    Window had = None;
    int revertTo = RevertToNone;
    XGetInputFocus(display, &had, &revertTo);
    focus.display = display;
    focus.window = had;
    focus.revertTo = revertTo;
    return focus;
}

void GiveBackKeyboardFocus(const KeyboardFocus& focus) {
    if (focus.display == nullptr) return;
    SetFocusQuietly(static_cast<Display*>(focus.display), focus.window, focus.revertTo);
}

}  // namespace platform::sdl
