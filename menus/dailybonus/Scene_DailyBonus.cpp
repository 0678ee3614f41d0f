#include "menus/dailybonus/Scene_DailyBonus.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Scene_DailyBonus::createScene() { return app::createScreenScene<Scene_DailyBonus>("Scene_DailyBonus"); }
