// Message boxes: SDL's own, and the text on standard error as well, so that
// a message is never lost where no box can be shown.
#include "platform/message_box.h"

#include <cstdio>

#include "sdl/sdl_state.h"

namespace platform {

void ShowMessageBox(const char* text, const char* caption) {
    const char* t = text != nullptr ? text : "";
    const char* c = caption != nullptr ? caption : "";
    std::fprintf(stderr, "%s: %s\n", c, t);
    if (sdl::EnvironmentFlag("ZUVO_NO_MESSAGE_BOX")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c, t, nullptr);
}

}  // namespace platform
