#include "activities/food/Scene_Food.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Food::createScene() { return app::createScreenScene<Scene_Food>("Scene_Food"); }
