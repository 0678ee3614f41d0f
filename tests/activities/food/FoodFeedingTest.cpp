// Which food may be picked up when, dragging it to the mouth, and dropping it
// anywhere else, on the virtual clock.

#include <gtest/gtest.h>

#include <ostream>

#include "FoodPlay.h"
#include "activities/food/FoodLayout.h"
#include "engine/Sprite.h"

using engine::Vec2;
using food_test::FoodPlay;

namespace {

constexpr double kFrame = 1.0 / 60;

float homeY(int n) { return food::kIconHomeY[static_cast<size_t>(n - 1)]; }

}  // namespace

// At every stage only the wished food answers: touches on every other food that
// is not yet eaten give nothing; the wished one clicks, is held, hides its wish
// and shows the hint arrow (not for the biscuits).
TEST(FoodPickUp, OnlyTheWishedFoodCanBeTakenAndOnlyTheBiscuitsGoWithoutTheHintArrow) {
    FoodPlay p;
    p.waitUntilReady();
    for (int wished = 1; wished <= 6; ++wished) {
        SCOPED_TRACE(testing::Message() << "wished food " << wished);
        Scene_Food& f = p.food();
        const int clicks = p.game.sounds("m_click.mp3");
        for (int other = 1; other <= 6; ++other) {
            if (other == wished || f.isFed(other)) continue;
            const Vec2 at = p.iconMiddle(other);
            p.game.tap(at.x, at.y);
            EXPECT_FALSE(f.isTaken(other)) << "food " << other;
        }
        EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks);
        EXPECT_FALSE(f.isInputLocked());
        EXPECT_FLOAT_EQ(f.wish(wished)->scaleX(), 1);

        p.touchIcon(wished);
        EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks + 1);
        EXPECT_TRUE(f.isTaken(wished));
        EXPECT_TRUE(f.isInputLocked());
        EXPECT_FLOAT_EQ(f.wish(wished)->scaleX(), 0);
        EXPECT_EQ(f.hintArrow()->isVisible(), wished != food::kBiscuits);

        // Held 30 units above the finger until it reaches the mouth.
        p.game.touchMove(700, 400);
        EXPECT_EQ(f.icon(wished)->position(), (Vec2{700, 430}));
        const Vec2 m = p.mouth();
        p.game.touchMove(m.x, m.y);
        EXPECT_FALSE(f.isTaken(wished));
        EXPECT_TRUE(f.isEating(wished));
        EXPECT_FALSE(f.hintArrow()->isVisible());
        p.game.touchUp(m.x, m.y);
        p.game.runSeconds(food_test::mealLength(wished));
        EXPECT_TRUE(f.isFed(wished));
        p.game.runSeconds(1.0);  // the next wish is up
    }
    // Everything is eaten: no icon answers any more.
    const int clicks = p.game.sounds("m_click.mp3");
    for (int n = 1; n <= 6; ++n) {
        const Vec2 at = p.iconMiddle(n);
        p.game.tap(at.x, at.y);
    }
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks);
}

namespace {

struct DropCase {
    int food;
    bool arrow;  // the hint arrow stays up after the drop
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << "food " << c.food; }

}  // namespace

class FoodDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(FoodDrop, AFoodDroppedAwayFromTheMouthFliesHomeAndPulsesItsWishStaysAway) {
    const DropCase c = GetParam();
    FoodPlay p;
    p.feedUntil(c.food);
    Scene_Food& f = p.food();
    p.game.runSeconds(1.0);
    EXPECT_EQ(f.icon(c.food)->position().x, 988) << "it first settled right of its home";

    p.touchIcon(c.food);
    p.game.touchMove(760, 330);
    p.game.touchUp(760, 330);
    const double dropped = p.game.now();
    EXPECT_FALSE(f.isTaken(c.food));
    p.game.runUntil(dropped + 0.3 - kFrame);
    EXPECT_TRUE(f.isInputLocked()) << "locked while it flies home";
    EXPECT_NE(f.icon(c.food)->position(), (Vec2{968, homeY(c.food)}));
    p.game.runUntil(dropped + 0.3);
    EXPECT_EQ(f.icon(c.food)->position(), (Vec2{968, homeY(c.food)}));
    EXPECT_FALSE(f.isInputLocked());
    p.game.runUntil(dropped + 0.3 + 0.6);  // to 1, then to 0.9
    EXPECT_FLOAT_EQ(f.icon(c.food)->scaleX(), 0.9f) << "it pulses at home";
    EXPECT_FLOAT_EQ(f.wish(c.food)->scaleX(), 0) << "the wish does not come back";
    EXPECT_EQ(f.hintArrow()->isVisible(), c.arrow);

    // Taken again from its home it is eaten as usual; the arrow goes when the meal starts.
    const double started = p.dragToMouth(c.food);
    EXPECT_FLOAT_EQ(f.icon(c.food)->scaleX(), 1) << "picking up ends the pulse";
    EXPECT_FALSE(f.hintArrow()->isVisible());
    p.game.runUntil(started + food_test::mealLength(c.food));
    EXPECT_TRUE(f.isFed(c.food));
}

INSTANTIATE_TEST_SUITE_P(Foods, FoodDrop,
                         ::testing::Values(DropCase{food::kFish, true}, DropCase{food::kBiscuits, false},
                                           DropCase{food::kBone, true}));

// The fish and the bone let go of the input lock at their praise, two and a
// half seconds before they count as eaten. The hidden icon still lies at the
// mouth then, but it cannot be picked up again: the meal runs to its end.
class FoodEarlyUnlock : public ::testing::TestWithParam<int> {};

TEST_P(FoodEarlyUnlock, TheMealRunsToItsEndThoughTheLockIsOffAtThePraise) {
    const int n = GetParam();
    FoodPlay p;
    p.feedUntil(n);
    p.game.runSeconds(1.0);
    Scene_Food& f = p.food();
    const double started = p.dragToMouth(n);
    const double praise = started + (n == food::kFish ? 2.7 : 3.5);
    p.game.runUntil(praise - kFrame);
    EXPECT_TRUE(f.isInputLocked());
    p.game.runUntil(praise);
    EXPECT_FALSE(f.isInputLocked());
    EXPECT_FALSE(f.isFed(n));

    const int clicks = p.game.sounds("m_click.mp3");
    const Vec2 at = p.iconMiddle(n);  // hidden, at the mouth
    p.game.touchDown(at.x, at.y);
    p.game.touchMove(at.x + 1, at.y);
    p.game.touchUp(at.x + 1, at.y);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks);
    EXPECT_FALSE(f.isTaken(n));
    p.game.runUntil(started + food_test::mealLength(n));
    EXPECT_TRUE(f.isFed(n));
}

INSTANTIATE_TEST_SUITE_P(Foods, FoodEarlyUnlock, ::testing::Values(food::kFish, food::kBone));

// The next food may be taken as soon as the one before is eaten, while its wish
// is still popping up: the wish goes at once and does not pop back.
TEST(FoodPickUp, AWishStillPoppingUpStaysAwayOnceItsFoodIsTaken) {
    FoodPlay p;
    p.feedUntil(2);  // the fish is eaten this frame: wish 2 starts to pop
    Scene_Food& f = p.food();
    p.game.runFrames(6);
    ASSERT_GT(f.wish(2)->scaleX(), 0);
    p.touchIcon(2);
    EXPECT_FLOAT_EQ(f.wish(2)->scaleX(), 0);
    p.game.runSeconds(1.0);
    EXPECT_FLOAT_EQ(f.wish(2)->scaleX(), 0);
    const Vec2 m = p.mouth();
    p.game.touchMove(m.x, m.y);
    p.game.touchUp(m.x, m.y);
    p.game.runSeconds(food_test::mealLength(2) + 0.7);  // the next wish is up
    EXPECT_FLOAT_EQ(f.wish(2)->scaleX(), 0);
    EXPECT_FLOAT_EQ(f.wish(3)->scaleX(), 1);
}
