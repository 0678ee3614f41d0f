#include "app/ScreenPictures.h"

#include <map>
#include <vector>

#include "engine/Scene.h"

namespace app {

namespace {

using Groups = std::vector<const char*>;

const std::map<std::string, Groups>& groupsByScreen() {
    // A screen's own pictures (some it shows only later: the completion panel,
    // the grown-ups' check), and those of a screen it opens without a fade: a
    // fade leaves half a second to load what the next screen names, a page turn
    // or a push without transition shows it at once.
    static const std::map<std::string, Groups> table = {
        {"SplashScene", {"loading"}},
        {"Scene_Home", {"home", "gate", "age"}},
        {"Scene_DailyBonus", {"dailybonus"}},
        {"Scene_Age", {"age"}},
        {"Scene_Selection", {"selection"}},
        {"Scene_Loading", {"loading"}},  // and the chosen activity's (Scene_Loading.cpp)
        {"Scene_Treatment", {"treatment", "common", "activities", "gate"}},
        {"Scene_EarCleaning", {"ear", "common", "activities"}},
        {"Scene_EarCleaning_2", {"ear", "common", "activities"}},
        {"Scene_Medicen", {"medicine", "common", "activities"}},
        {"Scene_Spa", {"spa", "common", "activities", "gate"}},
        {"Scene_Food", {"food", "common", "activities", "gate"}},
        {"Scene_DressUp", {"dressup", "common", "activities", "gate", "reward video"}},
        {"Reward_Video", {"reward video"}},
    };
    return table;
}

}  // namespace

const std::vector<const char*>& screenPictureGroups(const std::string& screenName) {
    static const Groups none;
    auto it = groupsByScreen().find(screenName);
    return it != groupsByScreen().end() ? it->second : none;
}

void keepScreenPictures(engine::Scene& scene, const std::string& screenName) {
    for (const char* group : screenPictureGroups(screenName)) scene.keepPictureGroup(group);
}

}  // namespace app
