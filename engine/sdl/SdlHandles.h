#pragma once
// Owning handles for SDL objects, so every texture, surface and window is
// released exactly once, in reverse order of creation.

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

struct SdlDeleter {
    void operator()(SDL_Texture* t) const;
    void operator()(SDL_Surface* s) const;
    void operator()(SDL_Renderer* r) const;
    void operator()(SDL_Window* w) const;
};

using UniqueTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using UniqueSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using UniqueRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using UniqueWindow = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace engine::sdl
