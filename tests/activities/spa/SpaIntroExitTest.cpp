// The spa's introduction (story card, tool bar arrival) and its exit (tool bar
// leaves, completion panel) on the virtual clock.

#include <gtest/gtest.h>

#include "SpaPlay.h"
#include "activities/spa/SpaLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

using engine::Vec2;
using spa_test::SpaPlay;
using Step = Scene_Spa::Step;

namespace {

// Taps both where button 1 is now and where it comes to rest.
void tapButtonOne(SpaPlay& p) {
    // The button may still be moving, so the first tap tests its current box and the second its
    // final place. Neither may start the tool.
    const Vec2 now = SpaPlay::middle(p.button(1));
    p.game.tap(now.x, now.y);
    p.game.tap(spa::kButtonRest[0].x, spa::kButtonRest[0].y);
}

}  // namespace

class SpaIntroduction : public ::testing::TestWithParam<double> {};

TEST_P(SpaIntroduction, TouchesBeforeTheToolsAreReadyStartNothing) {
    SpaPlay p;
    p.game.runUntil(GetParam());
    tapButtonOne(p);
    // A wrongly accepted tap would show by now, since the magnifier needs only 0.3 s to reach the
    // middle of the screen.
    p.game.runSeconds(1.0);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 0);
    EXPECT_FALSE(p.spa().isActive(Step::kMagnifier));
    EXPECT_EQ(p.tool(Step::kMagnifier).position(), (Vec2{548, 960})) << "the magnifier stays above the screen";
    EXPECT_FLOAT_EQ(p.node("sspa_popUp.png").scaleX(), 0);
}

// During the story card, while the bar drops in, and with button 1 already in place.
INSTANTIATE_TEST_SUITE_P(Times, SpaIntroduction, ::testing::Values(1.0, 6.5, 8.0, 10.6));

TEST(SpaIntroductionTimeline, TheToolsAreReadyWhenTheLastButtonHasLanded) {
    SpaPlay p;
    p.game.runUntil(6.0);
    EXPECT_EQ(p.spa().storyCard()->opacity(), 0);
    EXPECT_EQ(p.game.count("effects"), 0);
    p.game.runUntil(7.0);
    EXPECT_EQ(p.game.count("effects"), 1) << "the narration is cut when the bar comes";
    // This is 0.02 s, just over one frame, before the tools are ready. Five buttons already rest
    // in place, and only the sixth is left out of the check.
    p.game.runUntil(10.68);
    EXPECT_FALSE(p.spa().toolsReady());
    EXPECT_EQ(p.node("sd_bar.png").position(), spa::kToolBarIn);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.button(k).position(), spa::kButtonRest[k - 1]) << "button " << k;
    p.game.runUntil(spa_test::kToolsReady);
    EXPECT_TRUE(p.spa().toolsReady());
    EXPECT_EQ(p.button(6).position(), spa::kButtonRest[5]);
    EXPECT_EQ(p.game.sounds("m_btn.mp3"), 7);  // the bar and six buttons landing
    // The wobble needs a moment before the rotation differs from 0. Button 2 has to stay still,
    // because its step has not been reached.
    p.game.runSeconds(0.15);
    EXPECT_GT(p.button(1).rotation(), 0) << "button 1 wobbles";
    EXPECT_EQ(p.button(2).rotation(), 0);
}

TEST(SpaExit, TheToolBarLeavesLeftAndThePanelPopsInAfterIt) {
    SpaPlay p;
    // The step count lies one past the last step, so all seven steps are played.
    p.playUntil(Step::kStepCount);
    engine::MenuItemImage* next = p.spa().nextStepButton();
    ASSERT_TRUE(next->isVisible());
    const Vec2 at = next->position();
    // Both sounds were already heard during the steps, so the counts before the tap serve as the
    // base.
    const int clicks = p.game.sounds("m_click.mp3");
    const int landings = p.game.sounds("m_btn.mp3");
    p.game.tap(at.x, at.y);
    const double t0 = p.game.now();  // the arrow fires as the finger lifts
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks + 1);
    EXPECT_FALSE(next->isVisible());

    // The bar has left 3.1 s after the tap. The times below are measured from this moment, not
    // from the tap.
    const double barGone = t0 + 2.1 + 1.0;
    p.game.runUntil(barGone);
    EXPECT_EQ(p.node("sd_bar.png").position(), spa::kToolBarOut);
    // Each button ends 640 units left of its resting place, so the row keeps its spacing on the
    // way out.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(p.button(k).position(), (spa::kButtonRest[k - 1] + Vec2{-640, 0})) << "button " << k;
    // The same seven sounds as on arrival: one for the bar and one for each button.
    EXPECT_EQ(p.game.sounds("m_btn.mp3"), landings + 7);
    EXPECT_DOUBLE_EQ(p.game.firstTime("bridge", "showSlot3"), barGone);

    engine::Sprite* panel = p.spa().completionPanel();
    // This is 0.02 s before the pop at 2.7 s, so the panel must still be at scale 0.
    p.game.runUntil(barGone + 2.68);
    EXPECT_FLOAT_EQ(panel->scaleX(), 0);
    p.game.runUntil(barGone + 2.75);
    EXPECT_GT(panel->scaleX(), 0) << "the panel pops in 2.7 s after the bar has gone";
    EXPECT_TRUE(panel->isVisible());
    p.game.runUntil(barGone + 3.4);
    EXPECT_FLOAT_EQ(panel->scaleX(), 1);
    EXPECT_EQ(p.game.sounds("m_scene_done.mp3"), 1);
}
