#pragma once
// Whether anyone manages the SDL window's place on the screen.
#include <SDL.h>

namespace platform::sdl {

// False only when the window is on an X display that has no window manager
// running (a bare X server). Then nobody answers a full-screen request, and
// SDL would sit out its whole wait for the answer.
bool WindowManagerPresent(SDL_Window* window);

}  // namespace platform::sdl
