#pragma once
// The display's side of the SDL window.
namespace platform {
struct Window;
namespace sdl {
// The window is about to be destroyed: the renderer made on it goes first.
void WindowGoing(Window* window);
// The screen lost the picture it showed (the window uncovered, resized,
// shown again or moved to another screen, or the renderer reset): the next
// flip presents its frame even when unchanged. With texturesLost the
// renderer's device was reset and the texture is made anew.
void ScreenLost(bool texturesLost);
}  // namespace sdl
}  // namespace platform
