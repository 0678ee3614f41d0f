#pragma once
// Cuts a plain copy down to what the output shows, before SDL sees it.
//
// SDL's software renderer scales a copy that crosses the output's edge
// through a temporary surface it allocates (and fills whole) on every call,
// and still works on copies that miss the output completely. Cut here, every
// copy lies inside the output: none allocates, none off screen costs anything.

#include <SDL.h>

#include <optional>

namespace engine::sdl {

struct ClippedCopy {
    SDL_Rect src;  // texels
    SDL_Rect dst;  // output pixels, inside the output
};

// The texels src drawn over the pixel rectangle [x0, x1) × [y0, y1) (edges
// rounded to whole pixels), cut to an output of width × height pixels; nothing
// when no pixel of it shows. An unscaled copy is cut exactly; a scaled one
// keeps whole texels, so its cut edge may move by less than one texel.
std::optional<ClippedCopy> clipCopy(const SDL_Rect& src, float x0, float y0, float x1, float y1, int width, int height);

}  // namespace engine::sdl
