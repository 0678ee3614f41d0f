/*
 * Marks each touch target of the running scene with a translucent box and a stronger border. Every
 * draw collects the targets afresh, then scales them from design units to output pixels and turns
 * them upside down.
 */
#include "engine/sdl/TouchAreaOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/Director.h"

namespace engine::sdl {

namespace {

constexpr SDL_Color kFill{255, 0, 255, 48};  // magenta: no picture of the game uses it
constexpr SDL_Color kBorder{255, 0, 255, 230};
constexpr float kBorderPixels = 2;

}  // namespace

void TouchAreaOverlay::draw(SDL_Renderer* renderer, const Director& director, int width, int height) {
    // Emptied before the early return, so targets() never shows an older frame's boxes.
    targets_.clear();
    const Scene* scene = director.runningScene();
    if (scene == nullptr || director.isTransitioning()) return;
    collectTouchTargets(*scene, targets_);

    const Size design = director.designSize();
    // With a design 640 high on 1280 pixels, sy is 2: an area from y 100 to 150 starts at (640 -
    // 150) × 2 = 980 and is 100 high.
    const float sx = static_cast<float>(width) / design.width, sy = static_cast<float>(height) / design.height;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const TouchTarget& t : targets_) {
        // Design coordinates have their origin bottom left, the output's is top left.
        const SDL_FRect box{t.area.minX() * sx, (design.height - t.area.maxY()) * sy, t.area.size.width * sx,
                            t.area.size.height * sy};
        if (box.w <= 0 || box.h <= 0) continue;
        SDL_SetRenderDrawColor(renderer, kFill.r, kFill.g, kFill.b, kFill.a);
        SDL_RenderFillRectF(renderer, &box);
        // At most half the box, so the side edges' height never goes negative.
        const float b = std::min({kBorderPixels, box.w / 2, box.h / 2});
        // The sides fit between top and bottom; overlapping corners would blend twice.
        const SDL_FRect edges[4] = {{box.x, box.y, box.w, b},
                                    {box.x, box.y + box.h - b, box.w, b},
                                    {box.x, box.y + b, b, box.h - 2 * b},
                                    {box.x + box.w - b, box.y + b, b, box.h - 2 * b}};
        SDL_SetRenderDrawColor(renderer, kBorder.r, kBorder.g, kBorder.b, kBorder.a);
        SDL_RenderFillRectsF(renderer, edges, 4);
    }
}

FrameOverlay makeTouchAreaOverlay() {
    // Copies of the returned function share this one overlay and keep it alive.
    auto overlay = std::make_shared<TouchAreaOverlay>();
    return [overlay](SDL_Renderer* renderer, const Director& director, int width, int height) {
        overlay->draw(renderer, director, width, height);
    };
}

}  // namespace engine::sdl
