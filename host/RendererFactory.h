#pragma once
// The renderer for screenshots of a headless run (null where the build has none).

#include <memory>

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace host {

std::unique_ptr<engine::Renderer> createOffscreenRenderer(engine::Engine& engine);

}  // namespace host
