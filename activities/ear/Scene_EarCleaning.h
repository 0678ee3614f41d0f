#pragma once
// The first ear cleaning screen, pushed by the check-up: three dirt spots on
// the puppy's ear, rubbed away with the cotton bud (EarCleaningScreen).

#include <memory>

#include "activities/ear/EarCleaningScreen.h"
#include "engine/Scene.h"

class Scene_EarCleaning final : public EarCleaningScreen {
public:
    Scene_EarCleaning() : EarCleaningScreen(ear::kFirstEar, &Scene_EarCleaning::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
};
