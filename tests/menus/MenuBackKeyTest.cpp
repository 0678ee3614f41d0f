/*
 * Checks how the menu screens answer the back key. The age, selection and daily bonus screens must
 * leave for home once, however quickly the key is repeated, while the home screen itself must
 * ignore it. Each test starts a scene in its own GameHarness, runs the clock between key presses
 * and then counts the recorded events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/MusicState.h"
#include "engine/Scene.h"
#include "menus/MenuTestSupport.h"
#include "menus/age/Scene_Age.h"
#include "menus/dailybonus/Scene_DailyBonus.h"
#include "menus/home/Scene_Home.h"
#include "menus/selection/Scene_Selection.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

struct BackCase {
    const char* name;
    // A pointer to the factory, so the scene is built inside the test and after its harness
    // exists.
    std::unique_ptr<engine::Scene> (*create)();
    int clicks;          // sounds of the back key itself
    int effectStops;     // "stop all effects" calls
    double showSlot1At;  // the bridge command after leaving, or -1 for none
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class MenuBackKey : public ::testing::TestWithParam<BackCase> {};

// The first press at 0.5 s starts a 1 s fade, so the second at 0.6 s arrives in the middle of it.
// It must add neither a scene change nor a click.
TEST_P(MenuBackKey, PressedTwiceQuicklyLeavesForHomeOnceWritingNothing) {
    const BackCase& c = GetParam();
    GameHarness game;
    game.start(c.create());
    game.runUntil(0.5);
    // Drops what the screen recorded while starting, so the counts below cover the leaving alone.
    game.clearEvents();
    game.pressBack();
    game.runUntil(0.6);
    game.pressBack();
    game.runUntil(3.0);

    const auto replaces = game.events("scene", "replace");
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_TRUE(replaces[0].has(R"("scene":"Scene_Home","transition":"fade","duration":1.0)"));
    EXPECT_DOUBLE_EQ(replaces[0].t, 0.5);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.sounds("m_click.mp3"), c.clicks);
    EXPECT_EQ(game.count("effects", "stop_all"), c.effectStops);
    EXPECT_EQ(game.count("store"), 0) << "leaving by the back key stores nothing";
    // A case of -1 expects no such command. For the selection screen it is due at 1.5 s: the press
    // at 0.5 s plus the 1 s fade.
    EXPECT_DOUBLE_EQ(game.firstTime("bridge", "showSlot1"), c.showSlot1At);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuBackKey,
                         ::testing::Values(BackCase{"Age", &Scene_Age::createScene, 0, 0, -1},
                                           BackCase{"Selection", &Scene_Selection::createScene, 1, 0, 1.5},
                                           BackCase{"DailyBonus", &Scene_DailyBonus::createScene, 1, 1, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MenuBackKey, OtherKeysDoNothing) {
    for (auto create : {&Scene_Age::createScene, &Scene_Selection::createScene, &Scene_DailyBonus::createScene}) {
        GameHarness game;
        game.start(create());
        game.runUntil(0.5);
        game.director().keyReleased(4);
        game.director().keyReleased(66);
        game.runUntil(2.0);
        EXPECT_EQ(game.count("scene", "replace"), 0) << game.sceneName();
    }
}

TEST(MenuBackKey, TheHomeScreenIgnoresIt) {
    GameHarness game;
    setMusicState(1);
    game.start(Scene_Home::createScene());
    // The presses are spread over the opening animation and the time after it, and the run to 7.0
    // s leaves a second for a late reaction to the last one.
    for (double t : {0.5, 2.0, 4.5, 6.0}) {
        game.runUntil(t);
        game.pressBack();
    }
    game.runUntil(7.0);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.count("scene", "replace"), 0);
    EXPECT_EQ(game.sounds("m_click.mp3"), 0);
    EXPECT_EQ(game.count("exit"), 0);
}

}  // namespace
