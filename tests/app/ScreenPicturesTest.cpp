// The picture groups the screens keep: each is a group of the game's picture
// index (a misspelt one would load nothing ahead and show nothing wrong), every
// screen keeps its own, and the loading screen keeps those of the activity it
// opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/SceneRegistry.h"
#include "app/Scene_Loading.h"
#include "app/ScreenPictures.h"
#include "engine/TextureCache.h"
#include "kit/StoredKeys.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

TEST(ScreenPictures, EveryScreenKeepsGroupsOfThePictureIndex) {
    GameHarness game;
    for (const std::string& screen : app::sceneNames()) {
        const auto& groups = app::screenPictureGroups(screen);
        EXPECT_FALSE(groups.empty()) << screen << " keeps no pictures ahead";
        for (const char* group : groups)
            EXPECT_FALSE(game.engine().textures().group(group).empty())
                << screen << " keeps \"" << group << "\", which the picture index does not have";
    }
}

TEST(ScreenPictures, TheLoadingScreenKeepsThePicturesOfTheActivityItOpens) {
    const std::pair<int, const char*> activities[] = {
        {0, "Scene_Treatment"}, {1, "Scene_Spa"}, {2, "Scene_DressUp"}, {3, "Scene_Food"}};
    for (auto [level, activity] : activities) {
        GameHarness game;
        game.store().setInt(storedkeys::kLevel, level);
        const auto loading = Scene_Loading::createScene();
        const auto& kept = loading->pictureGroups();
        for (const char* group : app::screenPictureGroups(activity))
            EXPECT_NE(std::find(kept.begin(), kept.end(), group), kept.end())
                << "level " << level << ": the loading screen does not keep " << group;
    }
}
