#include "engine/sdl/CopyKinds.h"

#include <vector>

#include "engine/sdl/DrawCalls.h"

namespace engine::sdl {

namespace {

constexpr CopyKind kTinted = 1, kFaded = 2;
constexpr int kBlendShift = 2;

CopyKind blendBits(SDL_BlendMode blend) {
    switch (blend) {
        case SDL_BLENDMODE_NONE: return 0;
        case SDL_BLENDMODE_BLEND: return 1;
        case SDL_BLENDMODE_ADD: return 2;
        case SDL_BLENDMODE_MOD: return 3;
        case SDL_BLENDMODE_MUL: return 4;
        default: return 5;
    }
}

SDL_BlendMode blendOf(CopyKind kind) {
    switch ((kind >> kBlendShift) & 7) {
        case 0: return SDL_BLENDMODE_NONE;
        case 2: return SDL_BLENDMODE_ADD;
        case 3: return SDL_BLENDMODE_MOD;
        case 4: return SDL_BLENDMODE_MUL;
        default: return SDL_BLENDMODE_BLEND;
    }
}

// The same texels in a new texture. They are read from the texture itself
// (the picture's texels are let go once it exists), without copying it on
// the renderer, which would point its set-up at the new texture.
UniqueTexture texelCopy(SDL_Renderer* renderer, SDL_Texture* from) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(from, &format, &access, &w, &h) != 0 || SDL_GetTextureBlendMode(from, &blend) != 0 ||
        SDL_GetTextureScaleMode(from, &scale) != 0)
        return nullptr;
    UniqueTexture twin(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!twin) return nullptr;
    bool copied = false;
    if (access == SDL_TEXTUREACCESS_STREAMING) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(from, nullptr, &pixels, &pitch) == 0) {
            copied = SDL_UpdateTexture(twin.get(), nullptr, pixels, pitch) == 0;
            SDL_UnlockTexture(from);
        }
    } else if (access == SDL_TEXTUREACCESS_TARGET) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer);
        copied = SDL_SetRenderTarget(renderer, from) == 0 &&
                 SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), w * 4) == 0;
        SDL_SetRenderTarget(renderer, drawingInto);
        copied = copied && SDL_UpdateTexture(twin.get(), nullptr, pixels.data(), w * 4) == 0;
    }
    if (!copied) return nullptr;
    SDL_SetTextureBlendMode(twin.get(), blend);
    SDL_SetTextureScaleMode(twin.get(), scale);
    return twin;
}

}  // namespace

CopyKind copyKind(SDL_Color mod, SDL_BlendMode blend) {
    const bool tinted = (mod.r & mod.g & mod.b) != 255, faded = mod.a != 255;
    return static_cast<CopyKind>((tinted ? kTinted : 0) | (faded ? kFaded : 0) | (blendBits(blend) << kBlendShift));
}

SDL_Texture* CopyTwins::forKind(CopyKind kind, SDL_Renderer* renderer, unsigned long& made, uint64_t frame) {
    if (!base_) return nullptr;
    if (kind_ == kNone) kind_ = kind;
    if (kind_ == kind) {
        primed_ = true;  // the copy about to be made sets it up
        return base_.get();
    }
    for (Twin& twin : twins_)
        if (twin.kind == kind) {
            twin.lastUsed = frame;
            return twin.texture.get();
        }
    UniqueTexture twin = texelCopy(renderer, base_.get());
    if (!twin) return nullptr;
    ++made;
    twins_.push_back({kind, std::move(twin), frame});
    return twins_.back().texture.get();
}

void CopyTwins::letGoOfTwinsUnusedSince(uint64_t frame) {
    std::erase_if(twins_, [frame](const Twin& twin) { return twin.lastUsed < frame; });
}

void CopyTwins::prime(DrawCalls& calls, CopyKind guess) {
    if (!needsPriming()) return;
    primed_ = true;
    if (kind_ == kNone) kind_ = guess;
    if (kind_ == kScalingCopy) return;  // set up by the scaling itself, onto its own targets
    // Any tint and opacity but none set the blitter up alike: one short of none stands for them.
    const uint8_t tint = (kind_ & kTinted) != 0 ? 254 : 255, opacity = (kind_ & kFaded) != 0 ? 254 : 255;
    calls.copy(base_.get(), {0, 0, 1, 1}, {0, 0, 1, 1}, {tint, tint, tint, opacity}, blendOf(kind_));
}

}  // namespace engine::sdl
