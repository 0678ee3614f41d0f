#include "menus/home/Scene_Home.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Home::createScene() { return app::createScreenScene<Scene_Home>("Scene_Home"); }
