#pragma once
// The renderer for screenshots of a headless run (null where the build has none),
// with the touch-area overlay over every picture if asked.

#include <memory>

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace host {

std::unique_ptr<engine::Renderer> createOffscreenRenderer(engine::Engine& engine, bool showTouchAreas = false);

}  // namespace host
