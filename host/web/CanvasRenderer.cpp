/*
 * Draws the game into a window of exactly the design size, for showing frames and for saving them
 * as PNG files. create() builds the window, renderer and scene drawer in that order, and returns
 * null with a reason if SDL refuses a step. render() and screenshot() share draw(), which puts the
 * scene and then the optional overlay into the buffer without presenting it; each presents it
 * itself.
 */
#include "host/web/CanvasRenderer.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SceneDrawer.h"

namespace host::web {

std::unique_ptr<CanvasRenderer> CanvasRenderer::create(engine::Engine& engine, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no canvas: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<CanvasRenderer> r(new CanvasRenderer());
    // Set before the steps that can still fail, so the destructor gives back the video subsystem
    // on those early returns too.
    r->videoStarted_ = true;
    const engine::Size design = engine.director().designSize();
    r->width_ = static_cast<int>(std::lround(design.width));
    r->height_ = static_cast<int>(std::lround(design.height));
    // Not resizable and not high-DPI: the canvas holds exactly the design's pixels.
    r->window_.reset(SDL_CreateWindow("Pup Care", 0, 0, r->width_, r->height_, 0));
    if (r->window_) r->renderer_.reset(SDL_CreateRenderer(r->window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // Also catches a window that failed, since no renderer is then made.
    if (!r->renderer_) {
        error = std::string("no WebGL drawing: ") + SDL_GetError();
        return nullptr;
    }
    auto fonts = std::make_shared<engine::sdl::FontLibrary>(engine.resourceDir());
    r->drawer_ = std::make_unique<engine::sdl::SceneDrawer>(r->renderer_.get(), engine, std::move(fonts), true);
    return r;
}

CanvasRenderer::~CanvasRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    // A renderer has to go before the window it draws into.
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void CanvasRenderer::draw(const engine::Director& director) {
    drawer_->draw(director, width_, height_);
    if (overlay_) overlay_(renderer_.get(), director, width_, height_);
}

void CanvasRenderer::render(const engine::Director& director) {
    draw(director);
    SDL_RenderPresent(renderer_.get());
}

bool CanvasRenderer::screenshot(const engine::Director& director, const std::string& path, std::string& error) {
    draw(director);
    // Read before presenting: the drawing buffer is still this frame's.
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // Rows are packed without padding: at 1096 wide, each takes 4384 bytes.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) != 0) {
        error = std::string("cannot read the canvas: ") + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(renderer_.get());
    // Alpha is every fourth byte, at 3, 7, 11 and so on.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a screen has no see-through pixels
    if (stbi_write_png(path.c_str(), width_, height_, 4, rgba.data(), width_ * 4) == 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

void CanvasRenderer::waitUntilDrawn() {
    const SDL_Rect one{0, 0, 1, 1};
    uint8_t pixel[4] = {};
    // A read has to wait for the drawing queued before it; the pixel itself is not used.
    SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

}  // namespace host::web
