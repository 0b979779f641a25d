#pragma once
// Whether anyone manages the SDL window's place on the screen.
#include <SDL.h>

namespace platform::sdl {

// False only when the window is on an X display that has no window manager
// running (a bare X server). Then nobody answers a full-screen request, and
// SDL would sit out its whole wait for the answer.
bool WindowManagerPresent(SDL_Window* window);

}  // namespace platform::sdl

namespace platform::sdl {

// Who has the X keyboard focus. Where no window manager runs, SDL gives the
// keys to each window it shows and nobody hands them back when that window
// goes: a window of ours that comes and goes gives them back itself.
struct KeyboardFocus {
    void* display = nullptr;   // the X display; null on any other
    unsigned long window = 0;  // the X window (or pointer root, or none) that has it
    int revertTo = 0;
};

// The focus on the window's display, taken before the window is shown.
KeyboardFocus KeyboardFocusNow(SDL_Window* window);
void GiveBackKeyboardFocus(const KeyboardFocus& focus);

}  // namespace platform::sdl
