/*
 * Maps screen names to the factories that build them, in two separate tables. findScene looks a
 * name up among all listed screens, while findOpener tells which screen must lie beneath it. A
 * caller asks both with the same name and runs the opener first when there is one. Lookups build
 * no scene; that happens when the returned factory is called.
 */
#include "app/SceneRegistry.h"

#include <map>

#include "activities/dressup/Scene_DressUp.h"
#include "activities/ear/Scene_EarCleaning.h"
#include "activities/ear/Scene_EarCleaning_2.h"
#include "activities/food/Scene_Food.h"
#include "activities/medicine/Scene_Medicen.h"
#include "activities/spa/Scene_Spa.h"
#include "activities/treatment/Scene_Treatment.h"
#include "app/Scene_Loading.h"
#include "app/SplashScene.h"
#include "menus/age/Scene_Age.h"
#include "menus/dailybonus/Scene_DailyBonus.h"
#include "menus/home/Scene_Home.h"
#include "menus/rewardvideo/Reward_Video.h"
#include "menus/selection/Scene_Selection.h"

namespace app {

namespace {
const std::map<std::string, SceneFactory>& registry() {
    // Built on the first call and shared by findScene and sceneNames, so a new entry here reaches
    // both.
    static const std::map<std::string, SceneFactory> scenes = {
        {"Scene_Home", &Scene_Home::createScene},
        {"Scene_DailyBonus", &Scene_DailyBonus::createScene},
        {"Scene_Age", &Scene_Age::createScene},
        {"Scene_Selection", &Scene_Selection::createScene},
        {"Scene_Loading", &Scene_Loading::createScene},
        {"SplashScene", &SplashScene::createScene},
        {"Scene_Treatment", &Scene_Treatment::createScene},
        {"Scene_Spa", &Scene_Spa::createScene},
        {"Scene_DressUp", &Scene_DressUp::createScene},
        {"Scene_Food", &Scene_Food::createScene},
        {"Scene_EarCleaning", &Scene_EarCleaning::createScene},
        {"Scene_EarCleaning_2", &Scene_EarCleaning_2::createScene},
        {"Scene_Medicen", &Scene_Medicen::createScene},
        {"Reward_Video", &Reward_Video::createScene},
    };
    return scenes;
}
}  // namespace

SceneFactory findOpener(const std::string& name) {
    // Each key should also be in the registry: "Reward_Video" gives the dress-up factory here and
    // its own from findScene.
    static const std::map<std::string, SceneFactory> openers = {
        {"Scene_EarCleaning", &Scene_Treatment::createScene},
        {"Scene_EarCleaning_2", &Scene_Treatment::createScene},
        {"Scene_Medicen", &Scene_Treatment::createScene},
        {"Reward_Video", &Scene_DressUp::createScene},
    };
    auto it = openers.find(name);
    // The empty function tests false, which is how callers recognise an unknown name.
    return it == openers.end() ? SceneFactory{} : it->second;
}

SceneFactory findScene(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? SceneFactory{} : it->second;
}

// Names come out in the map's sorted order, not in the order listed above.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

}  // namespace app
