/*
 * Makes the offscreen renderer for screenshots; if that fails, the reason goes to the log as a
 * warning and the caller gets null instead of an error.
 */
#include "host/RendererFactory.h"

#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/TouchAreaOverlay.h"

namespace host {

std::unique_ptr<engine::Renderer> createOffscreenRenderer(engine::Engine& engine, bool showTouchAreas) {
    std::string error;
    auto renderer = engine::sdl::OffscreenRenderer::create(engine, error);
    if (!renderer) engine.log().warn("screenshots cannot be drawn: " + error);
    else if (showTouchAreas) renderer->setOverlay(engine::sdl::makeTouchAreaOverlay());
    return renderer;
}

}  // namespace host
