#pragma once
// The SDL calls of drawn frames, kept to be played again with nothing but SDL
// calls: what a plain SDL program drawing the same picture would cost.

#include <SDL.h>

#include <vector>

namespace engine::sdl {

class DrawRecording {
public:
    enum class Op { Clear, Copy, Geometry, Fill, Target };
    struct Call {
        Op op;
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_Rect dst{};
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    void add(const Call& call) { calls_.push_back(call); }
    void addGeometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount);
    void clear();
    size_t size() const { return calls_.size(); }
    const std::vector<Call>& calls() const { return calls_; }

    // Makes the same calls again on the renderer the recording was made on.
    void replay(SDL_Renderer* renderer) const;

private:
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
