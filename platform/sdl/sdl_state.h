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
// first use, with the master bus (sdl/master_bus.h) on its post-mix hook,
// closed with its last user.
struct MixerSpec {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};
bool AcquireMixer(MixerSpec* spec);
void ReleaseMixer();
// Why the last AcquireMixer failed, in SDL's words with the driver named;
// "" once one succeeded.
const std::string& MixerFailure();

// Waits for the next event, at most timeoutMs milliseconds (kWaitForever:
// no limit); false when none came. SDL's own wait, ended by an event, sends
// its first window a wake-up over a second X connection. A window destroyed
// right after (a box on its answer, the form on its close) can make that
// request fail, and Xlib's default handler ends the program for it. Polling
// never asks for a wake-up.
constexpr Uint32 kWaitForever = 0xFFFFFFFF;
bool WaitForEvent(SDL_Event* e, Uint32 timeoutMs);

// The virtual-key code of a scancode, or 0.
int32_t VirtualKeyOf(SDL_Scancode scancode);

// SDL's current video driver is one that shows nothing anyone could see or
// answer (its offscreen, dummy and evdev drivers), or there is none.
bool VideoDriverShowsNothing();
// The same for a driver by name (null: none).
bool DriverShowsNothing(const char* driver);
// Where SDL reaches no screen it falls back by itself to a driver that shows
// nothing: the game would then play unseen, and no key could quit it. Such a
// driver is taken only when one was named (SDL_VIDEODRIVER or SDL's hint, as
// the tests do); true when SDL fell back to one unasked.
bool UnseenDriverUnasked();

// An environment switch is on when set to anything but "" or "0".
bool EnvironmentFlag(const char* name);

}  // namespace sdl
}  // namespace platform
