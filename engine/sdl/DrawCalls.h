#pragma once
// The one place where drawing meets the SDL renderer: every call the scene
// drawer makes goes through here, so that a frame's calls can be recorded and
// replayed as a plain SDL program would make them (the benchmarks compare the
// two). Recording is off unless a recording is attached.

#include <SDL.h>

namespace engine::sdl {

class DrawRecording;

class DrawCalls {
public:
    explicit DrawCalls(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer() const { return renderer_; }
    void clear(SDL_Color color);
    // A plain copy of the src texels onto dst, with the texture's colour, alpha and blend set for it.
    void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod, SDL_BlendMode blend);
    // Textured (or, with a null texture, coloured) triangles.
    void geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);
    void fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);
    // Where the next calls draw: a target texture, or the output when null.
    void setTarget(SDL_Texture* target);

    void setRecording(DrawRecording* recording) { recording_ = recording; }

private:
    SDL_Renderer* renderer_;
    DrawRecording* recording_ = nullptr;
};

}  // namespace engine::sdl
