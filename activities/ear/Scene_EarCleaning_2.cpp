/*
 * Builds the second ear's scene; the class named here selects kSecondEar.
 */
#include "activities/ear/Scene_EarCleaning_2.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_EarCleaning_2::createScene() {
    return app::createScreenScene<Scene_EarCleaning_2>("Scene_EarCleaning_2");
}
