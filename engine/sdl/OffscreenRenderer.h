#pragma once
// Draws frames with SDL's software renderer onto a surface of the design size
// (1096 × 640): screenshots of scripted runs, and pixels for tests. Needs no
// display and no SDL video subsystem.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/sdl/FrameOverlay.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

class FontLibrary;
class SceneDrawer;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

class OffscreenRenderer final : public Renderer {
public:
    // Null (with the reason) when SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenRenderer> create(Engine& engine, std::string& error);
    ~OffscreenRenderer() override;

    void render(const Director& director) override;
    bool screenshot(const Director& director, const std::string& path, std::string& error) override;

    // The colour of the pixel showing this design point in the last frame drawn.
    Rgba pixelAt(Vec2 design) const;
    // Every pixel of the last frame drawn, row by row from the top-left.
    std::vector<Rgba> pixels() const;
    int width() const;
    int height() const;
    SceneDrawer& drawer() { return *drawer_; }
    // Drawn over every frame, so screenshots show it too.
    void setOverlay(FrameOverlay overlay) { overlay_ = std::move(overlay); }

private:
    OffscreenRenderer() = default;
    UniqueSurface surface_;
    UniqueRenderer renderer_;
    std::unique_ptr<SceneDrawer> drawer_;
    FrameOverlay overlay_;
};

}  // namespace engine::sdl
