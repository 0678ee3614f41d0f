#pragma once
// Draws frames into the game window, stretched over the renderer's whole
// output (exact fit), and presents them. Screenshots go through an
// offscreen renderer at design size, the same as in scripted runs.

#include <memory>

#include "engine/Renderer.h"
#include "engine/sdl/FrameOverlay.h"

struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::sdl {

class FontLibrary;
class OffscreenRenderer;
class SceneDrawer;

class WindowRenderer final : public Renderer {
public:
    // The SDL renderer stays the caller's and must outlive this one.
    WindowRenderer(SDL_Renderer* renderer, Engine& engine, std::shared_ptr<FontLibrary> fonts, bool smoothScaling);
    ~WindowRenderer() override;

    void render(const Director& director) override;
    bool screenshot(const Director& director, const std::string& path, std::string& error) override;
    // Drawn over every frame and screenshot.
    void setOverlay(FrameOverlay overlay);

private:
    SDL_Renderer* renderer_;
    Engine& engine_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    FrameOverlay overlay_;
};

}  // namespace engine::sdl
