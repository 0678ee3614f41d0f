/*
 * Launches the whole application in the harness and checks the order of its first events, the
 * director's settings and the music flag. That flag lives outside the harness and is reached
 * through setMusicState and getMusicState, so tests set it themselves where the starting value
 * matters.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/MusicState.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

TEST(Startup, LaunchInitialisesAdsThenRunsTheHomeScreenWithoutTransition) {
    GameHarness game;
    // Starts from off, so that the 1 expected after launch proves the launch set it.
    setMusicState(0);
    game.launchApp();
    EXPECT_EQ(getMusicState(), 1) << "a new application object turns music on";
    ASSERT_GE(game.events().size(), 3u);
    EXPECT_EQ(game.events()[0].ev, "log");
    EXPECT_TRUE(game.events()[0].has("\"tag\":\"main\""));
    // With the first two places taken by the log and the ads, the first scene can only come after
    // the ads are initialised.
    EXPECT_TRUE(game.events()[1].has(R"("ev":"ads","op":"init")"));
    const auto scenes = game.events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_TRUE(scenes[0].has(R"("op":"run","scene":"Scene_Home","transition":"none")"));
    EXPECT_EQ(game.director().designSize(), (engine::Size{1096, 640}));
    EXPECT_DOUBLE_EQ(game.director().animationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(game.director().displayStats());
}

TEST(Startup, ARestartBringsTheMusicBackOn) {
    GameHarness game;
    game.launchApp();
    setMusicState(0);  // muted on the home screen
    initNativeLibrary();  // the platform loads the library again: a new application object
    EXPECT_EQ(getMusicState(), 1);
}

TEST(Startup, BackgroundAndForegroundStopAndStartTheAnimation) {
    GameHarness game;
    game.launchApp();
    application()->applicationDidEnterBackground();
    EXPECT_FALSE(game.director().isAnimating());
    application()->applicationWillEnterForeground();
    EXPECT_TRUE(game.director().isAnimating());
    EXPECT_EQ(game.count("music", "stop"), 0) << "the music is not paused by going to the background";
}
