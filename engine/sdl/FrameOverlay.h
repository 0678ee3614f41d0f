#pragma once
// Something drawn over each finished frame, before it is shown or saved (the
// touch-area overlay): the SDL renderer, what the director shows, the output size.

#include <functional>

struct SDL_Renderer;

namespace engine {
class Director;
}

namespace engine::sdl {

using FrameOverlay = std::function<void(SDL_Renderer* renderer, const Director& director, int width, int height)>;

}  // namespace engine::sdl
