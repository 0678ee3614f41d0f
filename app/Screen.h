#pragma once
// The screen convention: a new scene holding one freshly made screen layer.
// The layer starts from its member defaults; when its creation step fails the
// layer is discarded and the scene is returned empty.

#include <memory>

#include "app/ScreenPictures.h"
#include "engine/Scene.h"

namespace app {

template <class ScreenLayer>
std::unique_ptr<engine::Scene> createScreenScene(const char* screenName) {
    auto scene = std::make_unique<engine::Scene>(screenName);
    auto layer = std::make_unique<ScreenLayer>();
    layer->setName(screenName);
    if (layer->init()) scene->addChild(std::move(layer));
    keepScreenPictures(*scene, screenName);
    return scene;
}

}  // namespace app
