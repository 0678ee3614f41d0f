#include "engine/sdl/QuadBatch.h"

namespace engine::sdl {

namespace {
// Room made at the start: the busiest run of the game's screens is about 150
// quads (a particle effect), so the first frame that draws one does not grow it.
constexpr size_t kQuadsAhead = 256;
}  // namespace

QuadBatch::QuadBatch(DrawCalls& calls) : calls_(calls) {
    vertices_.reserve(kQuadsAhead * 4);
    indices_.reserve(kQuadsAhead * 6);
}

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
