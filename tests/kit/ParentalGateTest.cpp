// The grown-ups' check before a store link: only a full three-second hold on
// the marked spot lets the link out; letting go, sliding off, the close button
// and the back key all leave the screen as it was; no other touch does anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TouchTargets.h"
#include "kit/ParentalGate.h"
#include "kit/TestActivity.h"
#include "menus/home/Scene_Home.h"
#include "support/GameHarness.h"
#include "support/ParentalGatePlay.h"

using engine::Vec2;
using testing_support::GameHarness;

namespace {

constexpr Vec2 kRate{98, 220};  // the home screen's rate button
constexpr Vec2 kPlay{308, 160};

class ParentalGateOnHome : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(Scene_Home::createScene());
        game.runUntil(4.5);  // everything has arrived, play has grown in
        gate = game.screen<Scene_Home>()->parentalGate();
        ASSERT_NE(gate, nullptr);
        game.tap(kRate.x, kRate.y);
        ASSERT_TRUE(gate->isOpen());
        spot = testing_support::parentalGateSpot(game);
    }
    int rateCommands() { return game.count("bridge", "rateUs"); }

    GameHarness game;
    ParentalGate* gate = nullptr;
    Vec2 spot{};
};

TEST_F(ParentalGateOnHome, OnlyAFullThreeSecondHoldLetsTheLinkOut) {
    EXPECT_TRUE(gate->isShown());
    game.touchDown(spot.x, spot.y);
    const double pressed = game.now();
    game.runUntil(pressed + 1.5);
    EXPECT_EQ(gate->litDots(), ParentalGate::kRingDots / 2) << "the ring fills as the hold goes on";
    game.runUntil(pressed + ParentalGate::kHoldSeconds - 1.0 / 60);
    EXPECT_EQ(rateCommands(), 0);
    EXPECT_TRUE(gate->isOpen());
    game.runUntil(pressed + ParentalGate::kHoldSeconds);
    EXPECT_EQ(rateCommands(), 1);
    EXPECT_FALSE(gate->isOpen());
    EXPECT_FALSE(gate->isShown());
    game.touchUp(spot.x, spot.y);
    game.runSeconds(3.5);
    EXPECT_EQ(rateCommands(), 1) << "one hold, one link";
    EXPECT_EQ(game.sceneName(), "Scene_Home");
}

// Letting go early or sliding off the spot empties the ring; the next hold
// needs its own full three seconds.
TEST_F(ParentalGateOnHome, LettingGoOrSlidingOffStartsTheHoldAgain) {
    const auto breakOff = std::vector<std::string>{"lift", "slide off"};
    for (const std::string& how : breakOff) {
        SCOPED_TRACE(how);
        game.touchDown(spot.x, spot.y);
        game.runSeconds(2.5);
        if (how == "lift") {
            game.touchUp(spot.x, spot.y);
        } else {
            game.touchMove(spot.x + 150, spot.y);
            game.runSeconds(1.0);  // the finger stays down, away from the spot
            game.touchUp(spot.x + 150, spot.y);
        }
        EXPECT_FALSE(gate->isHolding());
        EXPECT_EQ(gate->litDots(), 0);
        game.runSeconds(1.0);
        EXPECT_EQ(rateCommands(), 0);
        EXPECT_TRUE(gate->isOpen());
    }
    testing_support::holdParentalGate(game, ParentalGate::kHoldSeconds - 0.5);
    EXPECT_EQ(rateCommands(), 0) << "2.5 s is not enough, however often";
    testing_support::holdParentalGate(game);
    EXPECT_EQ(rateCommands(), 1);
}

TEST_F(ParentalGateOnHome, TapsElsewhereDoNothingWhileItShows) {
    const int clicks = game.sounds("m_click.mp3");
    for (const Vec2 at : {kPlay, kRate, Vec2{98, 350}, Vec2{900, 100}}) game.tap(at.x, at.y);
    game.runSeconds(2.0);
    EXPECT_EQ(game.sounds("m_click.mp3"), clicks);
    EXPECT_EQ(game.count("scene", "replace"), 0) << "play could not be pressed through the gate";
    EXPECT_EQ(game.count("bridge"), 0);
    EXPECT_TRUE(gate->isOpen());

    // Only the spot and the close button can be touched.
    engine::TouchTargets targets;
    engine::collectTouchTargets(*game.scene(), targets);
    std::vector<std::string> names;
    for (const auto& t : targets) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"c_gate_hold.png", "c_gate_close.png"}));
}

struct CancelCase {
    const char* name;
    bool byBackKey;
};

class ParentalGateCancel : public ParentalGateOnHome, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ParentalGateCancel, LeavesTheScreenAsItWas) {
    game.touchDown(spot.x, spot.y);
    game.runSeconds(1.0);
    game.touchUp(spot.x, spot.y);
    if (GetParam().byBackKey) {
        game.pressBack();
    } else {
        const engine::Rect close = gate->closeButton()->worldBoundingBox();
        game.tap(close.origin.x + close.size.width / 2, close.origin.y + close.size.height / 2);
    }
    EXPECT_FALSE(gate->isOpen());
    EXPECT_FALSE(gate->isShown());
    game.runSeconds(3.5);
    EXPECT_EQ(rateCommands(), 0);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.count("scene", "replace"), 0);

    // The screen's buttons work again, and so does a fresh gate.
    game.tap(kRate.x, kRate.y);
    testing_support::holdParentalGate(game);
    EXPECT_EQ(rateCommands(), 1);
    game.tap(kPlay.x, kPlay.y);
    EXPECT_GT(game.sounds("m_play.mp3"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ParentalGateCancel,
                         ::testing::Values(CancelCase{"CloseButton", false}, CancelCase{"BackKey", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

// On the completion panel the back key closes the check and the activity stays;
// only the next press leaves for home.
TEST(ParentalGateOnThePanel, TheBackKeyClosesItAndTheActivityStays) {
    GameHarness game;
    game.start(kit_testing::TestSpa::createScene());
    auto* spa = game.screen<kit_testing::TestSpa>();
    spa->showCompletionPanel();
    game.runUntil(3.4);
    game.tap(223 + 458, 40 + 400);  // rate us, in panel coordinates from the panel's corner
    ASSERT_TRUE(spa->parentalGate()->isOpen());
    game.pressBack();
    game.runSeconds(1.5);
    EXPECT_FALSE(spa->parentalGate()->isOpen());
    EXPECT_FALSE(spa->isLeavingByBackKey());
    EXPECT_EQ(game.count("scene", "replace"), 0);
    EXPECT_EQ(game.count("bridge", "rateUs"), 0);
    game.pressBack();
    game.runSeconds(1.1);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
}
