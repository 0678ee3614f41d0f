#pragma once
// The second ear cleaning screen, pushed by the check-up once the first ear has
// been opened: the other ear, its spots placed differently, arrows that point
// down from above (EarCleaningScreen).

#include <memory>

#include "activities/ear/EarCleaningScreen.h"
#include "engine/Scene.h"

class Scene_EarCleaning_2 final : public EarCleaningScreen {
public:
    Scene_EarCleaning_2() : EarCleaningScreen(ear::kSecondEar, &Scene_EarCleaning_2::createScene) {}
    static std::unique_ptr<engine::Scene> createScene();
};
