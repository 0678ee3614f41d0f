// The dress-up screen's opening (story card, wardrobe slides in), its leaving
// (wardrobe slides away, completion panel) and the back key, on the virtual clock.

#include <gtest/gtest.h>

#include "DressUpPlay.h"
#include "activities/dressup/DressUpLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

using dressup_test::DressUpPlay;
using engine::Vec2;

namespace {

// Taps both where category button 1 is now and where it comes to rest, then an item place.
void tapWardrobe(DressUpPlay& p) {
    p.tapCategory(0);
    p.game.tap(dressup::kCategoryRest[0].x, dressup::kCategoryRest[0].y);
    p.game.tap(dressup::kIconX, dressup::kIconY[0]);
}

class DressUpBeforeTheWardrobe : public ::testing::TestWithParam<double> {};

TEST_P(DressUpBeforeTheWardrobe, TapsDoNothing) {
    DressUpPlay p;
    p.game.runUntil(GetParam());
    tapWardrobe(p);
    p.game.runSeconds(1.2);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 0);
    for (int c = 0; c < dressup::kCategories; ++c) EXPECT_FALSE(p.screen().isOpened(c)) << "category " << c;
    EXPECT_FALSE(p.screen().flyingCopy()->isVisible());
    EXPECT_FALSE(p.screen().rightBar()->isVisible());
}

// During the story card, in the pause after it, and while the bar slides in.
INSTANTIATE_TEST_SUITE_P(Times, DressUpBeforeTheWardrobe, ::testing::Values(2.0, 8.5, 10.15));

TEST(DressUpOpening, TheWardrobeIsReadyWhenTheBarArrives) {
    DressUpPlay p;
    p.game.runUntil(1.0);
    EXPECT_EQ(p.game.sounds("m_sd_story.mp3"), 1);
    p.game.runUntil(8.0);
    EXPECT_EQ(p.screen().storyCard()->opacity(), 0);
    EXPECT_EQ(p.screen().leftBar()->position(), dressup::kLeftBarStart) << "a second's pause after the card";
    p.game.runUntil(10.18);
    EXPECT_FALSE(p.screen().isReady());
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), 0);
    p.game.runUntil(10.2);
    EXPECT_TRUE(p.screen().isReady());
    EXPECT_EQ(p.screen().leftBar()->position(), dressup::kLeftBarIn);
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), 1);

    // Buttons 2 and 4, then 3 and 5, arrive together.
    p.game.runUntil(10.8);
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), 4);
    p.game.runUntil(dressup_test::kWardrobeIn);
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), 6);
    for (int c = 0; c < dressup::kCategories; ++c)
        EXPECT_EQ(p.screen().categoryButton(c)->position(), dressup::kCategoryRest[c]) << "button " << c + 1;
    EXPECT_EQ(p.game.sounds("m_dog.mp3"), 1) << "a bark at 2 s, the next at 14 s";
    p.game.runUntil(14.0);
    EXPECT_EQ(p.game.sounds("m_dog.mp3"), 2);
}

TEST(DressUpOpening, AButtonCanBeTappedWhileItIsStillSliding) {
    DressUpPlay p;
    p.game.runUntil(10.3);  // ready, button 1 on its way in
    p.tapCategory(0);
    EXPECT_TRUE(p.screen().isOpened(0));
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);
}

// Everything worn, then the arrow: the wardrobe leaves and the panel follows.
class DressUpLeaving : public ::testing::Test {
protected:
    void SetUp() override {
        p.waitForWardrobe();
        for (int c = 0; c < dressup::kCategories; ++c) p.putOn(c, 0);
        arrow = p.screen().nextStepButton();
        ASSERT_TRUE(arrow->isVisible());
        popUps = p.game.sounds("m_popUp.mp3");
        const Vec2 at = DressUpPlay::middle(*arrow);
        p.game.tap(at.x, at.y);
        t0 = p.game.now();  // the arrow fires as the finger lifts
    }
    DressUpPlay p;
    engine::MenuItemImage* arrow = nullptr;
    int popUps = 0;
    double t0 = 0;
};

TEST_F(DressUpLeaving, TheWardrobeSlidesAwayAndThePanelPopsIn) {
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(p.screen().isInputLocked());
    p.game.runUntil(t0 + 3.18);
    EXPECT_EQ(p.game.count("bridge", "showSlot3"), 0);
    for (int c = 0; c < dressup::kCategories; ++c)
        EXPECT_EQ(p.screen().categoryButton(c)->position(),
                  (Vec2{dressup::kCategoryGoneX, dressup::kCategoryRest[c].y}))
            << "button " << c + 1;
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), popUps + 5);

    p.game.runUntil(t0 + 3.22);
    EXPECT_EQ(p.screen().leftBar()->position(), dressup::kLeftBarGone);
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), popUps + 6);
    EXPECT_EQ(p.game.count("bridge", "showSlot3"), 1) << "the panel is asked for with the bar gone";
    EXPECT_FLOAT_EQ(p.screen().completionPanel()->scaleX(), 0);

    p.game.runUntil(t0 + 3.2 + 3.45);
    EXPECT_EQ(p.game.sounds("m_scene_done.mp3"), 1);
    EXPECT_FLOAT_EQ(p.screen().completionPanel()->scaleX(), 1);
    EXPECT_TRUE(p.screen().completionPanel()->isVisible());
    EXPECT_TRUE(p.screen().isInputLocked()) << "the wardrobe stays shut";
}

TEST_F(DressUpLeaving, TheWardrobeTakesNoTapsOnTheWayOut) {
    p.game.runUntil(t0 + 0.3);  // the buttons still stand where they were
    const int clicks = p.game.sounds("m_click.mp3");
    p.tapCategory(2);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks);
    EXPECT_FALSE(p.screen().isOpened(2));
}

TEST_F(DressUpLeaving, PlayAgainOpensAFreshDressUpScreen) {
    p.game.runUntil(t0 + 6.7);
    Scene_DressUp* old = &p.screen();
    // The panel's buttons stand in the panel's own coordinates, from its bottom-left corner.
    const engine::Rect panel = p.screen().completionPanel()->boundingBox();
    const Vec2 button = testing_support::findByImage(*p.game.scene(), "c_play_again.png")->position();
    p.game.tap(panel.origin.x + button.x, panel.origin.y + button.y);
    p.game.runSeconds(1.1);
    ASSERT_EQ(p.game.sceneName(), "Scene_DressUp");
    EXPECT_NE(&p.screen(), old);
    EXPECT_FALSE(p.screen().isWorn(0));
    EXPECT_EQ(p.screen().storyCard()->opacity(), 255);
}

// The arrow tapped while a piece is still flying on: the landing after it
// neither opens the wardrobe again nor brings the arrow back, so the screen
// leaves once.
TEST(DressUpLeavingDuringAPutOn, TheLandingKeepsTheWardrobeShut) {
    DressUpPlay p;
    p.waitForWardrobe();
    for (int c = 0; c < dressup::kCategories; ++c) p.putOn(c, 0);
    engine::MenuItemImage* arrow = p.screen().nextStepButton();
    ASSERT_TRUE(arrow->isVisible());
    p.tapCategory(1);
    p.tapItem(1, 2);
    p.game.runSeconds(0.3);
    ASSERT_TRUE(p.screen().flyingCopy()->isVisible()) << "the crown is on its way";
    const Vec2 at = DressUpPlay::middle(*arrow);
    p.game.tap(at.x, at.y);
    p.game.runSeconds(1.0);  // the crown lands
    EXPECT_EQ(p.screen().chosenItem(1), 2);
    EXPECT_TRUE(p.screen().wornPiece(1)->isVisible());
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(p.screen().isInputLocked());

    const int clicks = p.game.sounds("m_click.mp3");
    p.game.tap(at.x, at.y);
    p.tapCategory(0);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks);
    EXPECT_FALSE(p.screen().isOpened(0));
    p.game.runSeconds(7.0);
    EXPECT_EQ(p.game.count("bridge", "showSlot3"), 1);
    EXPECT_EQ(p.game.sounds("m_scene_done.mp3"), 1);
}

// The back key goes home from any stage, with one fade and one "showSlot1".
class DressUpBackKey : public ::testing::TestWithParam<double> {};

TEST_P(DressUpBackKey, GoesHomeOnce) {
    DressUpPlay p;
    p.waitForWardrobe();
    for (int c = 0; c < dressup::kCategories; ++c) p.putOn(c, 1);
    const Vec2 at = DressUpPlay::middle(*p.screen().nextStepButton());
    p.game.tap(at.x, at.y);
    p.game.runSeconds(GetParam());  // into the leaving sequence or with the panel open
    p.game.pressBack();
    p.game.runFrames(2);
    p.game.pressBack();
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 11) << "no click for the back key";
    p.game.runSeconds(1.1);
    EXPECT_EQ(p.game.sceneName(), "Scene_Home");
    EXPECT_EQ(p.game.count("scene", "replace"), 1);
    EXPECT_EQ(p.game.count("bridge", "showSlot1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, DressUpBackKey, ::testing::Values(0.5, 3.5, 7.0));

TEST(DressUpBackKeyEarly, GoesHomeDuringTheStoryCard) {
    DressUpPlay p;
    p.game.runUntil(3.0);
    p.game.pressBack();
    p.game.runSeconds(1.1);
    EXPECT_EQ(p.game.sceneName(), "Scene_Home");
    EXPECT_EQ(p.game.count("bridge", "showSlot1"), 1);
}

}  // namespace
