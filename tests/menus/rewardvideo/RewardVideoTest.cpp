// The reward video screen: it shows a little cinema for its half second and
// pops itself 0.5 s after it was pushed, and its result handler records what a
// rewarded video brought and leaves once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Screen.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "kit/StoredKeys.h"
#include "menus/rewardvideo/Reward_Video.h"
#include "support/GameHarness.h"

namespace {

// The screen the video screen is pushed over, itself pushed over another, so
// that one pop too many would show.
class BeneathScreen final : public engine::Layer {};
class BottomScreen final : public engine::Layer {};

std::vector<const engine::Label*> labelsOf(const engine::Node& node) {
    std::vector<const engine::Label*> out;
    for (const auto& child : node.children())
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) out.push_back(label);
    return out;
}

class RewardVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(app::createScreenScene<BottomScreen>("Bottom"));
        game.runFrames(1);
        game.director().pushScene(app::createScreenScene<BeneathScreen>("Beneath"));
        game.runFrames(1);
        game.director().pushScene(Reward_Video::createScene());
        game.runFrames(1);
        t0 = game.now();
        video = game.screen<Reward_Video>();
        ASSERT_NE(video, nullptr);
    }
    bool beneathRuns() { return game.screen<BeneathScreen>() != nullptr; }

    testing_support::GameHarness game;
    Reward_Video* video = nullptr;
    double t0 = 0;
};

TEST_F(RewardVideoTest, WithoutAResultItPopsAfterHalfASecondAndWritesNothing) {
    game.store().setInt(storedkeys::kVideoCoins, 7);
    game.runUntil(t0 + 0.45);
    EXPECT_NE(game.screen<Reward_Video>(), nullptr);
    game.runUntil(t0 + 0.55);
    EXPECT_TRUE(beneathRuns());
    game.runSeconds(1.0);
    EXPECT_TRUE(beneathRuns()) << "one pop only";
    EXPECT_EQ(game.store().getInt(storedkeys::kVideoCoins, -1), 7);
    EXPECT_TRUE(game.store().getBool(storedkeys::kVideoWatched, true)) << "never written";
    EXPECT_FALSE(game.store().getBool(storedkeys::kVideoWatched, false));
    EXPECT_EQ(game.count("bridge"), 0);
}

// Half a second of plain black read as a fault: the stand-in shows a screen of
// its own whose bar runs from empty to full while the screen stays.
TEST_F(RewardVideoTest, ShowsALittleCinemaWhoseBarRunsThroughItsHalfSecond) {
    engine::Node* screen = testing_support::findByImage(*video, "c_video_screen.png");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isShown());
    EXPECT_EQ(screen->position(), (engine::Vec2{548, 320}));
    engine::Node* bar = testing_support::findByImage(*video, "c_video_bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->scaleX(), 0.05f) << "empty as the screen comes";
    game.runUntil(t0 + 0.25);
    EXPECT_NEAR(bar->scaleX(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(bar->scaleY(), 1);
    game.runUntil(t0 + 0.5 - 1.0 / 60);
    EXPECT_GT(bar->scaleX(), 0.9f) << "nearly full just before the screen leaves";
}

// A result map with one entry: its key and its text.
struct ResultCase {
    const char* name;
    const char* entry;
    const char* text;
    bool watched;
};

class RewardVideoResult : public RewardVideoTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RewardVideoResult, RecordsTheOutcomeShowsTheTextAndLeaves) {
    const ResultCase& c = GetParam();
    game.store().setInt(storedkeys::kVideoCoins, 40);
    video->gameTestMethod(video, Reward_Video::ResultMap{{c.entry, c.text}});
    const std::string text = std::string(c.entry) == "test_response" ? c.text : "";

    const auto labels = labelsOf(*video);
    ASSERT_EQ(labels.size(), 1u);
    const engine::Label* label = labels.front();
    EXPECT_EQ(label->string(), text);
    EXPECT_EQ(label->font(), "Arial");
    EXPECT_FLOAT_EQ(label->fontSize(), 24);
    EXPECT_EQ(label->position(), (engine::Vec2{548, 320}));

    EXPECT_EQ(game.store().getBool(storedkeys::kVideoWatched, !c.watched), c.watched);
    EXPECT_EQ(game.store().getInt(storedkeys::kVideoCoins, -1), c.watched ? 100 : 40) << "replaced, not added to";
    EXPECT_EQ(game.count("bridge", "showSlot3"), c.watched ? 1 : 0);
    game.runFrames(1);
    EXPECT_TRUE(beneathRuns()) << "left at once";
}

INSTANTIATE_TEST_SUITE_P(Texts, RewardVideoResult,
                         ::testing::Values(ResultCase{"Watched", "test_response", "video_watched", true},
                                           ResultCase{"OtherCase", "test_response", "Video_Watched", false},
                                           ResultCase{"TrailingBlank", "test_response", "video_watched ", false},
                                           ResultCase{"NoEntry", "other", "video_watched", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RewardVideoTest, AResultThatIsNotAMapIsIgnored) {
    for (const Reward_Video::ResultMessage& m :
         {Reward_Video::ResultMessage{}, Reward_Video::ResultMessage{std::string("video_watched")},
          Reward_Video::ResultMessage{1}}) {
        video->gameTestMethod(video, m);
    }
    EXPECT_TRUE(labelsOf(*video).empty()) << "no result text";
    EXPECT_FALSE(game.store().getBool(storedkeys::kVideoWatched, false));
    EXPECT_TRUE(game.store().getBool(storedkeys::kVideoWatched, true));
    game.runFrames(1);
    EXPECT_EQ(game.screen<Reward_Video>(), video) << "still waiting for its timer";
}

// A second result in the same visit, or the timer after a result, must not pop
// the screen beneath as well.
TEST_F(RewardVideoTest, LeavesOnlyOnceWhateverFollowsAResult) {
    const Reward_Video::ResultMap watched{{"test_response", "video_watched"}};
    video->gameTestMethod(video, watched);
    video->gameTestMethod(video, watched);
    game.runFrames(1);
    ASSERT_TRUE(beneathRuns());
    game.runSeconds(1.0);
    EXPECT_TRUE(beneathRuns());
    EXPECT_EQ(game.count("scene", R"("op":"pop")"), 1);
}

}  // namespace
