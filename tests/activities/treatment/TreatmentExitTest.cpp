// Leaving the check-up: the back key at any step fades home once, also while
// the medicine screen is about to come; the completion panel's buttons.

#include <gtest/gtest.h>

#include <functional>

#include "TreatmentPlay.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "support/ParentalGatePlay.h"

using treatment_test::Step;
using treatment_test::TreatmentPlay;

namespace {

using Play = std::function<void(TreatmentPlay&)>;

struct BackAt {
    const char* name;
    Step reached;
    Play underWay;
};

const BackAt kBackAt[] = {
    {"during the story card", Step::FirstEar, [](TreatmentPlay& p) { p.game.runUntil(3.0); }},
    {"at the first prompt", Step::FirstEar, [](TreatmentPlay& p) { p.waitUntilReady(); }},
    {"while the stethoscope listens", Step::Stethoscope,
     [](TreatmentPlay& p) {
         p.tapOn(p.stethoscope);
         p.game.runSeconds(1.0);
     }},
    {"while the dropper is held", Step::EyeDrops,
     [](TreatmentPlay& p) {
         const auto at = TreatmentPlay::middle(p.dropper);
         p.game.touchDown(at.x, at.y);
     }},
    {"with a band-aid chosen", Step::Medicine, [](TreatmentPlay&) {}},
    // The medicine screen would come 2 s after the next-step button, in the middle of the fade home.
    {"just before the medicine screen comes", Step::Medicine,
     [](TreatmentPlay& p) {
         p.tapNextStepButton();
         p.game.runSeconds(1.5);
     }},
    {"while the medicine is fed", Step::Feeding,
     [](TreatmentPlay& p) {
         p.tapOn(p.bottle);
         p.game.runSeconds(2.0);
     }},
};

}  // namespace

TEST(TreatmentExit, TheBackKeyAtAnyStepFadesHomeOnce) {
    for (const BackAt& c : kBackAt) {
        SCOPED_TRACE(c.name);
        TreatmentPlay p;
        if (c.reached != Step::FirstEar) p.playUntil(c.reached);
        c.underWay(p);
        const int replaces = p.game.count("scene", "replace");
        const int pushes = p.game.count("scene", "push");
        const int clicks = p.game.sounds("m_click.mp3");
        const double t0 = p.game.now();
        p.game.pressBack();
        EXPECT_TRUE(p.screen().isInputLocked());
        EXPECT_TRUE(p.screen().isLeavingByBackKey());
        // A second press reaching the screen itself (the director would drop it
        // during the fade): the screen's own guard turns it away.
        p.screen().onKeyReleased(engine::kKeyBack);
        p.game.runFrames(10);
        p.game.pressBack();  // ignored during the fade
        p.game.runUntil(t0 + 1.0);
        EXPECT_EQ(p.game.count("scene", "\"replace\",\"scene\":\"Scene_Home\""), 1);
        EXPECT_EQ(p.game.count("bridge", "showSlot1"), 1);
        p.game.runSeconds(2.0);
        EXPECT_EQ(p.game.sceneName(), "Scene_Home");
        EXPECT_EQ(p.game.count("scene", "replace") - replaces, 1);
        EXPECT_EQ(p.game.count("scene", "push"), pushes) << "no screen comes over the home screen";
        EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks) << "the back key makes no click here";
    }
}

TEST(TreatmentExit, ThePanelButtonsLeaveOrStayAsTheyShould) {
    TreatmentPlay p;
    p.playUntil(Step::Feeding);
    p.play(Step::Feeding);
    engine::Sprite* panel = p.screen().completionPanel();
    ASSERT_FLOAT_EQ(panel->scaleX(), 1);
    // The buttons are in the panel's own coordinates; the panel is at scale 1.
    const auto tapButton = [&](const char* image) {
        engine::Node* button = testing_support::findByImage(*panel, image);
        ASSERT_NE(button, nullptr) << image;
        const engine::Vec2 at = panel->convertToWorldSpace(TreatmentPlay::middle(button));
        p.game.tap(at.x, at.y);
    };
    tapButton("c_rate_us.png");
    testing_support::holdParentalGate(p.game);
    tapButton("c_more_games.png");
    testing_support::holdParentalGate(p.game);
    EXPECT_EQ(p.game.count("bridge", "rateUs"), 1);
    EXPECT_EQ(p.game.count("bridge", "moreGames"), 1);
    EXPECT_EQ(p.game.count("scene", "replace"), 0) << "the panel stays";
    const Scene_Treatment* finished = &p.screen();
    tapButton("c_play_again.png");
    p.game.runSeconds(1.1);
    EXPECT_EQ(p.game.count("scene", "\"replace\",\"scene\":\"Scene_Treatment\""), 1);
    auto* fresh = p.game.screen<Scene_Treatment>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, finished);
    EXPECT_FALSE(fresh->isReady()) << "a fresh check-up starts with its story card";
}
