/*
 * Pairs each SDL handle type with its own destroy call; unique_ptr never calls the deleter for a
 * null handle.
 */
#include "engine/sdl/SdlHandles.h"

#include <SDL.h>

namespace engine::sdl {

void SdlDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

}  // namespace engine::sdl
