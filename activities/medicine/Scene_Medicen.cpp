#include "activities/medicine/Scene_Medicen.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_Medicen::createScene() { return app::createScreenScene<Scene_Medicen>("Scene_Medicen"); }
