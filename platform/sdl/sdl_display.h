#pragma once
// The display's side of the SDL window.
namespace platform {
struct Window;
namespace sdl {
// The window is about to be destroyed: the renderer made on it goes first.
void WindowGoing(Window* window);
}  // namespace sdl
}  // namespace platform
