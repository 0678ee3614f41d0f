#pragma once
// A fresh engine drawing into an offscreen software renderer at 1096 × 640,
// with tiny pictures made for the test in a temporary resources folder, so a
// test can build a scene, draw it and read pixels back in design coordinates.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/sdl/OffscreenRenderer.h"

namespace engine::sdl {
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine::sdl

namespace testing_support {

using engine::sdl::Rgba;

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

// Each channel within tolerance (blending rounds a little differently per path).
::testing::AssertionResult colorNear(const Rgba& actual, const Rgba& expected, int tolerance = 4);

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture();
    ~RenderFixture() override;

    // Writes a PNG into the test's resources; colour of (x, y) counted from the top-left.
    void writePicture(const std::string& name, int w, int h, const std::function<Rgba(int x, int y)>& color);
    void solidPicture(const std::string& name, int w, int h, Rgba color);
    void writeResource(const std::string& name, const std::string& text);
    void copyRealResource(const std::string& name);  // from the game's own resources

    // The running scene to build in (made on first use), or a new one shown now.
    engine::Scene& scene();
    void show(std::unique_ptr<engine::Scene> scene);
    void frames(int n, double dt = 1.0 / 60.0);

    // Draws the current frame and reads the pixel showing a design point.
    Rgba drawAndRead(float x, float y);
    Rgba read(float x, float y) const { return renderer_->pixelAt({x, y}); }
    void draw();
    int warningsAbout(const std::string& fragment) const;

    engine::Engine& engine() { return *engine_; }
    engine::Director& director() { return engine_->director(); }
    engine::sdl::OffscreenRenderer& renderer() { return *renderer_; }
    // No renderer for a while, as a host builds its first screen before its renderer.
    void dropRenderer() { renderer_.reset(); }
    void makeRenderer();
    const std::string& resourceDir() const { return dir_; }

private:
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::OffscreenRenderer> renderer_;
    std::vector<std::string> warnings_;
};

}  // namespace testing_support
