/*
 * Draws the director's current frame into a memory surface through a software renderer, then reads
 * that surface back as a PNG or as colours. create() builds surface, renderer and drawer in that
 * order, each relying on the one before. render() must run before pixels() or pixelAt() give a
 * frame, while screenshot() renders for itself.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SceneDrawer.h"

namespace engine::sdl {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(Engine& engine, std::string& error) {
    const Size design = engine.director().designSize();
    const int w = static_cast<int>(std::lround(design.width)), h = static_cast<int>(std::lround(design.height));
    // The constructor is private, so make_unique cannot be used here. An early return below
    // destroys the half-built object, whose destructor copes with parts that are still null.
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    // A screen has no see-through pixels: without alpha, opaque pictures copy straight onto it.
    r->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!r->surface_) {
        error = std::string("no drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    r->renderer_.reset(SDL_CreateSoftwareRenderer(r->surface_.get()));
    if (!r->renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    auto fonts = std::make_shared<FontLibrary>(engine.resourceDir());
    // Sampled smoothly, as in the window: screenshots show an enlarged picture as a child sees it.
    r->drawer_ = std::make_unique<SceneDrawer>(r->renderer_.get(), engine, std::move(fonts), true);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    // The surface goes last, as a member after this body, because the renderer draws into it.
    renderer_.reset();
}

int OffscreenRenderer::width() const { return surface_->w; }
int OffscreenRenderer::height() const { return surface_->h; }

void OffscreenRenderer::render(const Director& director) {
    drawer_->draw(director, surface_->w, surface_->h);
    if (overlay_) overlay_(renderer_.get(), director, surface_->w, surface_->h);
    // SDL may queue draw calls; presenting carries them out, so the surface holds the finished
    // frame before anyone reads it.
    SDL_RenderPresent(renderer_.get());
}

bool OffscreenRenderer::screenshot(const Director& director, const std::string& path, std::string& error) {
    render(director);
    const int w = surface_->w, h = surface_->h;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGBA32,
                          rgba.data(), w * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a screen has no see-through pixels
    if (stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) == 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Rgba is laid out as SDL's RGBA32: red, green, blue, alpha bytes in memory.
static_assert(sizeof(Rgba) == 4);

std::vector<Rgba> OffscreenRenderer::pixels() const {
    std::vector<Rgba> out(static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h));
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.data(), surface_->w * 4);
    return out;
}

// Design y counts up and surface rows count down: at height 640, y 0 to just under 1 is row 639,
// and y 639.5 is row 0.
Rgba OffscreenRenderer::pixelAt(Vec2 design) const {
    const int x = static_cast<int>(std::floor(design.x)),
              row = surface_->h - 1 - static_cast<int>(std::floor(design.y));
    // A point outside gives all zeros, alpha included; a real pixel has alpha 255, since the
    // surface format has none.
    if (x < 0 || row < 0 || x >= surface_->w || row >= surface_->h) return {};
    // Rows are stepped in bytes by the pitch, which may be more than width × 4.
    const auto* line = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(row) * surface_->pitch;
    uint32_t px = 0;
    std::memcpy(&px, line + x * 4, 4);
    Rgba c;
    SDL_GetRGBA(px, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine::sdl
