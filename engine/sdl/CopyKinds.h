#pragma once
// Kinds of copy, and textures that each serve one kind.
//
// SDL's software renderer keeps one set-up per texture for copying it (its
// blit map: the blitter and the surface it copies onto), chosen by the copy's
// tint, opacity and blend mode and by whether it scales. A copy that needs
// another set-up than the texture's last one throws that away and makes a new
// one, allocating. So on that renderer a picture copied two ways (faded and
// whole, tinted and not, scaled by the store and copied as it is) gets a twin,
// the same texels in a second texture, for each further way: each texture is
// then set up once and copied the same way every frame.
//
// A twin not copied from for a while (a story card faded once as its screen
// began) is let go; copied that way again, it is made again.
//
// A texture made ahead of its first copy (a picture loaded ahead, for a screen
// that shows half way through a fade) is set up ahead too, "primed": one texel
// copied onto the output before the frame is cleared, so it never shows. A twin
// is made from texels read out of its texture, which leaves that one's set-up
// as it was. (The store makes its textures streaming ones on that renderer, so
// that their texels can be read.)

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class DrawCalls;

using CopyKind = uint8_t;
// A copy onto the output with this colour and opacity (255 each: none) and blend mode.
CopyKind copyKind(SDL_Color mod, SDL_BlendMode blend);
// The store's own scaling of a picture into a target texture (no blending, no tint, scaled).
inline constexpr CopyKind kScalingCopy = 0x80;

// A texture and its twins, one texture for each kind of copy made of the same texels.
class CopyTwins {
public:
    CopyTwins() = default;
    explicit CopyTwins(UniqueTexture texture) : base_(std::move(texture)) {}

    SDL_Texture* base() const { return base_.get(); }
    explicit operator bool() const { return static_cast<bool>(base_); }
    // The texture for copies of this kind in this frame: the base for the first
    // kind it serves (the first asked, or the one it was primed for), a twin for
    // every other, made now from the base's texels and counted in `made`. Null
    // when no twin can be made (the caller copies from the base, set up afresh).
    SDL_Texture* forKind(CopyKind kind, SDL_Renderer* renderer, unsigned long& made, uint64_t frame);
    // Lets go of the twins last copied from before `frame`.
    void letGoOfTwinsUnusedSince(uint64_t frame);
    // Sets a base never copied yet up for its kind (for `guess` if it has
    // none). The output must be the target, and the frame not yet cleared.
    void prime(DrawCalls& calls, CopyKind guess);
    bool needsPriming() const { return base_ && !primed_; }
    // Textures held, the base and its twins.
    size_t count() const { return base_ ? 1 + twins_.size() : 0; }

private:
    static constexpr CopyKind kNone = 0xff;  // the base serves no kind yet
    struct Twin {
        CopyKind kind;
        UniqueTexture texture;
        uint64_t lastUsed;  // the frame it was last copied from
    };
    UniqueTexture base_;
    CopyKind kind_ = kNone;
    bool primed_ = false;
    std::vector<Twin> twins_;
};

}  // namespace engine::sdl
