#include "host/RendererFactory.h"

#include "engine/sdl/OffscreenRenderer.h"

namespace host {

std::unique_ptr<engine::Renderer> createOffscreenRenderer(engine::Engine& engine) {
    std::string error;
    auto renderer = engine::sdl::OffscreenRenderer::create(engine, error);
    if (!renderer) engine.log().warn("screenshots cannot be drawn: " + error);
    return renderer;
}

}  // namespace host
