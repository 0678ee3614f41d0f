#include "host/RendererFactory.h"

namespace host {

std::unique_ptr<engine::Renderer> createOffscreenRenderer(engine::Engine&) { return nullptr; }

}  // namespace host
