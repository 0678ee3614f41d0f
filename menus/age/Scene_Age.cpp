#include "menus/age/Scene_Age.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Age::createScene() { return app::createScreenScene<Scene_Age>("Scene_Age"); }
