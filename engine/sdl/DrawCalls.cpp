/*
 * Passes drawing on to SDL, first noting the call in the recording if one is attached. Colours and
 * blend modes belong to the renderer or the texture and outlast a call, so a drawing method sets
 * the ones it uses. DrawRecording::replay repeats the same SDL sequences, so a change to the calls
 * here has to be made there too.
 */
#include "engine/sdl/DrawCalls.h"

#include "engine/sdl/DrawRecording.h"

namespace engine::sdl {

void DrawCalls::clear(SDL_Color color) {
    if (recording_ != nullptr) recording_->add({DrawRecording::Op::Clear, nullptr, {}, {}, color});
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void DrawCalls::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod,
                     SDL_BlendMode blend) {
    if (recording_ != nullptr) recording_->add({DrawRecording::Op::Copy, texture, src, dst, mod, blend});
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    // Geometry ignores these; leave them neutral for the next user of the texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void DrawCalls::geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (recording_ != nullptr) recording_->addGeometry(texture, blend, vertices, vertexCount, indices, indexCount);
    // SDL takes the blend mode from the texture for textured triangles and from the renderer for
    // untextured ones.
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

void DrawCalls::fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
    // The rectangle goes into the src slot of the recorded call, and replay reads it from there.
    if (recording_ != nullptr) recording_->add({DrawRecording::Op::Fill, nullptr, rect, {}, color, blend});
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void DrawCalls::setTarget(SDL_Texture* target) {
    if (recording_ != nullptr) recording_->add({DrawRecording::Op::Target, target});
    SDL_SetRenderTarget(renderer_, target);
}

}  // namespace engine::sdl
