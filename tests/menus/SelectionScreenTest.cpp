/*
 * Checks the selection screen: a touch on one of its four pictures stores the level at once and
 * opens the loading screen a second later. The tests start the scene in a GameHarness, touch the
 * pictures at set times and read both the store and the recorded events. Several of them act
 * inside that one-second wait, where a second touch must be ignored and the back key must win.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/StoredKeys.h"
#include "menus/MenuTestSupport.h"
#include "menus/selection/Scene_Selection.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Indexed by activity number, so the position in this table is also the value expected under the
// level key.
const engine::Vec2 kPictures[Scene_Selection::kActivityCount] = {{278, 470}, {818, 470}, {278, 170}, {818, 170}};

struct ChoiceCase {
    const char* name;
    int activity;
    int lock;          // stored "lock"
    int highestLevel;  // stored "HighestLevel"
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SelectionChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The stored lock and highest level vary between cases, including negative values, but must not
// affect the outcome: every activity opens after the same wait.
TEST_P(SelectionChoice, StoresTheLevelAndOpensTheLoadingScreenASecondLater) {
    const ChoiceCase& c = GetParam();
    GameHarness game;
    game.store().setInt(storedkeys::kLock, c.lock);
    game.store().setInt(storedkeys::kHighestLevel, c.highestLevel);
    game.start(Scene_Selection::createScene());
    game.runUntil(0.5);
    // Clears the events recorded so far, so the two store events counted at the end come from the
    // choice itself.
    game.clearEvents();
    // Touch down and touch up are sent separately, to prove that the level is stored and the click
    // played while the finger is still down.
    game.touchDown(kPictures[c.activity].x, kPictures[c.activity].y);
    EXPECT_EQ(game.store().getInt(storedkeys::kLevel, -1), c.activity) << "stored at the touch";
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    game.touchUp(kPictures[c.activity].x, kPictures[c.activity].y);

    // Touched at 0.5 s, the change is due at 1.5 s; 1.49 s shows it does not come early.
    game.runUntil(1.49);
    EXPECT_EQ(game.count("scene", "replace"), 0);
    game.runUntil(1.5);
    const auto replaces = game.events("scene", "replace");
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_TRUE(replaces[0].has(R"("scene":"Scene_Loading","transition":"fade","duration":1.0)"));
    // The progress marker is 3 for every activity, unlike the level, which follows the picture.
    EXPECT_EQ(game.store().getInt(storedkeys::kSelectedLevel, -1), 3);
    // The progress marker is written right after the loading screen is handed over.
    const auto stores = game.events("store");
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_TRUE(stores[0].has(R"("key":"level")"));
    EXPECT_TRUE(stores[1].has(R"("key":"SelectedLevel","type":"int","value":3)"));
}

INSTANTIATE_TEST_SUITE_P(Activities, SelectionChoice,
                         ::testing::Values(ChoiceCase{"Treatment", 0, 0, 0}, ChoiceCase{"Spa", 1, 0, 0},
                                           ChoiceCase{"DressUp", 2, 0, 0}, ChoiceCase{"Food", 3, 0, 0},
                                           ChoiceCase{"FoodWhileLocked", 3, 1, 0},
                                           ChoiceCase{"SpaWithAHighLevel", 1, 7, 3},
                                           ChoiceCase{"DressUpWithNegativeValues", 2, -5, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

// The first touch at 0.2 s sets the change for 1.2 s, so both touches at 0.6 s fall within the
// wait. The stored level must stay 1, not become 3, and touching the same picture again must not
// write it twice.
TEST(SelectionScreen, ASecondTouchDuringTheWaitChangesNothing) {
    GameHarness game;
    game.start(Scene_Selection::createScene());
    game.runUntil(0.2);
    game.tap(kPictures[1].x, kPictures[1].y);  // spa
    game.runUntil(0.6);
    game.tap(kPictures[3].x, kPictures[3].y);  // food
    game.tap(kPictures[1].x, kPictures[1].y);  // spa again
    game.runUntil(3.0);
    EXPECT_EQ(game.store().getInt(storedkeys::kLevel, -1), 1);
    EXPECT_EQ(game.count("store", R"("key":"level")"), 1);
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_Loading"}));
}

TEST(SelectionScreen, ATouchBesideThePicturesDoesNothing) {
    GameHarness game;
    game.start(Scene_Selection::createScene());
    game.runUntil(0.2);
    // The middle of the gap between the pictures: 548 lies halfway between 278 and 818, and 320
    // halfway between 170 and 470.
    game.tap(548, 320);
    game.runUntil(2.5);
    EXPECT_EQ(game.count("store"), 0);
    EXPECT_EQ(game.sounds("m_click.mp3"), 0);
    EXPECT_EQ(game.count("scene", "replace"), 0);
}

// A choice at 0.2 s leaves at 1.2 s, so the question at 1.0 s still falls on this screen and must
// not be cancelled by the touch.
TEST(SelectionScreen, PlaysItsQuestionAtOneSecondEvenAfterAChoice) {
    GameHarness game;
    game.start(Scene_Selection::createScene());
    game.runUntil(0.2);
    game.tap(kPictures[0].x, kPictures[0].y);
    game.runUntil(2.0);
    EXPECT_DOUBLE_EQ(game.firstTime("sound", "m_select.mp3"), 1.0);
    EXPECT_EQ(game.sounds("m_select.mp3"), 1);
}

TEST(SelectionScreen, AsksForTheBannersAndCachesTheHomeAdWhenMade) {
    GameHarness game;
    game.start(Scene_Selection::createScene());
    // Read without running the clock on, so the requests have to go out as the screen starts, and
    // in this order.
    const auto bridge = game.events("bridge");
    ASSERT_EQ(bridge.size(), 3u);
    EXPECT_TRUE(bridge[0].has(R"("cmd":"showSlotB")"));
    EXPECT_TRUE(bridge[1].has(R"("cmd":"showSlotBT")"));
    EXPECT_TRUE(bridge[2].has(R"("cmd":"cacheSlot2")"));
    EXPECT_EQ(game.count("ads", R"("op":"cache","placement":"home")"), 1);
}

// Back at 0.7 s comes before the change due at 1.2 s and must cancel it. Running to 3.0 s passes
// that moment, and the absent progress marker confirms that the handover to the loading screen
// never ran.
TEST(SelectionScreen, TheBackKeyRightAfterAChoiceLeavesForHomeOnly) {
    GameHarness game;
    game.start(Scene_Selection::createScene());
    game.runUntil(0.2);
    game.tap(kPictures[1].x, kPictures[1].y);
    game.runUntil(0.7);
    game.pressBack();
    game.runUntil(3.0);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_Home"}));
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.count("store", "SelectedLevel"), 0);
}

}  // namespace
