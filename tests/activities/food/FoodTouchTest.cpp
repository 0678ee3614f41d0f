// The pupils' glance and the finger trail, the back key, and the end of the
// screen: the next-step arrow, the completion panel and playing again.

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "FoodPlay.h"
#include "activities/food/FoodLayout.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "kit/LayoutTable.h"

using engine::Vec2;
using food_test::FoodPlay;

namespace {

// The puppy's centre, which is also where the pupils rest. Finger offsets and glances are both
// measured from here.
constexpr Vec2 kCentre{548, 320};

struct GlanceCase {
    Vec2 fromCentre;  // where the finger moves, from the puppy's centre
    Vec2 look;        // where the pupils go; (0, 0): no glance
};

void PrintTo(const GlanceCase& c, std::ostream* os) {
    *os << "finger at (" << c.fromCentre.x << ", " << c.fromCentre.y << ")";
}

// Offsets lose their fraction towards zero before they are judged. A height of 20.9 counts as 20
// and gives a level look, while 21 looks up. Sideways, 0.9 and -0.9 both count as 0, and without a
// sideways offset there is no glance, however far up or down the finger is.
const GlanceCase kGlances[] = {
    {{100, 50}, {5, 5}},  {{-100, 50}, {-5, 5}},  {{100, -50}, {5, -5}}, {{-100, -50}, {-5, -5}},
    {{-100, 0}, {-5, 0}}, {{100, 10}, {5, 0}},    {{100, 25}, {5, 5}},   {{-100, -25}, {-5, -5}},
    {{100, 21}, {5, 5}},  {{100, 20.9f}, {5, 0}}, {{0, 100}, {0, 0}},    {{0.9f, -200}, {0, 0}},
    {{-0.9f, 0}, {0, 0}},
};

Vec2 middleOf(const engine::Node& n) { return FoodPlay::middle(n); }

}  // namespace

class FoodGlance : public ::testing::TestWithParam<GlanceCase> {};

TEST_P(FoodGlance, ThePupilsLookTowardsTheFingerAndBack) {
    const GlanceCase c = GetParam();
    FoodPlay p;
    Scene_Food& f = p.food();
    engine::Sprite* pupils = f.pupils();
    const Vec2 at = kCentre + c.fromCentre;
    p.game.touchDown(at.x, at.y);
    p.game.touchMove(at.x, at.y);
    // A zero look in the table stands for no glance, so the same field gives both the expected
    // flag and the expected position.
    const bool glances = !(c.look == Vec2{});
    EXPECT_EQ(f.isLooking(), glances);
    p.game.runSeconds(0.1);
    EXPECT_EQ(pupils->position(), kCentre + c.look);
    // A move to the other side during the glance starts no second one.
    const Vec2 mirrored = kCentre - c.fromCentre;
    // In the rows without a glance the mirrored point must not start one either. That holds
    // because their sideways offset stays below one unit on both sides.
    p.game.touchMove(mirrored.x, mirrored.y);
    // This brings the time to 0.4 s after the first move, with the pupils still turned. The next
    // 0.1 s takes them back, so a glance lasts 0.5 s in all.
    p.game.runSeconds(0.3);
    EXPECT_EQ(pupils->position(), kCentre + c.look);
    p.game.runSeconds(0.1);
    EXPECT_EQ(pupils->position(), kCentre) << "back in place 0.5 s after the move";
    EXPECT_FALSE(f.isLooking());
    p.game.touchUp(at.x, at.y);
}

INSTANTIATE_TEST_SUITE_P(Fingers, FoodGlance, ::testing::ValuesIn(kGlances));

TEST(FoodGlanceAfterCentre, AMoveRightAboveThePuppyGivesNoGlanceTheNextOneDoes) {
    FoodPlay p;
    Scene_Food& f = p.food();
    p.game.touchDown(548, 500);
    p.game.touchMove(548, 500);
    EXPECT_FALSE(f.isLooking());
    // The offsets are stored even when no glance follows: 548 - 548 = 0 and 500 - 320 = 180.
    EXPECT_EQ(f.fingerDx(), 0);
    EXPECT_EQ(f.fingerDy(), 180);
    // No time has passed since the refused move, so this shows that it did not start a glance that
    // would block the next one. The offset is now 152 to the right and 180 up.
    p.game.touchMove(700, 500);
    EXPECT_TRUE(f.isLooking());
    p.game.runSeconds(0.1);
    EXPECT_EQ(f.pupils()->position(), (kCentre + Vec2{5, 5}));
}

// One finger position at the puppy's height, with the expected side. A sign of 0 means the offset
// must be exactly zero, because both comparisons in the test then have to be false.
struct FarFinger {
    float x;
    int dxSign;  // the sign the offset must have
    Vec2 look;
};

class FoodFarFinger : public ::testing::TestWithParam<FarFinger> {};

// A host may report a finger anywhere: far off the screen or no number at all.
TEST_P(FoodFarFinger, TheOffsetStaysAWholeNumberOnTheFingersSide) {
    const FarFinger c = GetParam();
    FoodPlay p;
    Scene_Food& f = p.food();
    p.game.touchDown(548, 320);
    p.game.touchMove(c.x, 320);
    // Only the side is checked, not the size. 1e30 and infinity fit in no C++ integer, and
    // converting them directly is undefined behaviour, so the offset has to be bounded first and
    // the test leaves the bound open.
    EXPECT_EQ(f.fingerDx() > 0, c.dxSign > 0);
    EXPECT_EQ(f.fingerDx() < 0, c.dxSign < 0);
    EXPECT_EQ(f.fingerDy(), 0);
    p.game.runSeconds(0.1);
    EXPECT_EQ(f.pupils()->position(), kCentre + c.look);
    p.game.touchUp(548, 320);
}

// The last row is not a number. It compares false with everything, so it belongs to neither side
// and must give offset 0 and no glance.
INSTANTIATE_TEST_SUITE_P(Fingers, FoodFarFinger,
                         ::testing::Values(FarFinger{1e30f, 1, {5, 0}}, FarFinger{-1e30f, -1, {-5, 0}},
                                           FarFinger{std::numeric_limits<float>::infinity(), 1, {5, 0}},
                                           FarFinger{-std::numeric_limits<float>::infinity(), -1, {-5, 0}},
                                           FarFinger{std::numeric_limits<float>::quiet_NaN(), 0, {0, 0}}));

TEST(FoodFingerTrail, FollowsTheFingerFromDownToUp) {
    FoodPlay p;
    Scene_Food& f = p.food();
    p.game.touchDown(300, 300);
    EXPECT_TRUE(f.isTrailing());
    EXPECT_TRUE(f.fingerTrail()->isActive());
    EXPECT_EQ(f.fingerTrail()->position(), (Vec2{300, 300}));
    p.game.runFrames(1);
    p.game.touchMove(420, 350);
    // The trail moves within the touch event itself, as no frame runs between the move and this
    // check.
    EXPECT_EQ(f.fingerTrail()->position(), (Vec2{420, 350}));
    p.game.touchUp(420, 350);
    EXPECT_FALSE(f.isTrailing());
    EXPECT_FALSE(f.fingerTrail()->isActive());
    p.game.touchMove(600, 100);  // a stray move after the lift
    // The trail stays where the finger was lifted. Moves count only between touch down and touch
    // up.
    EXPECT_EQ(f.fingerTrail()->position(), (Vec2{420, 350}));
}

// In the middle of the fish: the click, the screen's bites and bark stop, one
// fade home, "showSlot1" once.
TEST(FoodBackKey, LeavesForHomeOnceEvenDuringAMeal) {
    FoodPlay p;
    p.waitUntilReady();
    // Starting at 14 s puts the back press at about 14.8 s. The bark due at 15 s then falls into
    // the fade, where it must not be heard; the two counted below are those at 5 and 10 s.
    p.game.runUntil(14.0);
    p.dragToMouth(food::kFish);
    p.game.runSeconds(0.8);  // the first bite is near
    // Taken just before the press, so that any bite during the fade would raise the count.
    const int eats = p.game.sounds("m_eat.mp3");
    const double pressed = p.game.now();
    p.game.pressBack();
    // The second press comes while the screen is already leaving and must add no click, no scene
    // change and no second message.
    p.game.pressBack();
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 2) << "the pick-up and one back press";
    p.game.runUntil(pressed + 1.5);
    EXPECT_EQ(p.game.sounds("m_eat.mp3"), eats) << "the bites ran on the screen and stopped";
    EXPECT_EQ(p.game.sounds("m_dog.mp3"), 2) << "no bark at 15 s";
    EXPECT_EQ(p.game.count("scene", "replace"), 1);
    EXPECT_EQ(p.game.count("bridge", "showSlot1"), 1);
    // The message goes out one second after the first press, not at the press itself.
    EXPECT_DOUBLE_EQ(p.game.firstTime("bridge", "showSlot1"), pressed + 1.0);
    EXPECT_EQ(p.game.sceneName(), "Scene_Home");
}

// The panel's buttons stand at their panel points; until the panel shows, the
// same points on the screen are just the table and the puppy.
class FoodHiddenPanel : public ::testing::TestWithParam<Vec2> {};

TEST_P(FoodHiddenPanel, ItsButtonsTakeNoTouchBeforeItShows) {
    FoodPlay p;
    p.waitUntilReady();
    const Vec2 at = GetParam();
    p.game.tap(at.x, at.y);
    // Long enough to notice a delayed exit too: the back key's message, for instance, comes only
    // after 1.0 s.
    p.game.runSeconds(1.5);
    EXPECT_EQ(p.game.sounds("m_click.mp3"), 0);
    // Counts cannot be negative, so a sum of zero means that neither message was sent.
    EXPECT_EQ(p.game.count("bridge", "rateUs") + p.game.count("bridge", "moreGames"), 0);
    // The scene name alone would not reveal a press on play again, since that leads to another
    // food screen. The replace count does.
    EXPECT_EQ(p.game.count("scene", "replace"), 0);
    EXPECT_EQ(p.game.sceneName(), "Scene_Food");
}

INSTANTIATE_TEST_SUITE_P(Buttons, FoodHiddenPanel,
                         ::testing::Values(layout::kPanelHome, layout::kPanelRateUs, layout::kPanelPlayAgain,
                                           layout::kPanelNext, layout::kPanelMoreGames));

TEST(FoodEnd, SixMealsFillTheBarJustShortOfFullAndTheArrowLeadsToThePanel) {
    FoodPlay p;
    // There is no food 7; asking for it feeds foods 1 to 6.
    p.feedUntil(7);
    Scene_Food& f = p.food();
    // Six equal shares of 16.66 make 99.96, so a check for a full 100 would never succeed here.
    EXPECT_NEAR(f.progressValue(), 99.96, 1e-3);
    EXPECT_LT(f.progressTimer()->percentage(), 100);
    engine::MenuItemImage* next = f.nextStepButton();
    ASSERT_TRUE(next->isVisible());

    p.game.runSeconds(1.0);
    // The meals have already produced clicks, so the checks below look at the increase, not at the
    // total.
    const int clicks = p.game.sounds("m_click.mp3");
    const int stops = p.game.count("effects", "stop_all");
    const Vec2 at = middleOf(*next);
    p.game.tap(at.x, at.y);
    const double tapped = p.game.now();
    EXPECT_EQ(p.game.sounds("m_click.mp3"), clicks + 1);
    EXPECT_EQ(p.game.count("effects", "stop_all"), stops + 1);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(f.isInputLocked());
    EXPECT_DOUBLE_EQ(p.game.firstTime("bridge", "showSlot3"), tapped);

    engine::Sprite* panel = f.completionPanel();
    // The panel starts to grow 2.7 s after the tap. One frame earlier it must still be at scale 0,
    // shortly after it must have started, and by 3.4 s it is at full size.
    p.game.runUntil(tapped + 2.7 - 1.0 / 60);
    EXPECT_FLOAT_EQ(panel->scaleX(), 0);
    p.game.runUntil(tapped + 2.75);
    EXPECT_GT(panel->scaleX(), 0);
    p.game.runUntil(tapped + 3.4);
    EXPECT_FLOAT_EQ(panel->scaleX(), 1);
    EXPECT_TRUE(f.isInputLocked()) << "the lock stays for good";

    // Play again: a fresh food screen with its own story card.
    engine::Node* again = testing_support::findByImage(*panel, "c_play_again.png");
    ASSERT_NE(again, nullptr);
    // The button's box is relative to the panel, while touches use screen points, hence the
    // conversion. It has to wait until the panel is at full scale, because the conversion includes
    // the panel's scale.
    const Vec2 button = panel->convertToWorldSpace(middleOf(*again));
    p.game.tap(button.x, button.y);
    const double left = p.game.now();
    p.game.runUntil(left + 1.1);
    Scene_Food* fresh = p.game.screen<Scene_Food>();
    ASSERT_NE(fresh, nullptr);
    // Only the address of the old screen is compared. From here on the checks go through the new
    // one.
    EXPECT_NE(fresh, &f);
    EXPECT_EQ(fresh->storyCard()->opacity(), 255);
    EXPECT_FALSE(fresh->isFed(1));
    EXPECT_FLOAT_EQ(fresh->progressValue(), 0);
    p.game.runUntil(left + 2.0);
    // The count runs over the whole test: one story from the first screen and one from the new
    // one.
    EXPECT_EQ(p.game.sounds("m_sf_story.mp3"), 2) << "the new card tells the story again";
}
