// In the browser a script's shots are taken from the page's canvas, drawn by WebGL exactly as
// the player sees it (host/web/CanvasRenderer.h).

#include "host/RendererFactory.h"

#include "engine/sdl/TouchAreaOverlay.h"
#include "host/web/CanvasRenderer.h"

namespace host {

std::unique_ptr<engine::Renderer> createOffscreenRenderer(engine::Engine& engine, bool showTouchAreas) {
    std::string error;
    auto renderer = web::CanvasRenderer::create(engine, error);
    if (!renderer)
        engine.log().warn("screenshots cannot be drawn: " + error);
    else if (showTouchAreas)
        renderer->setOverlay(engine::sdl::makeTouchAreaOverlay());
    return renderer;
}

}  // namespace host
