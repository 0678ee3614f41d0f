#include "activities/spa/Scene_Spa.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Spa::createScene() { return app::createScreenScene<Scene_Spa>("Scene_Spa"); }
