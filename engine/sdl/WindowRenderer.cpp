/*
 * Draws each frame at the renderer's output size, lays the overlay on top and presents it.
 * Screenshots take a separate offscreen path, made at the first request and given the same
 * overlay.
 */
#include "engine/sdl/WindowRenderer.h"

#include <SDL.h>

#include <utility>

#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SceneDrawer.h"

namespace engine::sdl {

WindowRenderer::WindowRenderer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontLibrary> fonts,
                               bool smoothScaling)
    : renderer_(renderer),
      engine_(engine),
      drawer_(std::make_unique<SceneDrawer>(renderer, engine, std::move(fonts), smoothScaling)) {}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full types.
WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::render(const Director& director) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    drawer_->draw(director, w, h);
    if (overlay_) overlay_(renderer_, director, w, h);
    SDL_RenderPresent(renderer_);
}

bool WindowRenderer::screenshot(const Director& director, const std::string& path, std::string& error) {
    // A failed creation leaves this null, so the next screenshot tries again.
    if (!offscreen_) {
        offscreen_ = OffscreenRenderer::create(engine_, error);
        if (offscreen_) offscreen_->setOverlay(overlay_);
    }
    return offscreen_ && offscreen_->screenshot(director, path, error);
}

void WindowRenderer::setOverlay(FrameOverlay overlay) {
    overlay_ = std::move(overlay);
    if (offscreen_) offscreen_->setOverlay(overlay_);
}

}  // namespace engine::sdl
