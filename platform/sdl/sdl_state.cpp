/*
 * Keeps one SDL audio device that its users share, and answers small questions about events, keys,
 * drivers and environment switches. The device lives by a count: the first successful AcquireMixer
 * opens it and hooks in the master bus, later ones only hand out the stored spec, and the
 * ReleaseMixer that brings the count to zero undoes both. When opening fails, the reason is put
 * together at once, while SDL still holds its error, and stays readable through MixerFailure until
 * another attempt replaces or clears it.
 */
#include "sdl/sdl_state.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

#include "sdl/master_bus.h"

namespace platform::sdl {
namespace {

int gMixerUsers = 0;
MixerSpec gSpec;
std::string gMixerFailure;

// Neither drives sound hardware, so trying them would tell nothing about why the real drivers
// failed.
bool DriverOnlyByName(const char* driver) {
    return SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "disk") == 0;
}

// No audio driver started. SDL's error tells only of the last one it tried,
// so without one named each is tried once more by name for its own reason.
std::string WhyNoAudioDriver() {
    // Copied first, because the attempts below overwrite SDL's error.
    const std::string error = SDL_GetError();
    const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (asked != nullptr && asked[0] != '\0') return std::string("SDL_AUDIODRIVER=") + asked + ": " + error;
    std::string why;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* driver = SDL_GetAudioDriver(i);
        if (driver == nullptr || DriverOnlyByName(driver)) continue;
        if (SDL_AudioInit(driver) == 0) {
            SDL_AudioQuit();  // came up only now; too late for this start
            continue;
        }
        why += std::string(why.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    return why.empty() ? error : why;
}

// The driver started but opened no device.
std::string WhyNoAudioDevice(const char* error) {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("audio driver ") + (driver != nullptr ? driver : "none") + ": " + error;
}

}  // namespace

bool InitSubsystem(Uint32 flags) {
    // SDL counts the starts of a subsystem, so one already running is not started again. With
    // several flags, all of them must be up to skip the call.
    if (SDL_WasInit(flags) == flags) return true;
    return SDL_InitSubSystem(flags) == 0;
}

bool WaitForEvent(SDL_Event* e, Uint32 timeoutMs) {
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        if (SDL_PollEvent(e) != 0) return true;
        // The poll comes first, so a timeout of 0 still looks once. The unsigned difference
        // survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
        if (timeoutMs != kWaitForever && SDL_GetTicks() - start >= timeoutMs) return false;
        SDL_Delay(5);  // well inside a key press, and next to nothing for the processor
    }
}

bool AcquireMixer(MixerSpec* spec) {
    if (gMixerUsers == 0) {
        if (!InitSubsystem(SDL_INIT_AUDIO)) {
            gMixerFailure = WhyNoAudioDriver();
            return false;
        }
        // 44.1 kHz 16-bit stereo; SDL converts for the host if it differs.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            gMixerFailure = WhyNoAudioDevice(Mix_GetError());
            return false;
        }
        if (Mix_QuerySpec(&gSpec.frequency, &gSpec.format, &gSpec.channels) == 0) {
            // The message is built before the device is closed, since closing may change SDL's
            // error.
            gMixerFailure = WhyNoAudioDevice(Mix_GetError());
            Mix_CloseAudio();
            return false;
        }
        gMixerFailure.clear();
        InstallMasterBus(gSpec.frequency, gSpec.format, gSpec.channels);
    }
    // Reached only with an open device, so a failed call takes no share and must not be matched by
    // a ReleaseMixer.
    ++gMixerUsers;
    if (spec != nullptr) *spec = gSpec;
    return true;
}

const std::string& MixerFailure() { return gMixerFailure; }

void ReleaseMixer() {
    if (gMixerUsers == 0) return;
    if (--gMixerUsers == 0) {
        // The hook goes while the device is still open, the reverse of the order in AcquireMixer.
        RemoveMasterBus();
        Mix_CloseAudio();
    }
}

int32_t VirtualKeyOf(SDL_Scancode sc) {
    // The ranges rely on SDL numbering these scancodes without gaps: KP_3 gives 0x61 + 2 = 0x63.
    // SDL places 0 after 9, on the main row and the keypad alike, so both zeros are cases of their
    // own below.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 0x61 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_KP_0: return 0x60;
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_RETURN: return 13;
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_SPACE: return 32;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_LEFT: return 37;
        case SDL_SCANCODE_UP: return 38;
        case SDL_SCANCODE_RIGHT: return 39;
        case SDL_SCANCODE_DOWN: return 40;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return 16;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return 17;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return 18;
        case SDL_SCANCODE_KP_MULTIPLY: return 0x6A;
        case SDL_SCANCODE_KP_PLUS: return 0x6B;
        case SDL_SCANCODE_KP_MINUS: return 0x6D;
        case SDL_SCANCODE_KP_PERIOD: return 0x6E;
        case SDL_SCANCODE_KP_DIVIDE: return 0x6F;
        default: return 0;
    }
}

bool DriverShowsNothing(const char* driver) {
    if (driver == nullptr) return true;
    for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
        if (SDL_strcasecmp(driver, unseen) == 0) return true;
    }
    return false;
}

bool VideoDriverShowsNothing() { return DriverShowsNothing(SDL_GetCurrentVideoDriver()); }

bool UnseenDriverUnasked() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (asked == nullptr || asked[0] == '\0') && VideoDriverShowsNothing();
}

bool EnvironmentFlag(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

}  // namespace platform::sdl
