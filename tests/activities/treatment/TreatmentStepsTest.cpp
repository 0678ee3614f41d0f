// The check-up's steps on the virtual clock: touches that must do nothing, the
// progress bar of the listening steps and the injection, the dropper's drag,
// and the band-aid choice.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TreatmentPlay.h"
#include "activities/treatment/TreatmentLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using engine::Vec2;
using treatment_test::Step;
using treatment_test::TreatmentPlay;

namespace {

// No type check is made, so the node must really be a sprite. The tests use it to read which
// picture a tool, the mouth or the bandage shows at the moment.
const engine::Sprite& asSprite(const engine::Node* n) { return static_cast<const engine::Sprite&>(*n); }

float bar(TreatmentPlay& p) { return p.screen().progressTimer()->percentage(); }

// Everything a stray touch could change: the step flags, the clicks, the pushes.
std::string stateOf(TreatmentPlay& p) {
    // Packs the state into one string, so a single comparison covers everything and a failure
    // prints both versions. The flags come first as eleven digits in the order of the list: with
    // both ears and the stethoscope done and nothing else, they read 11100000000.
    Scene_Treatment& s = p.screen();
    std::string out;
    for (bool f :
         {s.firstEarDone(), s.secondEarDone(), s.stethoscopeDone(), s.thermometerDone(), s.isDraggingDropper(),
          s.eyeDone(0), s.eyeDone(1), s.eyesDone(), s.injectionDone(), s.bottleActive(), p.bandage->isVisible()})
        out += f ? '1' : '0';
    out += " clicks " + std::to_string(p.game.sounds("m_click.mp3"));
    out += " pushes " + std::to_string(p.game.count("scene", "push"));
    // A replace is counted too, because the panel's play-again button would restart the check-up
    // that way without changing any flag.
    out += " replaces " + std::to_string(p.game.count("scene", "replace"));
    return out;
}

using Play = std::function<void(TreatmentPlay&)>;

// One row of the table of touches that must be ignored. The test plays the steps before reached,
// then runs before, takes the state, runs touch and compares, so whatever before does itself is
// not held against the touch.
struct StrayTouch {
    const char* name;
    Step reached;  // the steps before this one are played
    Play before;   // what is under way when the touch comes
    Play touch;
};

// The rows cover three kinds of touch: on something already finished, on a place whose tool has
// not come yet, and on a tool whose own animation is running. For the last kind the waiting time
// must fall inside the animation, so it has to be adapted when a step's timing changes.
const StrayTouch kStrayTouches[] = {
    {"the first ear again once it is done", Step::SecondEar, [](TreatmentPlay&) {},
     [](TreatmentPlay& p) { p.tapOn(p.hotspot); }},
    // The completion panel waits at scale 0 from the start; its buttons must not answer before it shows.
    {"where the panel's play-again button will be", Step::FirstEar, [](TreatmentPlay&) {},
     [](TreatmentPlay& p) {
         engine::Node* again = testing_support::findByImage(*p.screen().completionPanel(), "c_play_again.png");
         const Vec2 m = TreatmentPlay::middle(again);
         p.game.tap(m.x, m.y);  // the button's point taken as a screen point
     }},
    {"where the stethoscope will rest, before the ears", Step::FirstEar, [](TreatmentPlay&) {},
     [](TreatmentPlay& p) { p.game.tap(treatment::kStethoscopeRest.x, treatment::kStethoscopeRest.y); }},
    {"the stethoscope while it listens", Step::Stethoscope,
     [](TreatmentPlay& p) {
         p.tapOn(p.stethoscope);
         p.game.runSeconds(1.0);
     },
     [](TreatmentPlay& p) { p.tapOn(p.stethoscope); }},
    {"the thermometer while it rises to its rest", Step::Stethoscope,
     [](TreatmentPlay& p) {
         p.tapOn(p.stethoscope);
         // The thermometer starts to come in at 4.8 s and the lock is cleared at 6.9 s. At 6.5 s
         // it is therefore practically in place and easy to hit, and only the lock can turn the
         // tap away.
         p.game.runSeconds(6.5);  // it bounces at its rest; the lock is still on
     },
     [](TreatmentPlay& p) { p.tapOn(p.thermometer); }},
    {"the thermometer while it measures", Step::Thermometer,
     [](TreatmentPlay& p) {
         p.tapOn(p.thermometer);
         p.game.runSeconds(2.0);
     },
     [](TreatmentPlay& p) { p.tapOn(p.thermometer); }},
    {"the dropper while the first eye gets its drop", Step::EyeDrops,
     [](TreatmentPlay& p) {
         p.dropIntoEye(0);
         // This falls between the drop's sound at 1.2 s and the end of the redness at 2.7 s, in
         // the middle of the treatment, when the dropper has already left the finger.
         p.game.runSeconds(1.5);
     },
     [](TreatmentPlay& p) { p.tapOn(p.dropper); }},
    {"the injection while it is given", Step::Injection,
     [](TreatmentPlay& p) {
         p.tapOn(p.injection);
         p.game.runSeconds(1.0);
     },
     [](TreatmentPlay& p) { p.tapOn(p.injection); }},
    {"where the hidden bottle stands, before the medicine screen", Step::Medicine, [](TreatmentPlay&) {},
     [](TreatmentPlay& p) { p.game.tap(treatment::kBottleStand.x, treatment::kBottleStand.y); }},
};

}  // namespace

TEST(TreatmentSteps, TouchesOutOfOrderOrDuringAnAnimationDoNothing) {
    for (const StrayTouch& c : kStrayTouches) {
        SCOPED_TRACE(c.name);
        TreatmentPlay p;
        p.playUntil(c.reached);
        c.before(p);
        const std::string before = stateOf(p);
        c.touch(p);
        // Gives a scene change asked for by the touch one frame to reach the log; without it, a
        // wrong push could go unnoticed.
        p.game.runFrames(1);
        EXPECT_EQ(stateOf(p), before);
    }
}

namespace {

// Expected course of a step that fills the bar by heartbeats. All times count from the tap on the
// tool, and lastBelowFull and full are two neighbouring beats.
struct Listening {
    const char* name;
    Step step;
    double lastBelowFull;  // seconds after the tap of the beat before the bar is full
    float percentThen;
    double full;  // the beat that fills the bar
    double end;   // the lock is cleared and the bar is empty again
    int beats;    // heart sounds of the whole step
};

// The stethoscope beats every 0.6 s from 0.3 s, 25 % each; the thermometer every
// 0.3 s, 10 % each. The bar clamps at 100 %.
const Listening kListening[] = {
    {"stethoscope", Step::Stethoscope, 1.5, 75, 2.1, 6.9, 5},
    {"thermometer", Step::Thermometer, 2.7, 90, 3.0, 9.4, 20},
};

}  // namespace

TEST(TreatmentSteps, TheListeningStepsFillTheBarBeforeTheirLastBeatAndEmptyItAtTheEnd) {
    for (const Listening& c : kListening) {
        SCOPED_TRACE(c.name);
        TreatmentPlay p;
        p.playUntil(c.step);
        // In the thermometer's case the stethoscope has already been played and has left five
        // heart sounds behind. The sparkle count below is not taken as a difference, which is why
        // it expects 1 or 2.
        const int heartsBefore = p.game.sounds("m_heart.mp3");
        const double t0 = p.game.now();
        p.tapOn(c.step == Step::Stethoscope ? p.stethoscope : p.thermometer);
        EXPECT_TRUE(p.screen().isInputLocked());
        p.game.runUntil(t0 + c.lastBelowFull);
        EXPECT_FLOAT_EQ(bar(p), c.percentThen);
        p.game.runUntil(t0 + c.full);
        EXPECT_FLOAT_EQ(bar(p), 100);
        // One frame before the end the bar is still full and the input locked, so both are
        // released on the same frame, after the next tool has come in.
        p.game.runUntil(t0 + c.end - 1.0 / 60);
        EXPECT_TRUE(p.screen().isInputLocked());
        EXPECT_FLOAT_EQ(bar(p), 100);
        p.game.runUntil(t0 + c.end);
        EXPECT_FALSE(p.screen().isInputLocked());
        EXPECT_FLOAT_EQ(bar(p), 0);
        // The screen's own count and the bar's percentage are separate values. Both have to return
        // to zero, because the injection fills the same bar again from the start.
        EXPECT_EQ(p.screen().progress(), 0);
        EXPECT_EQ(p.game.sounds("m_heart.mp3") - heartsBefore, c.beats);
        EXPECT_EQ(p.game.sounds("m_sparking.mp3"), c.step == Step::Stethoscope ? 1 : 2);
        EXPECT_FALSE(p.heartIcon->isVisible());
    }
}

// Follows the tools as they change places. The stethoscope is gone at 3 + 1 + 0.8 = 4.8 s and the
// thermometer at 6.5 + 0.8 = 7.3 s; in both cases the next tool reaches its rest 1.8 s later,
// shortly before the lock is cleared.
TEST(TreatmentSteps, TheStethoscopeHandsOverToTheThermometerAndTheThermometerToTheDropper) {
    TreatmentPlay p;
    p.playUntil(Step::Stethoscope);
    const double t0 = p.game.now();
    p.tapOn(p.stethoscope);
    EXPECT_TRUE(p.heartIcon->isVisible());
    p.game.runUntil(t0 + 4.8);
    EXPECT_EQ(p.stethoscope->position(), treatment::kStethoscopeRest + treatment::kBelowScreen);
    EXPECT_TRUE(p.screen().stethoscopeDone());
    p.game.runUntil(t0 + 6.6);
    EXPECT_EQ(p.thermometer->position(), treatment::kThermometerRest);

    // The thermometer is at its rest at 6.6 s, but the lock holds until 6.9 s; a tap in between
    // would be ignored.
    p.game.runUntil(t0 + 7.0);
    const double t1 = p.game.now();
    p.tapOn(p.thermometer);
    EXPECT_FALSE(p.heartIcon->isVisible()) << "the thermometer's beats are heard, not seen";
    p.game.runUntil(t1 + 7.3);
    EXPECT_EQ(p.thermometer->position(), treatment::kThermometerRest + treatment::kBelowScreen);
    EXPECT_TRUE(p.screen().thermometerDone());
    p.game.runUntil(t1 + 9.1);
    EXPECT_EQ(p.dropper->position(), treatment::kDropperRest);
}

TEST(TreatmentSteps, LiftingTheDropperOverNothingQuietsTheSoundsAndSendsItBackToWiggle) {
    TreatmentPlay p;
    p.playUntil(Step::EyeDrops);
    const int stopsBefore = p.game.count("effects", "stop_all");
    // A point away from both eyes, so no drop is given on the way and the finger lifts while still
    // holding the dropper.
    p.dragDropperTo({950, 560});
    const double t0 = p.game.now();
    EXPECT_FALSE(p.screen().isDraggingDropper());
    EXPECT_EQ(p.game.count("effects", "stop_all") - stopsBefore, 1);
    EXPECT_TRUE(p.screen().isInputLocked());
    p.game.runUntil(t0 + 0.3);
    EXPECT_EQ(p.dropper->position(), treatment::kDropperRest);
    EXPECT_FALSE(p.screen().isInputLocked());
    // Looked at a little after the return at 0.3 s, since a wiggle starts from rotation 0 and
    // would not show on its first frame.
    p.game.runUntil(t0 + 0.45);
    EXPECT_NE(p.dropper->rotation(), 0) << "wiggling";

    p.dropIntoEye(0);  // the child tries again
    // Picking the dropper up has to end the wiggle and set it upright; otherwise it would be
    // dragged to the eye tilted.
    EXPECT_EQ(p.dropper->rotation(), 0);
    p.game.runSeconds(3.7);
    EXPECT_TRUE(p.screen().eyeDone(0));
}

TEST(TreatmentSteps, AfterTheFirstEyeOnlyTheOtherEyeTakesTheDrop) {
    TreatmentPlay p;
    p.playUntil(Step::EyeDrops);
    p.dropIntoEye(0);
    const double t0 = p.game.now();
    EXPECT_FALSE(p.screen().isDraggingDropper()) << "the dropper leaves the finger at the eye";
    p.game.runUntil(t0 + 1.2);
    EXPECT_TRUE(p.drops[0]->isVisible());
    EXPECT_EQ(p.game.sounds("m_drop.mp3"), 1);
    p.game.runUntil(t0 + 2.7);
    EXPECT_EQ(p.redEyes[0]->opacity(), 0) << "the redness is gone";
    // Brings the time to 3.7 s after the arrival, just past the 3.6 s that an eye's treatment
    // takes, so the dropper can be picked up again.
    p.game.runSeconds(1.0);
    EXPECT_TRUE(p.screen().eyeDone(0));
    EXPECT_FALSE(p.screen().eyesDone());
    EXPECT_FALSE(p.screen().isInputLocked());

    // Over the treated eye the dropper just follows the finger.
    const Vec2 from = TreatmentPlay::middle(p.dropper);
    // The redness is now at opacity 0, but the node keeps its place and size, so the middle of its
    // box still marks the treated eye.
    const Vec2 first = TreatmentPlay::middle(p.redEyes[0]);
    const Vec2 second = TreatmentPlay::middle(p.redEyes[1]);
    p.game.touchDown(from.x, from.y);
    p.game.touchMove(first.x, first.y);
    EXPECT_TRUE(p.screen().isDraggingDropper());
    // The dropper's position is exactly the finger's point; the offset at which it was grabbed is
    // not kept.
    EXPECT_EQ(p.dropper->position(), first);
    p.game.touchMove(second.x, second.y);
    // The drag ends on the move over the untreated eye, before the finger lifts. The touch up that
    // follows finds nothing held and must not send the dropper back to its rest.
    EXPECT_FALSE(p.screen().isDraggingDropper());
    p.game.touchUp(second.x, second.y);
    const double t1 = p.game.now();
    p.game.runUntil(t1 + 3.6);
    EXPECT_TRUE(p.screen().eyesDone());
    EXPECT_EQ(p.redEyes[1]->opacity(), 0);
    EXPECT_EQ(p.game.sounds("m_drop.mp3"), 2);

    // The puppy blinks again; the dropper leaves and the injection comes.
    p.game.runUntil(t1 + 3.6 + 1.3);
    // The sound is heard once when the dropper is away, at 1.3 s after the second eye is done, and
    // a second time when the injection lands a second later. The two counts tell these moments
    // apart.
    EXPECT_EQ(p.dropper->position(), treatment::kDropperRest + treatment::kFarBelowScreen);
    EXPECT_EQ(p.game.sounds("m_btn.mp3"), 1);
    p.game.runUntil(t1 + 3.6 + 2.3);
    EXPECT_EQ(p.injection->position(), treatment::kInjectionRest);
    EXPECT_EQ(p.game.sounds("m_btn.mp3"), 2);
    p.game.runSeconds(0.5);
    EXPECT_NE(p.injection->rotation(), 0) << "the injection wiggles";
    EXPECT_GT(p.eyes->numberOfRunningActions(), 0u) << "blinking";
}

// Four pushes 0.4 s apart, from 0.7 s to 1.9 s, each add 25 % and move the injection on to its
// next picture, so bar and picture must stay in step: 2 goes with 25 %, 5 with 100 %.
TEST(TreatmentSteps, TheInjectionFillsTheBarInQuartersAndBringsTheBandAids) {
    TreatmentPlay p;
    p.playUntil(Step::Injection);
    const int injectionSounds = p.game.sounds("m_injection.mp3");
    const double t0 = p.game.now();
    p.tapOn(p.injection);
    EXPECT_EQ(p.injection->rotation(), 0);
    const struct {
        double at;
        float percent;
        const char* picture;
    } pushes[] = {{0.7, 25, "st_injection_2.png"},
                  {1.1, 50, "st_injection_3.png"},
                  {1.5, 75, "st_injection_4.png"},
                  {1.9, 100, "st_injection_5.png"}};
    for (const auto& push : pushes) {
        p.game.runUntil(t0 + push.at);
        EXPECT_FLOAT_EQ(bar(p), push.percent) << push.at;
        EXPECT_EQ(asSprite(p.injection).image(), push.picture);
    }
    EXPECT_EQ(asSprite(p.mouth).image(), "st_lips_1.png");
    EXPECT_EQ(p.game.sounds("m_injection.mp3") - injectionSounds, 2);
    p.game.runUntil(t0 + 2.3);
    EXPECT_EQ(asSprite(p.mouth).image(), "st_lips_2.png");
    // The step counts as done at 2.3 s, but input stays locked until 3.1 s while the injection is
    // finished off; the flag alone does not mean that the child may touch again.
    EXPECT_TRUE(p.screen().injectionDone());
    p.game.runUntil(t0 + 3.1);
    EXPECT_FALSE(p.screen().isInputLocked());
    EXPECT_FLOAT_EQ(bar(p), 0);
    p.game.runUntil(t0 + 4.1);
    EXPECT_EQ(p.toolColumn->position(), treatment::kToolColumnIn);
    p.game.runUntil(t0 + 4.4);
    // The column is in at 4.1 s and the band-aids are settled 0.3 s later. Checking the scale as
    // well as the position makes sure that their entrance has ended at full size.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(p.bandAids[k]->position(), treatment::kBandAidSlot[k]) << "band-aid " << k + 1;
        EXPECT_FLOAT_EQ(p.bandAids[k]->scaleX(), 1);
    }
}

TEST(TreatmentSteps, TheBandAidCanBeChangedUntilTheNextStepButtonIsPressed) {
    TreatmentPlay p;
    p.playUntil(Step::BandAid);
    EXPECT_FALSE(p.screen().nextStepButton()->isVisible());
    // Index 2 is the third band-aid, and the bandage on the puppy takes the picture with the same
    // number, 3. A later choice replaces that picture on the same node and leaves the next-step
    // button visible.
    p.tapOn(p.bandAids[2]);
    EXPECT_TRUE(p.bandage->isVisible());
    EXPECT_EQ(asSprite(p.bandage).image(), "st_bandage_3.png");
    EXPECT_TRUE(p.screen().nextStepButton()->isVisible());
    p.tapOn(p.bandAids[4]);
    EXPECT_EQ(asSprite(p.bandage).image(), "st_bandage_5.png");

    p.tapNextStepButton();
    // Read after the button's own click, so that only a click made by the band-aid could change
    // the count. No time passes before the tap, so the band-aid is still under the finger and it
    // is the closed choice that refuses it, not a miss.
    const int clicks = p.game.sounds("m_click.mp3");
    p.tapOn(p.bandAids[1]);  // still on its way out
    EXPECT_EQ(asSprite(p.bandage).image(), "st_bandage_5.png");
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks);
    EXPECT_FALSE(p.screen().nextStepButton()->isVisible());
}
