#include "activities/treatment/Scene_Treatment.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Treatment::createScene() { return app::createScreenScene<Scene_Treatment>("Scene_Treatment"); }
