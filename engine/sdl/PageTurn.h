#pragma once
// The page turn between two screens, drawn with plain copies only.
//
// The turning page is drawn flat into a texture the size of the output, then
// copied back as narrow vertical strips: each strip narrowed to the share of
// the width the page still stands on and lifted by the page's lift at its
// place. A strip is narrow enough that the lift changes by at most half a
// pixel across it, so the page looks sheared without being sheared. (Sheared
// quads would go through SDL's software triangles, which cost 20–30 ns a pixel
// and mis-map textures of about a thousand pixels and wider.) The fold, its
// shadow and the crease are bands of filled strips that follow the same lift.

#include <SDL.h>

#include "engine/Geometry.h"
#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class PageTurn {
public:
    explicit PageTurn(DrawCalls& calls) : calls_(calls) {}

    // How the page stands at this point of the turn (progress 0 to 1).
    struct Pose {
        float standing;  // share of the page's width still standing, from the left edge
        float lift;      // rise of the page per unit of x: y' = y + lift·x (design units)
    };
    static Pose pose(double progress, bool backwards);

    // The texture to draw the turning page into, width × height pixels (kept
    // while the turn plays); null when the renderer cannot draw into textures.
    SDL_Texture* pageTarget(int width, int height);
    // No turn is playing: the page texture is let go.
    void release() { target_.reset(); }

    // Copies the page drawn into pageTarget() onto the output, turned to the pose.
    void drawPage(const Pose& pose, Size design, int width, int height);
    // The fold along the page's free edge and the shadow it throws.
    void drawFold(const Pose& pose, Size design, int width, int height);

private:
    // Fills the design-space band x0..x1 (full height, lifted by lift(x)) in
    // strips of a few pixels, its colour going from `from` to `to` across it.
    template <class Lift>
    void band(float x0, float x1, SDL_Color from, SDL_Color to, Lift lift, Size design, int width, int height);

    DrawCalls& calls_;
    UniqueTexture target_;
    int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace engine::sdl
