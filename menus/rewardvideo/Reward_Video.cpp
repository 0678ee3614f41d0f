#include "menus/rewardvideo/Reward_Video.h"

#include "app/Screen.h"

std::unique_ptr<engine::Scene> Reward_Video::createScene() { return app::createScreenScene<Reward_Video>("Reward_Video"); }
