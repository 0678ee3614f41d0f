#pragma once
// Draws what the director shows onto an SDL renderer, in one pass over the
// scene graph: sprites and menu items, labels, bar progress timers and
// particle systems, with each node's full transform, anchor, opacity, tint,
// flips and z-order, and the fade and page-turn transitions between scenes.
//
// Quads that are neither rotated, skewed nor flipped take the renderer's
// plain copy, the software renderer's fast path, cut to the output first; the
// rest are batched into geometry calls, one per run of quads that share a
// texture. Nothing wholly outside the output is sent at all.

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/LabelTextures.h"
#include "engine/sdl/PageTurn.h"
#include "engine/sdl/QuadBatch.h"
#include "engine/sdl/TextureStore.h"

namespace engine {
class Director;
class Engine;
class Node;
class Scene;
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontLibrary> fonts, bool smoothScaling);
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Clears the output (w × h pixels) and draws the frame stretched over all of it.
    void draw(const Director& director, int width, int height);

    TextureStore& textures() { return textures_; }
    const QuadBatch& batch() const { return batch_; }
    DrawCalls& calls() { return calls_; }
    const LabelTextures& labels() const { return labels_; }
    // The scenes the last frame showed (one, or two during a transition), for measuring.
    const Scene* drawnScene(int i) const { return drawn_[i]; }

private:
    void drawScene(const Scene& scene, const Affine& sceneToPixels);
    void visit(const Node& node, const Affine& parentToPixels);
    void drawNode(const Node& node, const Affine& toPixels);
    void drawSprite(const Sprite& sprite, const Affine& toPixels);
    void drawLabel(const Label& label, const Affine& toPixels);
    void drawProgress(const ProgressTimer& bar, const Affine& toPixels);
    void drawParticles(const ParticleSystem& system);

    // Draws the part `region` of a picture; region and toPixels are in the
    // picture's own coordinates (origin bottom-left, its logical size). Particles
    // pass mayCopy false: all of a system's quads then go out in one batch.
    void drawPicture(const GpuPicture& pic, const Affine& toPixels, Rect region, SDL_Color color, SDL_BlendMode blend,
                     bool mayCopy = true);
    void copyPicture(const GpuPicture& pic, const Affine& toPixels, Rect shown, SDL_Color color, SDL_BlendMode blend);
    // One textured quad (corners in texels of the crop, then in pixels), split
    // where SDL's software triangles would overflow mapping it.
    void texturedQuad(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color, const Vec2 (&texels)[4],
                      const Vec2 (&pixels)[4], float texWidth, float texHeight, int depth = 0);

    void drawFade(const Scene* outgoing, const Scene* incoming, double progress, const Affine& root);
    void drawPageTurn(const Scene* outgoing, const Scene* incoming, double progress, bool backwards,
                      const Affine& root);

    SDL_Renderer* renderer_;
    DrawCalls calls_;
    std::shared_ptr<FontLibrary> fonts_;
    TextureStore textures_;
    LabelTextures labels_;
    QuadBatch batch_;
    PageTurn pageTurn_;
    Affine sceneToPixels_;
    Size design_{1096, 640};
    int width_ = 0, height_ = 0;  // the output being drawn, in pixels
    uint64_t frame_ = 0;
    // SDL's software renderer makes every square-on quad of triangles a copy.
    bool squareOnQuadsBecomeCopies_ = false;
    const Scene* drawn_[2] = {nullptr, nullptr};
};

}  // namespace engine::sdl
