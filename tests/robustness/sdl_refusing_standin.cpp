// Preloaded onto the real game: one SDL call fails as it does where the
// graphics cannot make what is asked, with a reason of its own that the
// game must pass on. Built once for each call the tests refuse.
#include <SDL.h>

#if defined(ZUVO_REFUSE_RENDERER)
SDL_Renderer* SDLCALL SDL_CreateRenderer(SDL_Window*, int, Uint32) {
    SDL_SetError("the stand-in refuses every renderer");
    return nullptr;
}
#elif defined(ZUVO_REFUSE_TEXTURE)
SDL_Texture* SDLCALL SDL_CreateTexture(SDL_Renderer*, Uint32, int, int, int) {
    SDL_SetError("the stand-in refuses every texture");
    return nullptr;
}
#else
#error "name the call to refuse"
#endif
