#include "activities/dressup/Scene_DressUp.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_DressUp::createScene() { return app::createScreenScene<Scene_DressUp>("Scene_DressUp"); }
