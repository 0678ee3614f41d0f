/*
 * Builds this screen's scene; the constructor also hands the factory to EarCleaningScreen.
 */
#include "activities/ear/Scene_EarCleaning.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_EarCleaning::createScene() {
    return app::createScreenScene<Scene_EarCleaning>("Scene_EarCleaning");
}
