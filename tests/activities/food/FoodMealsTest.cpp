// The six meals on the virtual clock: how long each takes, its sounds, the
// bites and their pictures, pouring the dry food and the milk, the praise, the
// progress bar and the next wish.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FoodPlay.h"
#include "activities/food/FoodLayout.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using engine::Vec2;
using food_test::FoodPlay;

namespace {

// Running to a moment less kFrame and then to the moment itself pins a change to one frame: the
// old state must still hold at the first stop and the new one at the second.
constexpr double kFrame = 1.0 / 60;
// Event times and expected times are sums of doubles, so comparisons allow this much rounding.
constexpr double kEps = 1e-6;

// Events of one kind from `from` to `to`, both included.
int countBetween(const FoodPlay& p, std::string_view ev, std::string_view fragment, double from, double to) {
    // The log still holds the sounds of earlier meals that feedUntil played, so callers pass the
    // current meal's start as `from`. The kEps margin keeps an event that falls exactly on either
    // end.
    int n = 0;
    for (const auto& e : p.game.events(ev, fragment)) n += e.t >= from - kEps && e.t <= to + kEps ? 1 : 0;
    return n;
}

struct MealCase {
    int food;
    double praise;      // from the food reaching the mouth
    int bites;          // "m_eat.mp3"
    const char* sound;  // the meal's own sound, or null
    int effectStops;    // stop all sound effects, praise and done step together
    double wrongAfter;  // the next wish's sound after the done step
    bool nextPulses;    // the next icon pulses after the done step
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// MealCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const MealCase& c, std::ostream* os) { *os << "food " << c.food; }

const MealCase kMeals[] = {
    {food::kFish, 2.7, 4, nullptr, 2, 0.3, false},        {food::kDryFood, 7.5, 2, "m_flour.mp3", 0, 0.0, true},
    {food::kMilk, 7.5, 0, "m_pouring.mp3", 0, 0.3, true}, {food::kBiscuits, 2.8, 3, nullptr, 1, 0.3, false},
    {food::kMeat, 3.5, 4, nullptr, 2, 0.3, false},        {food::kBone, 3.5, 3, nullptr, 2, 0.3, false},
};

// After each bite of a solid food: the food's picture ("" once it is gone) and the lips'.
struct BiteCase {
    int food;
    // One entry per bite, in order; its size also sets how many bites the test steps through.
    std::vector<std::pair<std::string, std::string>> after;
    bool goneAtTheEnd;  // the food picture is hidden 0.4 s after the last bite
};

void PrintTo(const BiteCase& c, std::ostream* os) { *os << "food " << c.food; }

// The lips alternate at each bite, but the meat starts on the other picture and its first bite
// shows number 1, not 2. The bone has goneAtTheEnd false because its third bite already hides it.
const BiteCase kBites[] = {
    {food::kFish,
     {{"sf_fish_2.png", "sf_lips_1.png"},
      {"sf_fish_3.png", "sf_lips_2.png"},
      {"sf_fish_4.png", "sf_lips_1.png"},
      {"sf_fish_5.png", "sf_lips_2.png"}},
     true},
    {food::kBiscuits,
     {{"sf_bicuits_2.png", "sf_lips_1.png"},
      {"sf_bicuits_3.png", "sf_lips_2.png"},
      {"sf_bicuits_4.png", "sf_lips_1.png"}},
     false},
    {food::kMeat,
     {{"sf_meat_1.png", "sf_lips_2.png"},
      {"sf_meat_2.png", "sf_lips_1.png"},
      {"sf_meat_3.png", "sf_lips_2.png"},
      {"sf_meat_4.png", "sf_lips_1.png"}},
     true},
    {food::kBone,
     {{"sf_bone_2.png", "sf_lips_1.png"}, {"sf_bone_3.png", "sf_lips_2.png"}, {"", "sf_lips_1.png"}},
     false},
};

// The two poured foods: what falls, what fills, the sounds.
struct PourCase {
    int food;
    const char* pourSound;
};

void PrintTo(const PourCase& c, std::ostream* os) { *os << "food " << c.food; }

}  // namespace

class FoodMeal : public ::testing::TestWithParam<MealCase> {};

TEST_P(FoodMeal, RunsItsLengthWithItsSoundsPraiseAndTheNextWish) {
    const MealCase c = GetParam();
    FoodPlay p;
    p.feedUntil(c.food);
    // The second lets the icon settle and its wish finish popping up before the food is picked up.
    p.game.runSeconds(1.0);
    Scene_Food& f = p.food();
    // Every later time is an offset from t0, the moment the food reaches the mouth.
    const double t0 = p.dragToMouth(c.food);
    const double done = t0 + food_test::mealLength(c.food);
    EXPECT_TRUE(f.isInputLocked());

    p.game.runUntil(t0 + c.praise - kFrame);
    // The window reaches to `done`, but the log only holds what has happened so far, so a zero
    // here means the praise has not begun.
    EXPECT_EQ(countBetween(p, "sound", "m_sparking.mp3", t0, done), 0);
    EXPECT_FALSE(f.isFed(c.food));
    p.game.runUntil(t0 + c.praise);
    EXPECT_EQ(countBetween(p, "sound", "m_sparking.mp3", t0, done), 1);
    EXPECT_EQ(countBetween(p, "sound", "m_random_", t0, done), 1) << "one praise voice";
    EXPECT_TRUE(f.sparkleParticles()->isActive());

    // For these foods done equals t0 + praise, 7.5 seconds, so stopping a frame before done would
    // ask for a time already passed.
    if (done > t0 + c.praise) {  // the poured foods are done with their praise
        p.game.runUntil(done - kFrame);
        EXPECT_FALSE(f.isFed(c.food));
    }
    p.game.runUntil(done);
    EXPECT_TRUE(f.isFed(c.food));
    EXPECT_FALSE(f.isEating(c.food));
    EXPECT_FALSE(f.isInputLocked());
    // Each meal adds 16.66, not an exact sixth: the fish gives 16.66 and the bone ends at 99.96,
    // so the bar stops just short of 100.
    EXPECT_NEAR(f.progressTimer()->percentage(), 16.66 * c.food, 1e-3);
    EXPECT_EQ(countBetween(p, "sound", "m_eat.mp3", t0, done), c.bites);
    if (c.sound != nullptr) {
        EXPECT_EQ(countBetween(p, "sound", c.sound, t0, done), 1);
    }
    // Both ends of the window count, so a stop at the praise and another at `done` make two for
    // the fish, while the biscuits have just one.
    EXPECT_EQ(countBetween(p, "effects", "stop_all", t0, done), c.effectStops);

    // The bone is the last food. There is no icon or wish 7 to look up, so the test must return
    // before the checks on c.food + 1.
    if (c.food == 6) {
        EXPECT_TRUE(f.nextStepButton()->isVisible());
        return;
    }
    EXPECT_FALSE(f.nextStepButton()->isVisible());
    EXPECT_EQ(f.icon(c.food + 1)->numberOfRunningActions() > 0, c.nextPulses);
    p.game.runUntil(done + 0.7);
    EXPECT_FLOAT_EQ(f.wish(c.food + 1)->scaleX(), 1);
    // This has to be an ASSERT: it guarantees that the list is not empty before back() reads its
    // last entry below.
    ASSERT_EQ(countBetween(p, "sound", "m_wrong.mp3", done, done + 0.7), 1);
    EXPECT_NEAR(p.game.events("sound", "m_wrong.mp3").back().t, done + c.wrongAfter, kEps);
}

INSTANTIATE_TEST_SUITE_P(Foods, FoodMeal, ::testing::ValuesIn(kMeals));

class FoodBites : public ::testing::TestWithParam<BiteCase> {};

TEST_P(FoodBites, EachBiteChangesTheFoodAndTheLips) {
    const BiteCase& c = GetParam();
    FoodPlay p;
    p.feedUntil(c.food);
    p.game.runSeconds(1.0);
    Scene_Food& f = p.food();
    // The eaten picture is a different sprite from the dragged icon: at the eat step the icon
    // hides and this one is shown in its place.
    engine::Sprite* onTable = f.tablePicture(c.food);
    const double t0 = p.dragToMouth(c.food);
    p.game.runUntil(t0 + 0.5);  // carried to the mouth: the eat step
    EXPECT_FALSE(f.icon(c.food)->isVisible());
    EXPECT_TRUE(onTable->isVisible());
    const double eat = t0 + 0.5;
    for (size_t b = 0; b < c.after.size(); ++b) {
        SCOPED_TRACE(testing::Message() << "bite " << b + 1);
        // Bites come 0.4 seconds apart, the first 0.7 after the eat step. For the fish that is t0
        // + 1.2, 1.6, 2.0 and 2.4, all before its praise at 2.7.
        const double at = eat + 0.7 + 0.4 * static_cast<double>(b);
        p.game.runUntil(at - kFrame);
        EXPECT_EQ(countBetween(p, "sound", "m_eat.mp3", t0, at), static_cast<int>(b));
        p.game.runUntil(at);
        EXPECT_EQ(countBetween(p, "sound", "m_eat.mp3", t0, at), static_cast<int>(b) + 1);
        const auto& [picture, lips] = c.after[b];
        if (picture.empty()) {
            EXPECT_FALSE(onTable->isVisible());
        } else {
            EXPECT_TRUE(onTable->isVisible());
            EXPECT_EQ(onTable->image(), picture);
        }
        EXPECT_EQ(f.lips()->image(), lips);
    }
    p.game.runUntil(t0 + food_test::mealLength(c.food));
    // The fish is hidden by its flag and the bone by its empty last entry; only the biscuits, with
    // neither, stay visible.
    EXPECT_EQ(onTable->isVisible(), !c.goneAtTheEnd && !c.after.back().first.empty());
    EXPECT_EQ(f.icon(c.food)->position(), food::kAtTheMouth);
    EXPECT_FALSE(f.icon(c.food)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Foods, FoodBites, ::testing::ValuesIn(kBites));

class FoodPour : public ::testing::TestWithParam<PourCase> {};

TEST_P(FoodPour, ThePackTipsPoursAndEndsOffScreenStillShown) {
    const PourCase c = GetParam();
    FoodPlay p;
    p.feedUntil(c.food);
    p.game.runSeconds(1.0);
    Scene_Food& f = p.food();
    // Both poured foods share one timeline up to t0 + 3.5, so only the sprites differ here; what
    // falls and what fills are chosen by this flag.
    const bool dry = c.food == food::kDryFood;
    engine::Sprite* falling = dry ? f.fallingDryFood() : f.fallingMilk();
    engine::Sprite* fill = dry ? f.bowl() : f.milk();
    engine::Sprite* pack = f.icon(c.food);

    const double t0 = p.dragToMouth(c.food);
    p.game.runUntil(t0 + 1.0 - kFrame);
    EXPECT_EQ(falling->opacity(), 0);
    p.game.runUntil(t0 + 1.0);  // over the bowl and tipped
    EXPECT_EQ(pack->position(), food::kPouring);
    EXPECT_FLOAT_EQ(pack->rotation(), -90);
    EXPECT_EQ(falling->opacity(), 255);
    EXPECT_DOUBLE_EQ(p.game.events("sound", c.pourSound).back().t, t0 + 1.0);
    p.game.runUntil(t0 + 2.0);
    EXPECT_EQ(fill->opacity(), 255) << "filled in over a second";
    p.game.runUntil(t0 + 2.5);
    EXPECT_EQ(falling->opacity(), 0);
    p.game.runUntil(t0 + 3.5);
    EXPECT_EQ(pack->position(), food::kPutAway);
    EXPECT_FLOAT_EQ(pack->rotation(), 0);

    // Eating starts once the pack is away, at t0 + 3.5. The dry food changes at t0 + 4.6 and 5.0
    // and the bowl goes at 5.4, well before the praise at 7.5.
    if (dry) {
        p.game.runUntil(t0 + 3.5 + 1.1);
        EXPECT_EQ(f.bowl()->image(), "sf_food_bowl_2.png");
        EXPECT_EQ(f.lips()->image(), "sf_lips_1.png");
        p.game.runUntil(t0 + 3.5 + 1.5);
        EXPECT_EQ(f.bowl()->image(), "sf_food_bowl_3.png");
        EXPECT_EQ(f.lips()->image(), "sf_lips_2.png");
        p.game.runUntil(t0 + 3.5 + 1.9);
        EXPECT_FALSE(f.bowl()->isVisible()) << "the empty bowl goes";
    } else {
        EXPECT_EQ(f.lips()->image(), "sf_lips_1.png");
        EXPECT_DOUBLE_EQ(p.game.events("sound", "m_drink.mp3").back().t, t0 + 3.5);
        // One frame before the end some milk must still show, which proves the fade lasts the full
        // 1.4 seconds.
        p.game.runUntil(t0 + 3.5 + 1.4 - kFrame);
        EXPECT_GT(f.milk()->opacity(), 0);
        p.game.runUntil(t0 + 3.5 + 1.4);
        EXPECT_EQ(f.milk()->opacity(), 0) << "drunk up";
    }
    // A second past the meal's end shows that finishing neither moves nor hides the pack, unlike a
    // solid food's icon, which stays hidden at the mouth.
    p.game.runUntil(t0 + food_test::mealLength(c.food) + 1.0);
    EXPECT_EQ(pack->position(), food::kPutAway);
    EXPECT_TRUE(pack->isVisible()) << "put away off the right edge, not hidden";
}

INSTANTIATE_TEST_SUITE_P(Foods, FoodPour,
                         ::testing::Values(PourCase{food::kDryFood, "m_flour.mp3"},
                                           PourCase{food::kMilk, "m_pouring.mp3"}));

// The order the puppy asks in, written as the pictures and sounds a child sees
// and hears (not the screen's food numbers): icon N and wish N belong to the
// N-th food, and dragging that icon to the mouth starts that food's meal.
TEST(FoodOrder, ThePuppyAsksForFishDryFoodMilkBiscuitsMeatAndBoneInThatOrder) {
    struct Meal {
        const char* icon;
        const char* wish;
        const char* onTheTable;  // a solid food's first picture, shown as its meal begins
        const char* pourSound;   // what the poured foods play as they tip
        double length;           // from the mouth to the next wish's pop-up
    };
    const Meal meals[] = {
        {"sf_food_1.png", "sf_think_1.png", "sf_fish_1.png", nullptr, 4.7},
        {"sf_food_2.png", "sf_think_2.png", nullptr, "m_flour.mp3", 7.5},
        {"sf_food_3.png", "sf_think_3.png", nullptr, "m_pouring.mp3", 7.5},
        {"sf_food_4.png", "sf_think_4.png", "sf_bicuits_1.png", nullptr, 5.2},
        {"sf_food_5.png", "sf_think_5.png", "sf_meat_1.png", nullptr, 6.0},
        {"sf_food_6.png", "sf_think_6.png", "sf_bone_1.png", nullptr, 6.0},
    };
    const char* const tablePictures[] = {"sf_fish_1.png", "sf_bicuits_1.png", "sf_meat_1.png", "sf_bone_1.png"};
    FoodPlay p;
    p.waitUntilReady();
    for (const Meal& meal : meals) {
        SCOPED_TRACE(meal.icon);
        engine::Node& scene = *p.game.scene();
        EXPECT_FLOAT_EQ(testing_support::findByImage(scene, meal.wish)->scaleX(), 1) << "its wish is up";
        const Vec2 from = FoodPlay::middle(*testing_support::findByImage(scene, meal.icon));
        const Vec2 mouth = p.mouth();
        p.game.touchDown(from.x, from.y);
        p.game.runFrames(1);
        p.game.touchMove(mouth.x, mouth.y);
        const double t0 = p.game.now();
        p.game.runFrames(1);
        p.game.touchUp(mouth.x, mouth.y);

        p.game.runUntil(t0 + 1.0);  // carried to the mouth or tipped over the bowl
        for (const char* picture : tablePictures) {
            const engine::Node* onTable = testing_support::findByImage(scene, picture);
            const bool expected = meal.onTheTable != nullptr && std::string_view(picture) == meal.onTheTable;
            EXPECT_EQ(onTable != nullptr && onTable->isVisible(), expected) << picture;
        }
        for (const char* sound : {"m_flour.mp3", "m_pouring.mp3"})
            EXPECT_EQ(countBetween(p, "sound", sound, t0, t0 + 1.0),
                      meal.pourSound != nullptr && std::string_view(sound) == meal.pourSound ? 1 : 0)
                << sound;
        p.game.runUntil(t0 + meal.length + 1.0);  // the next wish has popped up
    }
    EXPECT_TRUE(p.food().nextStepButton()->isVisible()) << "six meals, then the arrow";
}
