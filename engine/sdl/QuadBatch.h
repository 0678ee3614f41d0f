#pragma once
// Collects textured (or plain coloured) quads and sends every run of quads
// that share a texture and a blend mode to the renderer in one geometry call.
// Anything else drawn in between must flush first, so the drawing order stays
// the order of the scene graph. The buffers keep their size between frames: a
// steady scene allocates nothing.
//
// Each quad is two triangles that both end on its first corner. SDL's software
// renderer multiplies a triangle's last texel position by the triangle's area
// in 32-bit integers; with the quad's texel origin as that corner the product
// stays small (callers put the corner nearest the texture's origin first).

#include <SDL.h>

#include <vector>

#include "engine/sdl/DrawCalls.h"

namespace engine::sdl {

class QuadBatch {
public:
    explicit QuadBatch(DrawCalls& calls);

    // Corners in order around the quad; texture may be null for a plain quad.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);
    void flush();
    // Renderer calls made so far (geometry calls of this batch), for measuring.
    unsigned long calls() const { return callCount_; }

private:
    DrawCalls& calls_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    size_t quads_ = 0;
    unsigned long callCount_ = 0;
};

}  // namespace engine::sdl
