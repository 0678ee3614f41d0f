#include "menus/selection/Scene_Selection.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Selection::createScene() { return app::createScreenScene<Scene_Selection>("Scene_Selection"); }
