#pragma once
// A splash picture held for one second, then the home screen. Nothing in the
// start-up path leads here; it is kept for platforms that want a splash.

#include <memory>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class SplashScene final : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

private:
    engine::Sprite* splash_ = nullptr;
};
