#pragma once
// Every screen by its class name, for starting a run on a chosen screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace app {

using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

// Null when no screen has that name.
SceneFactory findScene(const std::string& name);
// A screen that only makes sense above another (it pops itself, or its next
// step pops it) is opened from that screen; null for screens that stand alone.
SceneFactory findOpener(const std::string& name);
std::vector<std::string> sceneNames();

}  // namespace app
