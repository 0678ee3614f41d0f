#pragma once
// Draws frames into the page's canvas with WebGL at design size (1096 × 640), exactly as the
// player sees them, for a script's shots and for timing frames in the browser.

#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "engine/sdl/FrameOverlay.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
class Engine;
}

namespace engine::sdl {
class SceneDrawer;
}

namespace host::web {

class CanvasRenderer final : public engine::Renderer {
public:
    // Null (with the reason) when the page cannot draw with WebGL.
    static std::unique_ptr<CanvasRenderer> create(engine::Engine& engine, std::string& error);
    ~CanvasRenderer() override;

    void setOverlay(engine::sdl::FrameOverlay overlay) { overlay_ = std::move(overlay); }
    void render(const engine::Director& director) override;
    bool screenshot(const engine::Director& director, const std::string& path, std::string& error) override;
    // Returns once the browser has really drawn everything asked so far (reads a pixel back).
    void waitUntilDrawn();

private:
    CanvasRenderer() = default;
    void draw(const engine::Director& director);

    bool videoStarted_ = false;
    int width_ = 0, height_ = 0;
    engine::sdl::UniqueWindow window_;
    engine::sdl::UniqueRenderer renderer_;
    std::unique_ptr<engine::sdl::SceneDrawer> drawer_;
    engine::sdl::FrameOverlay overlay_;
};

}  // namespace host::web
