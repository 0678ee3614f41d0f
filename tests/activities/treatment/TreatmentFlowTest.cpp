// The check-up from the story card to the completion panel on the virtual
// clock: the first prompt, the pushes to the ear and medicine screens and what
// is ready when each pops, and the timing of the last step.

#include <gtest/gtest.h>

#include "TreatmentPlay.h"
#include "activities/treatment/TreatmentLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

using engine::Vec2;
using treatment_test::Step;
using treatment_test::TreatmentPlay;

namespace {

// The cast is unchecked: pass only nodes known to be sprites, and not null. It is needed because
// the player keeps its nodes as plain Node pointers, while the picture name is read through
// Sprite.
const engine::Sprite& asSprite(const engine::Node* n) { return static_cast<const engine::Sprite&>(*n); }

}  // namespace

TEST(TreatmentFlow, TheArrowPointsAtTheFirstEarOneSecondAfterTheStoryCard) {
    TreatmentPlay p;
    p.game.runUntil(1.0);
    EXPECT_EQ(p.game.sounds("m_st_story.mp3"), 1);
    // One frame of a 60 Hz clock before the expected moment. Checking both this frame and the one
    // at 7.5 s pins the event to a single frame, so a change of timing in either direction fails;
    // the tests below use the same pair.
    p.game.runUntil(7.5 - 1.0 / 60);
    EXPECT_FALSE(p.screen().isReady());
    EXPECT_FALSE(p.arrow->isVisible());
    p.tapOn(p.hotspot);  // the story is not over: the ear waits
    EXPECT_EQ(p.game.count("scene", "push"), 0);

    p.game.runUntil(7.5);
    EXPECT_TRUE(p.screen().isReady());
    EXPECT_TRUE(p.arrow->isVisible());
    EXPECT_EQ(p.arrow->position(), treatment::kFirstEarArrow);
    // The target is transparent yet still takes touches, as the next test shows by tapping it.
    // Invisible here means opacity 0.
    EXPECT_EQ(p.hotspot->opacity(), 0) << "the ear target is invisible";
}

// The state for the return is set while the pushed screen is still fading in, so the test looks at
// it 0.5 s after each tap and not after the pop. The first ear frees the input at that point, the
// second does not.
TEST(TreatmentFlow, EachEarIsCleanedOnItsOwnScreenAndTheReturnIsReadyOnPop) {
    TreatmentPlay p;
    p.waitUntilReady();
    const double t0 = p.game.now();
    p.tapOn(p.hotspot);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);
    EXPECT_FALSE(p.arrow->isVisible());
    EXPECT_TRUE(p.screen().isInputLocked());
    p.game.runFrames(1);
    // The closing quote after the scene name matters: without it the pattern would also match
    // Scene_EarCleaning_2.
    EXPECT_EQ(p.game.count("scene", "\"push\",\"scene\":\"Scene_EarCleaning\",\"transition\":\"fade\""), 1);

    p.game.runUntil(t0 + 0.5);  // still fading in over this screen
    EXPECT_TRUE(p.screen().firstEarDone());
    EXPECT_FALSE(p.screen().isInputLocked());
    EXPECT_FLOAT_EQ(p.arrow->position().x, treatment::kSecondEarArrow.x);
    // The arrow moves up and down between its base height and 10 units above it, so the check
    // takes the middle, base + 5, with a tolerance of 5 and does not depend on the phase of the
    // bobbing.
    EXPECT_NEAR(p.arrow->position().y, treatment::kSecondEarArrow.y + 5, 5) << "bobbing over the second ear";
    EXPECT_TRUE(p.arrow->isVisible());

    p.returnFromPushedScreen();
    EXPECT_EQ(p.game.sceneName(), "Scene_Treatment");
    p.tapOn(p.hotspot);  // the first ear is done
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);

    const double t1 = p.game.now();
    // The second ear is started through the arrow itself. The hotspot belongs to the first ear and
    // has just been shown to make no further click.
    p.tapOn(p.arrow);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    p.game.runFrames(1);
    EXPECT_EQ(p.game.count("scene", "\"push\",\"scene\":\"Scene_EarCleaning_2\""), 1);
    p.game.runUntil(t1 + 0.5);
    EXPECT_TRUE(p.screen().secondEarDone());
    EXPECT_TRUE(p.screen().isInputLocked()) << "until the stethoscope is in";
    p.returnFromPushedScreen();
    p.game.runSeconds(0.3);
    EXPECT_EQ(p.stethoscope->position(), treatment::kStethoscopeRest);
    EXPECT_FALSE(p.screen().isInputLocked());
    EXPECT_EQ(p.game.count("scene", "push"), 2);
}

TEST(TreatmentFlow, TheNextStepButtonSendsTheBandAidsAwayAndPushesTheMedicineScreenTwoSecondsLater) {
    TreatmentPlay p;
    p.playUntil(Step::Medicine);
    EXPECT_TRUE(p.screen().nextStepButton()->isVisible());
    p.tapNextStepButton();  // a button fires on release
    // Read after the tap, while the other tests read the clock before it: the 0.8 s and 2 s below
    // count from the release that fires the button.
    const double t0 = p.game.now();
    EXPECT_FALSE(p.screen().nextStepButton()->isVisible());
    EXPECT_TRUE(p.screen().bandAidChoiceClosed());
    p.game.runUntil(t0 + 0.8);
    EXPECT_EQ(p.toolColumn->position(), treatment::kToolColumnAway);
    EXPECT_EQ(p.bandAids[2]->position(), treatment::kBandAidSlot[2] + treatment::kBandAidsAway);

    p.game.runUntil(t0 + 2.0 - 1.0 / 60);
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), 0);
    EXPECT_FALSE(p.screen().bottleShown());
    p.game.runUntil(t0 + 2.0);
    EXPECT_EQ(p.game.sounds("m_popUp.mp3"), 1);
    // Bottle and spoon are put in place at the moment of the push, under the incoming screen, so
    // they already stand there when it pops.
    EXPECT_TRUE(p.screen().bottleShown());
    EXPECT_TRUE(p.bottle->isVisible());
    EXPECT_TRUE(p.spoon->isVisible());
    p.game.runFrames(1);
    EXPECT_EQ(p.game.count("scene", "\"push\",\"scene\":\"Scene_Medicen\",\"transition\":\"fade\""), 1);
    p.returnFromPushedScreen();
    EXPECT_EQ(p.game.sceneName(), "Scene_Treatment");
    EXPECT_GT(p.bottle->numberOfRunningActions(), 0u) << "the bottle pulses";
}

TEST(TreatmentFlow, FeedingTheMedicineBringsTheCompletionPanelEightPointThreePlusTwoPointSevenSecondsLater) {
    TreatmentPlay p;
    p.playUntil(Step::Feeding);
    // The two eye drops have already played this sound, so the medicine's drop is measured as a
    // difference.
    const int dropsBefore = p.game.sounds("m_drop.mp3");
    const double t0 = p.game.now();
    p.tapOn(p.bottle);
    EXPECT_TRUE(p.screen().bottleActive());
    EXPECT_FLOAT_EQ(p.bottle->scaleX(), 1) << "the pulse stops";
    p.game.runUntil(t0 + 1.0);
    EXPECT_EQ(p.bottle->position(), treatment::kBottleAtMouth);
    p.game.runUntil(t0 + 1.4 - 1.0 / 60);
    EXPECT_EQ(p.game.sounds("m_drop.mp3"), dropsBefore);
    p.game.runUntil(t0 + 1.4);
    EXPECT_EQ(p.game.sounds("m_drop.mp3"), dropsBefore + 1);
    p.game.runUntil(t0 + 2.4);
    EXPECT_EQ(asSprite(p.spoon).image(), "st_spoon_1.png") << "the spoon is filled";
    p.game.runUntil(t0 + 5.3);
    EXPECT_EQ(p.game.sounds("m_drink.mp3"), 1);
    EXPECT_EQ(asSprite(p.spoon).image(), "st_spoon.png");
    EXPECT_EQ(asSprite(p.mouth).image(), "st_lips.png");

    p.game.runUntil(t0 + 8.3 - 1.0 / 60);
    EXPECT_EQ(p.game.count("bridge", "showSlot3"), 0);
    p.game.runUntil(t0 + 8.3);
    EXPECT_EQ(p.game.count("bridge", "showSlot3"), 1);
    EXPECT_EQ(p.spoon->position(), treatment::kSpoonAway);
    // At 8.3 + 2.7 = 11.0 s the panel is visible but still at scale 0, and it takes another 0.7 s
    // to grow. Its scale, not its visibility, tells whether a child can see it.
    p.game.runUntil(t0 + 11.0);
    EXPECT_FLOAT_EQ(p.screen().completionPanel()->scaleX(), 0);
    EXPECT_TRUE(p.screen().completionPanel()->isVisible());
    p.game.runUntil(t0 + 11.7);
    EXPECT_FLOAT_EQ(p.screen().completionPanel()->scaleX(), 1);
    EXPECT_TRUE(p.screen().isInputLocked()) << "the lock stays on for good";
}
