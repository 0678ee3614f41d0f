/*
 * Stores SDL calls as a flat list and plays them back in the order they were added. Vertices and
 * indices are copied into two shared arrays, so the caller may reuse its buffers after
 * addGeometry. Textures are kept as bare pointers: they must outlive the last replay, which draws
 * with whatever they contain by then.
 */
#include "engine/sdl/DrawRecording.h"

namespace engine::sdl {

void DrawRecording::addGeometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    Call c{Op::Geometry, texture};
    c.blend = blend;
    // Offsets stay right when the arrays grow and move, as pointers would not. With 4 vertices and
    // 6 indices already stored, the next call gets firstVertex 4 and firstIndex 6.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = indexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // Index values are copied unshifted, because replay hands SDL a vertex pointer already moved
    // to firstVertex: index 0 means this call's own first vertex.
    indices_.insert(indices_.end(), indices, indices + indexCount);
    calls_.push_back(c);
}

// All three are emptied together, since the offsets in the calls mean nothing without their
// arrays.
void DrawRecording::clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawRecording::replay(SDL_Renderer* renderer) const {
    for (const Call& c : calls_) {
        switch (c.op) {
            case Op::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Op::Copy:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                break;
            case Op::Geometry:
                if (c.texture != nullptr)
                    SDL_SetTextureBlendMode(c.texture, c.blend);
                else
                    SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                   indices_.data() + c.firstIndex, c.indexCount);
                break;
            case Op::Fill:
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(renderer, &c.src);
                break;
            case Op::Target:
                SDL_SetRenderTarget(renderer, c.texture);
                break;
        }
    }
}

}  // namespace engine::sdl
