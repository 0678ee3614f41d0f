// The food screen as built and its opening on the virtual clock: story card,
// side bar and icons sliding in, the first wish, the bark every 5 s.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoodPlay.h"
#include "activities/food/FoodLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using engine::Vec2;
using food_test::FoodPlay;

namespace {

// Keeps the times in the order the events were recorded, so one comparison can check both how
// often a sound played and when.
std::vector<double> times(const FoodPlay& p, const char* sound) {
    std::vector<double> t;
    for (const auto& e : p.game.events("sound", sound)) t.push_back(e.t);
    return t;
}

}  // namespace

TEST(FoodOpening, TheScreenStartsWithEverythingWaitingAndAsksForTheAdFirst) {
    FoodPlay p;
    Scene_Food& f = p.food();
    ASSERT_FALSE(p.game.events("bridge").empty());
    EXPECT_TRUE(p.game.events("bridge").front().has("cacheSlot3"));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(f.icon(n)->position(), (Vec2{1468, food::kIconHomeY[static_cast<size_t>(n - 1)]})) << n;
        EXPECT_FLOAT_EQ(f.wish(n)->scaleX(), 0) << n;
        EXPECT_FALSE(f.isTaken(n) || f.isFed(n)) << n;
    }
    // Only these four table pictures are checked for being hidden. The bowl, the milk and the two
    // falling pictures below are checked through their opacity instead.
    for (int n : {1, 4, 5, 6}) EXPECT_FALSE(f.tablePicture(n)->isVisible()) << n;
    for (engine::Sprite* s : {f.bowl(), f.milk(), f.fallingDryFood(), f.fallingMilk()}) EXPECT_EQ(s->opacity(), 0);
    EXPECT_FALSE(f.hintArrow()->isVisible());
    EXPECT_FLOAT_EQ(f.hintArrow()->rotation(), -90);
    // This is 500 units right of where the bar comes to rest: the next test finds it at x 548
    // after the slide. The icons likewise wait at x 1468 and settle at 988.
    EXPECT_EQ(f.sideBar()->position(), (Vec2{1048, 320}));
    EXPECT_FALSE(f.nextStepButton()->isVisible());
    EXPECT_EQ(f.nextStepButton()->position(), (Vec2{978, 520}));
    EXPECT_FLOAT_EQ(f.progressTimer()->percentage(), 0);
    EXPECT_EQ(f.progressTimer()->position(), (Vec2{23, 86}));
    EXPECT_FALSE(f.fingerTrail()->isActive());
    EXPECT_FALSE(f.sparkleParticles()->isActive());
    EXPECT_EQ(f.sparkleParticles()->position(), (Vec2{498, 320}));
    // The value is -1 before the first icon moves and 5 once all six are in, so it works like a
    // zero-based index of the latest icon.
    EXPECT_EQ(f.slideInCounter(), -1);
}

TEST(FoodOpening, SideBarThenAnIconEveryThreeTenthsThenTheFirstWish) {
    FoodPlay p;
    Scene_Food& f = p.food();
    p.game.runUntil(1.0);
    EXPECT_EQ(p.game.sounds("m_sf_story.mp3"), 1);

    // One sixtieth of a second is one frame, so this stops on the last frame before the bar lands
    // and shows that its sound is not early.
    p.game.runUntil(food_test::kSideBarIn - 1.0 / 60);
    EXPECT_EQ(p.game.sounds("m_btn.mp3"), 0);
    p.game.runUntil(food_test::kSideBarIn + 0.5);
    EXPECT_EQ(f.sideBar()->position(), (Vec2{548, 320}));

    p.game.runUntil(food_test::kFirstIconIn + 0.3 * 5 + 0.5);  // the last icon has landed
    const std::vector<double> landings = times(p, "m_btn.mp3");
    // One landing for the side bar plus six for the icons. The bar comes first, which is why icon
    // k is at index k in the loop below.
    ASSERT_EQ(landings.size(), 7u);
    EXPECT_DOUBLE_EQ(landings[0], food_test::kSideBarIn);
    // The sixth icon, for example, lands at 7.8 + 0.3 * 5 = 9.3. The tolerance is needed because
    // multiples of 0.3 are not exact in binary.
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(landings[k], food_test::kFirstIconIn + 0.3 * (k - 1), 1e-9) << k;
    EXPECT_EQ(f.slideInCounter(), 5);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(f.icon(n)->position(), (Vec2{988, food::kIconHomeY[static_cast<size_t>(n - 1)]}))
            << "icon " << n << " settles 20 units right of its home";

    p.game.runUntil(food_test::kFirstWishPops);
    // The scale is still 0 at the very start of the pop, so growth can only be checked a little
    // later, here after 0.2 s.
    EXPECT_FLOAT_EQ(f.wish(1)->scaleX(), 0);
    p.game.runUntil(food_test::kFirstWishPops + 0.2);
    EXPECT_GT(f.wish(1)->scaleX(), 0);
    p.game.runUntil(food_test::kReady - 1.0 / 60);
    EXPECT_FALSE(f.isReady());
    // The sound falls at 11.3 + 0.5 = 11.8, that is 0.2 s before food 1 may be taken.
    EXPECT_DOUBLE_EQ(p.game.firstTime("sound", "m_wrong.mp3"), food_test::kFirstWishPops + 0.5);
    p.game.runUntil(food_test::kReady);
    EXPECT_TRUE(f.isReady());
    EXPECT_FLOAT_EQ(f.wish(1)->scaleX(), 1);
    for (int n = 2; n <= 6; ++n) EXPECT_FLOAT_EQ(f.wish(n)->scaleX(), 0) << n;
}

TEST(FoodOpening, ThePuppyBarksEveryFiveSecondsFromCreation) {
    FoodPlay p;
    // Stopping at 16 s takes in the third bark and ends well before 20 s, when a fourth would be
    // due.
    p.game.runUntil(16.0);
    EXPECT_EQ(times(p, "m_dog.mp3"), (std::vector<double>{5.0, 10.0, 15.0}));
}

// Touches on any icon, where it is at that moment, while the opening runs.
class FoodBeforeTheFirstWish : public ::testing::TestWithParam<double> {};

TEST_P(FoodBeforeTheFirstWish, NoFoodReactsToTaps) {
    FoodPlay p;
    p.game.runUntil(GetParam());
    for (int n = 1; n <= 6; ++n) {
        // The position is read again for each icon just before its tap, because the icons may be
        // moving at the chosen time.
        const Vec2 at = p.iconMiddle(n);
        p.game.tap(at.x, at.y);
    }
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 0);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(p.food().isTaken(n)) << n;
    // The refused taps must not leave the input lock on either, or the foods would stay blocked
    // afterwards.
    EXPECT_FALSE(p.food().isInputLocked());
    EXPECT_FALSE(p.food().hintArrow()->isVisible());
}

// During the story card, while the icons slide in, once they are in, while the wish pops.
INSTANTIATE_TEST_SUITE_P(Times, FoodBeforeTheFirstWish, ::testing::Values(2.0, 8.0, 10.0, 11.9));
