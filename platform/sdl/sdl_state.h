#pragma once
// State the SDL backend's files share: the main form's window and the audio
// device that sound and music both use.
#include <SDL.h>

#include <array>
#include <string>

#include "common/main_form.h"

namespace platform {
namespace sdl {

// Starts an SDL subsystem once (SDL_INIT_VIDEO, SDL_INIT_AUDIO, ...).
bool InitSubsystem(Uint32 flags);

// The mixer's audio device, shared by the effects and the music: opened on
// first use, closed with its last user.
struct MixerSpec {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};
bool AcquireMixer(MixerSpec* spec);
void ReleaseMixer();

// The virtual-key code of a scancode, or 0.
int32_t VirtualKeyOf(SDL_Scancode scancode);

// SDL's current video driver is one that shows nothing anyone could see or
// answer (its offscreen, dummy and evdev drivers), or there is none.
bool VideoDriverShowsNothing();

// An environment switch is on when set to anything but "" or "0".
bool EnvironmentFlag(const char* name);

}  // namespace sdl
}  // namespace platform
