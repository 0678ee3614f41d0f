/*
 * Plays the loading screen on the harness clock and checks what it shows and sends at given
 * moments. The bar fills until 5 s, the ad command goes out at 6 s, and at 7 s a page turn opens
 * the screen that belongs to the stored level. Each test stores a level before it creates the
 * scene, then advances time and looks at the node tree and the recorded events.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Scene_Loading.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "kit/StoredKeys.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

float barPercent(GameHarness& game) {
    // Finds the bar by position: last child of the scene's first child. Adding a node after it
    // makes the cast fail, and the -1 returned then matches no expected percentage.
    auto* bar = dynamic_cast<engine::ProgressTimer*>(
        game.scene()->children().front()->children().back().get());
    return bar != nullptr ? bar->percentage() : -1;
}

// The loading screen's text, also while the loading screen is leaving in a transition.
engine::Node* pulsingText(GameHarness& game) {
    // Outside a transition there is no outgoing scene, so the running one is searched.
    engine::Scene* loading = game.director().transitionView().outgoing;
    if (loading == nullptr) loading = game.scene();
    return testing_support::findByImage(*loading, "sl_text_1.png");
}

}  // namespace

TEST(LoadingScreen, BarFillsInTenStepsWithAPauseAtHalfWay) {
    GameHarness game;
    game.store().setInt(storedkeys::kLevel, 1);
    game.start(Scene_Loading::createScene());
    // The bar starts at 10 and gains 10 every half second, except that the step at 2.5 s is left
    // out: 50 at 2.0 s, still 50 at 2.9 s, 60 at 3.0 s, 100 at 5.0 s.
    const std::pair<double, float> expected[] = {{0.0, 10},  {0.49, 10}, {0.5, 20},  {2.0, 50},
                                                 {2.9, 50},  {3.0, 60},  {4.5, 90},  {5.0, 100}, {6.9, 100}};
    for (auto [t, percent] : expected) {
        game.runUntil(t);
        EXPECT_FLOAT_EQ(barPercent(game), percent) << "at " << t << " s";
    }
}

TEST(LoadingScreen, AsksForTheHomeAdAtSixAndOpensTheSpaAtSeven) {
    GameHarness game;
    game.store().setInt(storedkeys::kLevel, 1);
    game.start(Scene_Loading::createScene());
    game.runUntil(8.5);
    EXPECT_DOUBLE_EQ(game.firstTime("bridge", "showSlot2"), 6.0);
    // Counts commands of any name, so neither a repeated request nor one from the next screen may
    // appear by 8.5 s.
    EXPECT_EQ(game.count("bridge"), 1);
    EXPECT_DOUBLE_EQ(game.firstTime("scene", "\"scene\":\"Scene_Spa\""), 7.0);
    EXPECT_TRUE(game.events("scene", "Scene_Spa").front().has("\"transition\":\"pageturn\",\"duration\":1.0"));
    EXPECT_EQ(game.sceneName(), "Scene_Spa");
}

struct RouteCase {
    int level;
    const char* next;    // null: stays
    bool textFreezes;    // actions stopped before the page turn
};

class LoadingRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(LoadingRoute, OpensTheActivityOfTheStoredLevel) {
    const RouteCase c = GetParam();
    GameHarness game;
    game.store().setInt(storedkeys::kLevel, c.level);
    game.start(Scene_Loading::createScene());
    // Stops exactly when the turn begins, so the scale read below is the one a frozen text must
    // keep.
    game.runUntil(7.0);
    engine::Node* text = pulsingText(game);
    ASSERT_NE(text, nullptr) << "the loading screen stays alive through the turn";
    const float scaleAtTurn = text->scaleX();
    game.runUntil(7.3);
    // Levels without an activity leave the full bar standing and replace no scene.
    if (c.next == nullptr) {
        EXPECT_EQ(game.sceneName(), "Scene_Loading");
        EXPECT_EQ(game.count("scene", "replace"), 0);
        EXPECT_FLOAT_EQ(barPercent(game), 100);
        return;
    }
    EXPECT_EQ(game.sceneName(), c.next);
    // During the turn the old screen still runs its actions unless they were stopped.
    ASSERT_NE(game.director().transitionView().outgoing, nullptr);
    text = pulsingText(game);
    // The other branch needs the pulse to be at a different scale 0.3 s later; a new pulse period
    // could bring it back to the same value.
    if (c.textFreezes) EXPECT_FLOAT_EQ(text->scaleX(), scaleAtTurn);
    else EXPECT_NE(text->scaleX(), scaleAtTurn);
    game.runUntil(8.1);
    EXPECT_EQ(game.director().transitionView().outgoing, nullptr) << "the loading screen is gone after the turn";
}

INSTANTIATE_TEST_SUITE_P(Levels, LoadingRoute,
                         ::testing::Values(RouteCase{0, "Scene_Treatment", true}, RouteCase{1, "Scene_Spa", true},
                                           RouteCase{2, "Scene_DressUp", false}, RouteCase{3, "Scene_Food", false},
                                           RouteCase{9, nullptr, false}, RouteCase{-1, nullptr, false}),
                         [](const auto& p) {
                             // GoogleTest allows no minus sign in a parameter name, so level -1
                             // becomes "LevelMinus1".
                             return "Level" + std::string(p.param.level < 0 ? "Minus" : "") +
                                    std::to_string(std::abs(p.param.level));
                         });

TEST(LoadingScreen, IgnoresTouchesAndTheBackKey) {
    GameHarness game;
    game.store().setInt(storedkeys::kLevel, 3);
    game.start(Scene_Loading::createScene());
    game.runSeconds(1.0);
    game.pressBack();
    game.tap(548, 125);
    // Just short of the turn at 7 s, so a scene change seen here could only come from the input.
    game.runUntil(6.99);
    EXPECT_EQ(game.sceneName(), "Scene_Loading");
    EXPECT_EQ(game.count("scene", "replace"), 0);
    EXPECT_EQ(game.count("bridge"), 1);
}

TEST(LoadingScreen, TimelineWaitsInTheBackgroundAndContinuesWhereItWas) {
    GameHarness game;
    game.store().setInt(storedkeys::kLevel, 3);
    game.start(Scene_Loading::createScene());
    game.runUntil(1.0);
    game.director().stopAnimation();
    game.runSeconds(10.0);  // host frames pass, the game does not move
    EXPECT_FLOAT_EQ(barPercent(game), 30);
    game.director().startAnimation();
    game.runSeconds(1.0);
    EXPECT_FLOAT_EQ(barPercent(game), 50);
    EXPECT_DOUBLE_EQ(game.firstTime("bridge", "showSlot2"), -1);
    game.runSeconds(4.0);
    // Events carry host time: 1 s run, 10 s stopped, then 1 s and 4 s more make 16, while the
    // timeline itself stands at 6 s.
    EXPECT_DOUBLE_EQ(game.firstTime("bridge", "showSlot2"), 16.0);
}
