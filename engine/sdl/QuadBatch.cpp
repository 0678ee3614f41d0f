#include "engine/sdl/QuadBatch.h"

namespace engine::sdl {

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]) {
    if (quads_ > 0 && (texture != texture_ || blend != blend_)) flush();
    texture_ = texture;
    blend_ = blend;
    vertices_.insert(vertices_.end(), corners, corners + 4);
    ++quads_;
    // Two triangles a quad, both ending on corner 0; the pattern never changes, so indices only grow.
    if (indices_.size() < quads_ * 6) {
        const int base = static_cast<int>(quads_ - 1) * 4;
        indices_.insert(indices_.end(), {base + 1, base + 2, base, base + 2, base + 3, base});
    }
}

void QuadBatch::flush() {
    if (quads_ == 0) return;
    calls_.geometry(texture_, blend_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                    static_cast<int>(quads_ * 6));
    ++callCount_;
    vertices_.clear();
    quads_ = 0;
}

}  // namespace engine::sdl
