#pragma once
// The second ear cleaning screen. It is built by its own piece of work; until then it is an
// empty screen so that the screens leading here can already hand over to it.

#include <memory>

#include "engine/Layer.h"
#include "engine/Scene.h"

class Scene_EarCleaning_2 final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
};
