/*
 * Sends command strings through privateMessage into a fresh GameHarness and reads the outcome back
 * from its recorded events, of kinds "url", "ads" and "bridge". The tests cover the links, the
 * commands that must have no effect, and the choice of ad placement. That choice depends on
 * harness time, so the steps inside that test cannot be reordered.
 */
#include <gtest/gtest.h>

#include "app/Bridge.h"
#include "app/StoreConfig.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

TEST(Bridge, StoreLinksAreBuiltFromTheStoreSettings) {
    GameHarness game;
    privateMessage("rateUs");
    privateMessage("moreGames");
    privateMessage("icon3");
    privateMessage("icon4");
    const auto urls = game.events("url");
    ASSERT_EQ(urls.size(), 4u);
    const std::string host = app::config::kStoreWebHost;
    // Both quotes are part of the match, so this pins the whole link; the next two checks would
    // accept extra text after the id.
    EXPECT_TRUE(urls[0].has("\"url\":\"market://details?id=" + std::string(app::config::kAppPackageId) + "\""));
    EXPECT_TRUE(urls[1].has("https://" + host + "/store/apps/developer?id=" + app::config::kDeveloperId));
    // The icon number is one-based and the table zero-based: icon3 reads entry 2, icon4 entry 3.
    EXPECT_TRUE(urls[2].has("http://" + host + "/store/apps/details?id=" + app::config::kPromoPackageIds[2]));
    EXPECT_TRUE(urls[3].has(std::string("details?id=") + app::config::kPromoPackageIds[3] + "\""));
}

TEST(Bridge, UnknownReservedAndWrongCaseCommandsDoNothing) {
    GameHarness game;
    for (const char* cmd : {"rateus", "RATEUS", "Vibrate", "showSlotB", "hideSlotB", "loadBanners", "promo",
                            "cacheSlot1", "showSlot1", "icon5", "", "showslot2"})
        privateMessage(cmd);
    EXPECT_EQ(game.count("url"), 0);
    EXPECT_EQ(game.count("ads"), 0);
    // Equals the length of the list above, empty string included, so both change together.
    EXPECT_EQ(game.count("bridge"), 12) << "every command is still recorded";
}

TEST(Bridge, ShowFallsBackToTheOtherPlacementAndCachesForNextTime) {
    GameHarness game;
    game.start(std::make_unique<engine::Scene>("Idle"));
    privateMessage("showSlot2");
    auto ads = game.events("ads");
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_TRUE(ads[0].has(R"("op":"available","placement":"home","result":false)"));
    EXPECT_TRUE(ads[1].has(R"("op":"cache","placement":"home")"));
    EXPECT_TRUE(ads[2].has(R"("op":"show","placement":"gameover")"));

    game.runSeconds(0.5);  // still loading
    game.clearEvents();
    // Asking again at 0.5 s must not restart the wait, since the ad is expected ready at 1.0 s.
    privateMessage("showSlot2");
    EXPECT_TRUE(game.events("ads")[0].has("\"result\":false"));

    game.runSeconds(0.5);  // one second after the first cache request
    game.clearEvents();
    privateMessage("showSlot2");
    ads = game.events("ads");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_TRUE(ads[0].has("\"result\":true"));
    EXPECT_TRUE(ads[1].has(R"("op":"show","placement":"home","shown":true)"));

    game.clearEvents();
    privateMessage("showSlot2");  // used up: must be cached again
    EXPECT_TRUE(game.events("ads")[0].has("\"result\":false"));
}

TEST(Bridge, CacheCommandsNameTheirPlacements) {
    GameHarness game;
    privateMessage("cacheSlot2");
    privateMessage("cacheSlot3");
    EXPECT_EQ(game.count("ads", R"("op":"cache","placement":"home")"), 1);
    EXPECT_EQ(game.count("ads", R"("op":"cache","placement":"gameover")"), 1);
}
