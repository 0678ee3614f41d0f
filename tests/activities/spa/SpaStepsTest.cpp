// The spa's seven cleaning steps on the virtual clock: picking tools up, where
// each tool cleans, the thresholds, lifting the finger, the hand-overs.

#include <gtest/gtest.h>

#include <functional>

#include "SpaPlay.h"
#include "activities/spa/SpaLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using engine::Rect;
using engine::Vec2;
using spa_test::SpaPlay;
using Step = Scene_Spa::Step;

namespace {

// Any running action on the button counts as a wobble; the kind of action is not looked at.
bool isWobbling(SpaPlay& p, int button) { return p.button(button).numberOfRunningActions() > 0; }

}  // namespace

// Button 1 serves two steps in turn: the first tap starts the magnifier, and only once that step
// is done does the same button hand out the spray. Click counts tell an accepted tap from an
// ignored one.
TEST(SpaSteps, FirstTapOnButtonOneOpensTheLensTheSecondPicksUpTheSpray) {
    SpaPlay p;
    p.waitForTools();
    const double t0 = p.game.now();
    const Vec2 b = SpaPlay::middle(p.button(1));
    p.game.tap(b.x, b.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);
    EXPECT_FALSE(isWobbling(p, 1)) << "the button stops wobbling while its tool works";
    p.game.runUntil(t0 + 0.3);
    EXPECT_EQ(p.tool(Step::kMagnifier).position(), (Vec2{548, 320}));

    p.game.runUntil(t0 + 1.0);  // the lens is still opening: the button gives nothing
    EXPECT_DOUBLE_EQ(p.game.firstTime("sound", "m_wrong.mp3"), t0 + 0.8);
    // This tap falls 0.2 s after the lens sound but before the step is done, so the click count
    // has to stay at 1.
    p.game.tap(b.x, b.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 1);
    EXPECT_FALSE(p.tool(Step::kSpray).isVisible());

    p.game.runUntil(t0 + 1.5);
    EXPECT_FLOAT_EQ(p.node("sspa_popUp.png").scaleX(), 1);
    EXPECT_TRUE(p.spa().isDone(Step::kMagnifier));
    EXPECT_TRUE(isWobbling(p, 1));
    // Unlike a tap, pickUp leaves the finger down, so the spray is still held when the next lines
    // look at it.
    p.pickUp(1);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2);
    EXPECT_TRUE(p.spa().isActive(Step::kSpray));
    EXPECT_TRUE(p.tool(Step::kSpray).isVisible());
}

// The spray run starts inside the touch move that reaches the germ, so t0 is read right after that
// move and all later times count from it. From then on the finger has no say: neither moving on
// nor lifting may disturb the run.
TEST(SpaSteps, TheSprayLeavesTheFingerAsSoonAsItReachesAGerm) {
    SpaPlay p;
    p.playUntil(Step::kSpray);
    const Vec2 g = SpaPlay::middle(p.germ(2));
    p.pickUp(1);
    p.game.touchMove(g.x, g.y);
    const double t0 = p.game.now();
    EXPECT_FALSE(p.spa().isActive(Step::kSpray));
    p.game.touchMove(900, 500);  // the finger goes on; the spray does not follow
    EXPECT_NE(p.tool(Step::kSpray).position(), (Vec2{900, 500}));
    p.game.touchUp(900, 500);
    p.game.runUntil(t0 + 1.0);
    // The array counts from 0, so entry 1 is germ 2. The spray stands 90 to the left of and 85
    // below the germ's place in the lens.
    EXPECT_EQ(p.tool(Step::kSpray).position(), (spa::kGermInPopup[1] + Vec2{-90, -85})) << "lifting changed nothing";
    EXPECT_TRUE(p.tool(Step::kSpray).isVisible());
    EXPECT_TRUE(p.spa().isInputLocked());
    EXPECT_EQ(p.game.sounds("m_spray.mp3"), 1);
    p.game.runUntil(t0 + 3.4);
    EXPECT_EQ(p.game.sounds("m_spray.mp3"), 2);
    EXPECT_EQ(p.germ(2).opacity(), 0);
    // node helpers return a plain Node, and the picture name is read through Sprite, hence the
    // cast.
    EXPECT_EQ(static_cast<engine::Sprite&>(p.germ(2)).image(), "sspa_germ_2.png");
    EXPECT_FLOAT_EQ(p.spa().progress(), 33);
    // One second after the germ is gone the spray is hidden, back at button 1's rest place, and
    // input is open again; the next germ cannot be started earlier.
    p.game.runUntil(t0 + 4.4);
    EXPECT_FALSE(p.tool(Step::kSpray).isVisible());
    EXPECT_EQ(p.tool(Step::kSpray).position(), spa::kButtonRest[0]);
    EXPECT_FALSE(p.spa().isInputLocked());
}

TEST(SpaSteps, EachGermAddsThirtyThreeAndTheLastEmptiesTheBar) {
    SpaPlay p;
    p.playUntil(Step::kSpray);
    // The third germ does not leave 99 on the bar: finishing the step resets it to 0.
    const float expected[] = {33, 66, 0};
    for (int k = 1; k <= 3; ++k) {
        const Vec2 g = SpaPlay::middle(p.germ(k));
        p.pickUp(1);
        p.game.touchMove(g.x, g.y);
        p.game.touchUp(g.x, g.y);
        // After germs 1 and 2 the wait of 4.4 s lets the spray get home and input unlock, or the
        // next pickUp would be ignored. The last germ gets 5.1 s because the step's end is checked
        // as well.
        p.game.runSeconds(k < 3 ? 4.4 : 5.1);
        EXPECT_FLOAT_EQ(p.spa().progress(), expected[k - 1]) << "after germ " << k;
        EXPECT_FLOAT_EQ(p.spa().progressTimer()->percentage(), expected[k - 1]);
    }
    EXPECT_TRUE(p.spa().isDone(Step::kSpray));
    EXPECT_FALSE(p.node("sspa_magnifying_Glass.png").isVisible());
    EXPECT_TRUE(isWobbling(p, 2));
    // The step already counts as done while the lens is still shrinking, so its scale is checked
    // half a second later.
    p.game.runSeconds(0.5);
    EXPECT_FLOAT_EQ(p.node("sspa_popUp.png").scaleX(), 0) << "the lens has closed";
}

// A spot's opacity and the progress bar both outlive the tool's trip home. The test stops after 50
// hits, lifts the finger, and then makes one more hit to show that cleaning resumes and does not
// restart.
TEST(SpaSteps, LiftingTheFingerHalfwaySendsThePaintBrushHomeAndKeepsTheSpot) {
    SpaPlay p;
    p.playUntil(Step::kPaintBrush);
    engine::Node& spot = p.dirt(1);
    const Vec2 finger = SpaPlay::fingerFor(Step::kPaintBrush, SpaPlay::middle(spot));
    p.pickUp(2);
    p.rub(finger, 50);
    // Each hit takes 2 off the opacity: 255 - 100 = 155.
    EXPECT_EQ(spot.opacity(), 255 - 2 * 50);
    const float kept = p.spa().progress();
    // Each hit adds 0.46 to the bar, so 50 hits give 23.
    EXPECT_NEAR(kept, 50 * 0.46, 1e-3);

    p.game.touchUp(finger.x, finger.y);
    const double t0 = p.game.now();
    // The flight home takes 0.3 s; just before its end the brush is still visible and input still
    // locked.
    p.game.runUntil(t0 + 0.25);
    EXPECT_TRUE(p.tool(Step::kPaintBrush).isVisible()) << "still flying home";
    EXPECT_TRUE(p.spa().isInputLocked());
    p.game.runUntil(t0 + 0.3);
    EXPECT_FALSE(p.tool(Step::kPaintBrush).isVisible());
    EXPECT_EQ(p.tool(Step::kPaintBrush).position(), spa::kButtonRest[1]);
    EXPECT_FALSE(p.spa().isInputLocked());
    EXPECT_TRUE(isWobbling(p, 2));
    EXPECT_EQ(spot.opacity(), 155);
    EXPECT_FLOAT_EQ(p.spa().progress(), kept);

    p.pickUp(2);
    p.rub(finger, 1);
    // One further hit on the kept 155 gives 153; a spot that had been reset would show 253.
    EXPECT_EQ(spot.opacity(), 153) << "carries on from where it stopped";
    EXPECT_GT(p.spa().progress(), kept);
}

// A tool that cleans with its tip does not clean under the finger.
namespace {
struct TipCase {
    const char* name;
    Step step;
    // A function and not a fixed point, because the spot's box is known only once the screen has
    // been played up to the step.
    std::function<Vec2(const Rect&)> finger;  // from the spot's box
    bool cleans;
};
// GoogleTest finds this by argument lookup and prints the name for a failing case in place of the
// raw bytes.
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }
Vec2 middleOf(const Rect& r) { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }
}  // namespace

class SpaToolTip : public ::testing::TestWithParam<TipCase> {};

// Makes a single touch move with the tool held and checks whether the spot's opacity changed. The
// tool must sit on the finger in every case, so only the offset of its cleaning tip decides the
// result.
TEST_P(SpaToolTip, CleansWhereTheToolTouches) {
    const TipCase& c = GetParam();
    SpaPlay p;
    p.playUntil(c.step);
    // Steps other than the paint brush and the brush fall through to the froth, which soap and
    // shower share. A new step in the table needs its own branch here and in the button choice
    // below.
    engine::Node& spot = c.step == Step::kPaintBrush ? p.dirt(1) : c.step == Step::kBrush ? p.tail(1) : p.froth(1);
    // Compared for any change, not for a drop, because soap raises the froth's opacity while the
    // other tools lower the spot's.
    const int before = spot.opacity();
    const Vec2 finger = c.finger(spot.boundingBox());
    p.pickUp(c.step == Step::kPaintBrush ? 2 : c.step == Step::kBrush ? 3 : c.step == Step::kSoap ? 4 : 5);
    p.game.touchMove(finger.x, finger.y);
    EXPECT_EQ(p.tool(c.step).position(), finger) << "the tool sits on the finger";
    EXPECT_EQ(spot.opacity() != before, c.cleans) << "opacity " << static_cast<int>(spot.opacity());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpaToolTip,
                         ::testing::Values(
                             // Paint brush: the bristles are 40 to the right of the finger.
                             TipCase{"PaintBrushLeftOfTheSpot", Step::kPaintBrush,
                                     [](const Rect& r) {
                                         // The finger is outside the box, but the bristles land at
                                         // minX - 20 + 40, which is 20 inside the left edge.
                                         return Vec2{r.minX() - 20, middleOf(r).y};
                                     },
                                     true},
                             TipCase{"PaintBrushOnTheSpotsRightEdge", Step::kPaintBrush,
                                     [](const Rect& r) {
                                         // Here the finger is on the spot and the bristles are at
                                         // maxX - 20 + 40, 20 past the right edge.
                                         return Vec2{r.maxX() - 20, middleOf(r).y};
                                     },
                                     false},
                             // Shower: the head is 100 above the finger.
                             TipCase{"ShowerBelowTheFroth", Step::kShower,
                                     [](const Rect& r) {
                                         // The head reaches minY - 80 + 100, 20 above the froth's
                                         // lower edge.
                                         return Vec2{middleOf(r).x, r.minY() - 80};
                                     },
                                     true},
                             TipCase{"ShowerOnTheFroth", Step::kShower, [](const Rect& r) { return middleOf(r); },
                                     false},
                             // Brush and soap clean right under the finger.
                             TipCase{"BrushOnThePatch", Step::kBrush, [](const Rect& r) { return middleOf(r); }, true},
                             TipCase{"BrushBesideThePatch", Step::kBrush,
                                     [](const Rect& r) {
                                         // Only 5 to the right of the box, so even a small
                                         // sideways offset in the brush would show up.
                                         return Vec2{r.maxX() + 5, r.maxY()};
                                     },
                                     false},
                             TipCase{"SoapOnTheFroth", Step::kSoap, [](const Rect& r) { return middleOf(r); }, true}),
                         [](const ::testing::TestParamInfo<TipCase>& i) { return std::string(i.param.name); });

// One hit short leaves the spot unfinished; the next finishes it, snaps its
// opacity and sparkles; the step's end empties the bar.
namespace {
struct ThresholdCase {
    const char* name;
    Step step;
    int hits;
    // After hits - 1 strokes at 2 each: 255 - 2 * 112 = 31 for the tools that wipe away, 2 * 110 =
    // 220 for the soap.
    int opacityOneShort;
    // The last hit alone would give 29, or 222 for the soap; the finished spot jumps to fully
    // clear or fully covered instead.
    int opacityDone;
};
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class SpaThreshold : public ::testing::TestWithParam<ThresholdCase> {};

// The first spot is finished completely so that the last hit on the second one ends the whole
// step. The finger is never lifted in between, which keeps the tool in hand from one spot to the
// other.
TEST_P(SpaThreshold, FinishesOnTheLastHit) {
    const ThresholdCase& c = GetParam();
    SpaPlay p;
    p.playUntil(c.step);
    const int button = c.step == Step::kPaintBrush ? 2 : c.step == Step::kBrush ? 3 : c.step == Step::kSoap ? 4 : 5;
    // The written return type matters: a deduced one would drop the reference and ask for a copy
    // of the node.
    auto spot = [&](int k) -> engine::Node& {
        return c.step == Step::kPaintBrush ? p.dirt(k) : c.step == Step::kBrush ? p.tail(k) : p.froth(k);
    };
    const Vec2 first = SpaPlay::fingerFor(c.step, SpaPlay::middle(spot(1)));
    const Vec2 second = SpaPlay::fingerFor(c.step, SpaPlay::middle(spot(2)));
    p.pickUp(button);
    // Earlier steps have sparkled already, so the checks below count from this number.
    const int sparkles = p.game.sounds("m_sparking.mp3");
    p.rub(first, c.hits);
    EXPECT_EQ(p.game.sounds("m_sparking.mp3"), sparkles + 1);
    p.rub(second, c.hits - 1);
    EXPECT_EQ(spot(2).opacity(), c.opacityOneShort);
    EXPECT_FALSE(p.spa().isDone(c.step));
    EXPECT_GT(p.spa().progress(), 0);
    p.rub(second, 1);
    EXPECT_EQ(spot(2).opacity(), c.opacityDone);
    EXPECT_EQ(p.game.sounds("m_sparking.mp3"), sparkles + 2);
    EXPECT_TRUE(p.spa().isDone(c.step));
    EXPECT_FLOAT_EQ(p.spa().progress(), 0);
    EXPECT_FLOAT_EQ(p.spa().progressTimer()->percentage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpaThreshold,
                         ::testing::Values(ThresholdCase{"PaintBrush", Step::kPaintBrush, 113, 31, 0},
                                           ThresholdCase{"Brush", Step::kBrush, 113, 31, 0},
                                           ThresholdCase{"Soap", Step::kSoap, 111, 220, 255},
                                           ThresholdCase{"Shower", Step::kShower, 113, 31, 0}),
                         [](const ::testing::TestParamInfo<ThresholdCase>& i) { return std::string(i.param.name); });

// Finishing the soap step and freeing the next tool are two separate moments: the step is done at
// the last hit, but the shower can be taken only 2.0 s later, when the soap is back.
TEST(SpaSteps, TheShowerWaitsUntilTheSoapIsBackOnItsButton) {
    SpaPlay p;
    p.playUntil(Step::kSoap);
    const Vec2 first = SpaPlay::middle(p.froth(1)), second = SpaPlay::middle(p.froth(2));
    p.pickUp(4);
    p.rub(first, spa_test::kLatherHits);
    p.rub(second, spa_test::kLatherHits);
    const double full = p.game.now();
    p.game.touchUp(second.x, second.y);
    EXPECT_TRUE(p.spa().isDone(Step::kSoap));
    // Read after the soap's own pick-up, so a higher count can only come from the shower button.
    const int clicks = p.game.sounds("m_click.mp3");
    const Vec2 shower = SpaPlay::middle(p.button(5));

    p.game.runUntil(full + 1.9);
    p.game.tap(shower.x, shower.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks) << "the soap is still on its way home";
    EXPECT_FALSE(p.tool(Step::kShower).isVisible());

    p.game.runUntil(full + 2.0);
    EXPECT_FALSE(p.tool(Step::kSoap).isVisible());
    EXPECT_EQ(p.tool(Step::kSoap).position(), spa::kButtonRest[3]);
    EXPECT_TRUE(isWobbling(p, 5));
    p.game.touchDown(shower.x, shower.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks + 1);
    EXPECT_TRUE(p.tool(Step::kShower).isVisible());
}

TEST(SpaSteps, TheShowerSplashesEveryTwentyFiveHitsWhereTheOtherToolsBrush) {
    SpaPlay p;
    p.playUntil(Step::kShower);
    p.pickUp(5);
    // Drops the sounds of the steps played so far, so the counts below belong to these 50 hits
    // alone.
    p.game.clearEvents();
    // 50 hits are 100 strokes: whatever the count began at, two multiples of 50.
    p.rub(SpaPlay::fingerFor(Step::kShower, SpaPlay::middle(p.froth(1))), 50);
    // A stroke counter starting at 30 ends at 130 and passes 50 and 100; one starting at 50 ends
    // at 150 and reaches 100 and 150.
    EXPECT_EQ(p.game.sounds("m_shower.mp3"), 2);
    EXPECT_EQ(p.game.sounds("m_brush.mp3"), 0);
}

TEST(SpaSteps, ButtonSixWaitsForTheShowerThenTheNailRunTakesSixteenPointSevenSeconds) {
    SpaPlay p;
    p.waitForTools();
    const Vec2 six = SpaPlay::middle(p.button(6));
    // The arrow's place is read while it is still hidden, so that the test can tap there too
    // early.
    const Vec2 next = p.spa().nextStepButton()->position();
    // Too early: with the tools just in, and again with the soap still to come.
    for (Step upTo : {Step::kMagnifier, Step::kSoap}) {
        // The first pass has no step to play; the second plays everything before the soap,
        // continuing on the same screen.
        p.playUntil(upTo);
        const int clicks = p.game.sounds("m_click.mp3");
        p.game.tap(six.x, six.y);
        p.game.tap(next.x, next.y);
        // Leaves time for a delayed reaction to show before the counts are compared.
        p.game.runSeconds(1.0);
        EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks) << "before step " << upTo;
        EXPECT_FALSE(p.tool(Step::kNailCutter).isVisible());
        EXPECT_FALSE(p.spa().isActive(Step::kNailCutter));
    }

    p.play(Step::kSoap);
    p.play(Step::kShower);
    EXPECT_NE(p.button(6).numberOfRunningActions(), 0u) << "button 6 wobbles";
    const int clicks = p.game.sounds("m_click.mp3");
    const double t0 = p.game.now();
    // A tap is enough: the nail run goes on by itself with no finger on the screen.
    p.game.tap(six.x, six.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks + 1);
    EXPECT_TRUE(p.tool(Step::kNailCutter).isVisible());
    // 0.02 s before the end, a little over one frame at 60 frames a second.
    p.game.runUntil(t0 + 16.68);
    EXPECT_FALSE(p.spa().nextStepButton()->isVisible());
    p.game.tap(next.x, next.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks + 1) << "the arrow cannot be pressed before it shows";
    p.game.runUntil(t0 + 16.7);
    EXPECT_TRUE(p.spa().nextStepButton()->isVisible());
    EXPECT_TRUE(p.spa().isDone(Step::kNailCutter));
    EXPECT_FALSE(p.tool(Step::kNailCutter).isVisible());
    EXPECT_EQ(p.tool(Step::kNailCutter).position(), spa::kButtonRest[5]);
    EXPECT_EQ(p.game.sounds("m_scissors.mp3"), 22);  // eleven snips, each closing the blades twice
}
