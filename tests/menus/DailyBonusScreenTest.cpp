/*
 * Runs the daily bonus screen on a virtual clock and checks what one press of the collect button
 * stores, shows and plays, and where it leads. Each test fills the store before starting the
 * scene, because the coin counter and the ticks are checked against the stored values from the
 * start. After that it moves time on, taps or presses back, and reads the recorded events, the
 * store and the live nodes. Parameter tables cover ordinary days, days outside the bonus range and
 * the edges of the button's touch area.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/MusicState.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "kit/StoredKeys.h"
#include "menus/MenuTestSupport.h"
#include "menus/dailybonus/Scene_DailyBonus.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Middle of the collect button at rest. The button bobs, but so little that a tap here at 0.5 s
// still lands on it.
constexpr engine::Vec2 kCollect{968, 160};

// Returns the first label among the direct children of the scene's first child, so a label nested
// deeper is not found. The scene must already be started and have a child, since front() on an
// empty list is undefined. Null means no label, which callers assert on before use.
engine::Label* counter(GameHarness& game) {
    for (const auto& child : game.scene()->children().front()->children())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label;
    return nullptr;
}

// Counts visible ticks rather than tick nodes, so a tick that is present but hidden does not count
// as a collected day.
int ticksShown(GameHarness& game) {
    int shown = 0;
    for (engine::Node* tick : testing_support::findAllByImage(*game.scene(), "sdb_tick.png"))
        if (tick->isVisible()) ++shown;
    return shown;
}

struct CollectCase {
    const char* name;
    int day;    // stored "DAY"
    int coins;  // stored "coin"
    // Equal to the stored day in each row: with three days collected, three ticks show and the tap
    // adds the fourth.
    int ticksBefore;
    // Coins the tap adds, not the new total: 120 stored and 200 awarded must give 320.
    int award;
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const CollectCase& c, std::ostream* os) { *os << c.name; }

class DailyBonusCollect : public ::testing::TestWithParam<CollectCase> {};

TEST_P(DailyBonusCollect, AwardsTheNextDayAndRecordsTheStreakInOrder) {
    const CollectCase& c = GetParam();
    GameHarness game;
    game.store().setInt(storedkeys::kBonusDay, c.day);
    game.store().setInt(storedkeys::kCoins, c.coins);
    // Stored as the same number as the day, which is why ARRVAL is expected to become c.day + 1
    // below.
    game.store().setInt(storedkeys::kBonusStep, c.day);
    game.store().setInt(storedkeys::kBonusCounter, 5);
    game.start(Scene_DailyBonus::createScene());
    engine::Label* label = counter(game);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), std::to_string(c.coins));
    EXPECT_EQ(ticksShown(game), c.ticksBefore);

    game.runUntil(0.5);
    // Drops everything recorded so far, so that stores[0] is the first write made by the tap.
    game.clearEvents();
    game.tap(kCollect.x, kCollect.y);  // fires at 0.517 s
    const int total = c.coins + c.award;
    const auto stores = game.events("store");
    ASSERT_EQ(stores.size(), 4u);
    EXPECT_TRUE(stores[0].has(R"("key":"DBCOUNT","type":"int","value":0)"));
    // The closing brace pins the end of the number; without it an expected 1 would also match 10
    // or 15.
    EXPECT_TRUE(stores[1].has(R"("key":"ARRVAL","type":"int","value":)" + std::to_string(c.day + 1) + "}"));
    EXPECT_TRUE(stores[2].has(R"("key":"DAY","type":"int","value":)" + std::to_string(c.day + 1) + "}"));
    EXPECT_TRUE(stores[3].has(R"("key":"coin","type":"int","value":)" + std::to_string(total) + "}"));
    EXPECT_EQ(ticksShown(game), c.ticksBefore + 1);
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_EQ(game.sounds("m_coin.mp3"), 1);

    EXPECT_EQ(label->string(), std::to_string(c.coins)) << "the counter waits for the coin to land";
    game.runUntil(1.1);
    EXPECT_EQ(label->string(), std::to_string(total));

    game.runUntil(1.5);
    // The tap fires at 0.517 s and the screen changes one second later, at 1.517 s, so 1.5 s is
    // the last frame before it.
    EXPECT_EQ(game.count("scene", "replace"), 0);
    game.runUntil(1.517);
    const auto replaces = game.events("scene", "replace");
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_TRUE(replaces[0].has(R"("scene":"Scene_Age","transition":"fade","duration":1.0)"));
}

// In these rows the award is 50 times the day being collected: a stored 3 makes it day four, 4 ×
// 50 = 200. A stored 7 is the last one here that still pays, 8 × 50 = 400.
INSTANTIATE_TEST_SUITE_P(Days, DailyBonusCollect,
                         ::testing::Values(CollectCase{"FirstBonus", 0, 0, 0, 50},
                                           CollectCase{"DayFourAfterThree", 3, 120, 3, 200},
                                           CollectCase{"DaySeven", 6, 1000, 6, 350},
                                           CollectCase{"DayEight", 7, 5, 7, 400}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DailyBonus, CollectingTwiceAwardsOnce) {
    GameHarness game;
    game.start(Scene_DailyBonus::createScene());
    game.runUntil(0.5);
    game.tap(kCollect.x, kCollect.y);
    game.runUntil(0.8);
    // Falls between the first tap and the change of screen at about 1.5 s, while the button can
    // still be touched. A second award would leave 100 coins and two coin writes.
    game.tap(kCollect.x + 10, kCollect.y);  // the button has bobbed a little
    game.runUntil(3.0);
    // The default of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(game.store().getInt(storedkeys::kCoins, -1), 50);
    EXPECT_EQ(game.store().getInt(storedkeys::kBonusStep, -1), 1);
    EXPECT_EQ(game.store().getInt(storedkeys::kBonusDay, -1), 1);
    EXPECT_EQ(game.count("store", R"("key":"coin")"), 1);
    EXPECT_EQ(game.sounds("m_coin.mp3"), 1);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_Age"}));
}

TEST(DailyBonus, TheCounterShowsTheTotalInTheBonusFontInBlack) {
    GameHarness game;
    game.store().setInt(storedkeys::kCoins, 1234);
    game.start(Scene_DailyBonus::createScene());
    engine::Label* label = counter(game);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "1234");
    EXPECT_EQ(label->font(), "f_DalelandsUncialCondensed.otf");
    EXPECT_FLOAT_EQ(label->fontSize(), 32);
    EXPECT_EQ(label->color(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(label->localZOrder(), 55);
    // It sits in the window of the coin bar's plate, the part of the bar on screen.
    EXPECT_LT(label->boundingBox().maxY(), 640);
    EXPECT_GT(label->boundingBox().minY(), 530);
}

TEST(DailyBonus, TheCoinParticlesNeverStart) {
    GameHarness game;
    game.start(Scene_DailyBonus::createScene());
    engine::ParticleSystem* particles = nullptr;
    for (const auto& child : game.scene()->children().front()->children())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) particles = p;
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->file(), "p_coin.plist");
    game.runUntil(0.5);
    game.tap(kCollect.x, kCollect.y);
    // Late enough for the coin to have landed, yet before the change of screen at 1.517 s, so the
    // node is still read on its own running screen.
    game.runUntil(1.4);
    EXPECT_FALSE(particles->isActive());
}

TEST(DailyBonus, BackBeforeCollectingKeepsTheBonusDueOnTheNextPlay) {
    setMusicState(1);
    GameHarness game;
    game.start(Scene_DailyBonus::createScene());
    game.runUntil(0.5);
    game.pressBack();
    game.runUntil(6.0);  // the fresh home screen: its play button has grown in
    ASSERT_EQ(game.sceneName(), "Scene_Home");
    game.tap(308, 160);
    game.runUntil(7.0);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_Home", "Scene_DailyBonus"}));
    // No store write at all, neither on leaving nor on coming back, is what keeps the bonus due.
    EXPECT_EQ(game.count("store"), 0);
}

TEST(DailyBonus, BackRightAfterCollectingLeavesForHomeOnly) {
    setMusicState(1);
    GameHarness game;
    game.start(Scene_DailyBonus::createScene());
    game.runUntil(0.5);
    game.tap(kCollect.x, kCollect.y);
    game.runUntil(0.9);
    game.pressBack();
    // Runs well past 1.517 s, when collecting alone would have opened Scene_Age; a change still
    // pending after the back key would show up as a second entry in the list.
    game.runUntil(3.0);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_Home"}));
    EXPECT_EQ(game.store().getInt(storedkeys::kCoins, -1), 50) << "what was collected stays collected";
}

// The collect button stands at (968, 160); its area is its picture's size around
// that point (the bob has not moved it yet). A touch 1 unit inside each edge
// collects, 1 unit outside does not.
struct EdgeCase {
    const char* name;
    float dx, dy;  // from the middle, in half widths and half heights of the picture
    float nudge;   // units beyond that, outwards
    bool collects;
};
// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// EdgeCase.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class DailyBonusCollectEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DailyBonusCollectEdge, CollectsInsideTheButtonOnly) {
    const EdgeCase& c = GetParam();
    GameHarness game;
    game.start(Scene_DailyBonus::createScene());
    engine::Node* button = testing_support::findByImage(*game.scene(), "c_btn_collect.png");
    ASSERT_NE(button, nullptr);
    const engine::Size picture = button->contentSize();
    // With a picture 100 wide, the left edge cases touch 968 - 49 = 919 (inside) and 968 - 51 =
    // 917 (outside). A zero dx cancels the nudge too, so the touch stays centred on the other
    // axis.
    const float x = 968 + c.dx * (picture.width / 2 + c.nudge);
    const float y = 160 + c.dy * (picture.height / 2 + c.nudge);
    // Touches before any time is run, because the bob would shift the edges. The coin write is
    // expected as soon as the finger lifts, without waiting for the coin's flight.
    game.touchDown(x, y);
    game.touchUp(x, y);
    EXPECT_EQ(game.count("store", R"("key":"coin")"), c.collects ? 1 : 0) << "at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DailyBonusCollectEdge,
    ::testing::Values(EdgeCase{"InsideLeft", -1, 0, -1, true}, EdgeCase{"OutsideLeft", -1, 0, 1, false},
                      EdgeCase{"InsideRight", 1, 0, -1, true}, EdgeCase{"OutsideRight", 1, 0, 1, false},
                      EdgeCase{"InsideBottom", 0, -1, -1, true}, EdgeCase{"OutsideBottom", 0, -1, 1, false},
                      EdgeCase{"InsideTop", 0, 1, -1, true}, EdgeCase{"OutsideTop", 0, 1, 1, false}),
    [](const auto& p) { return std::string(p.param.name); });

struct OddDayCase {
    const char* name;
    int day;
    // Ticks stay within 0 to 8 whatever is stored: 12 shows 8 and -2 shows none.
    int ticks;
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const OddDayCase& c, std::ostream* os) { *os << c.name; }

class DailyBonusOddDay : public ::testing::TestWithParam<OddDayCase> {};

// Only two of the usual four writes happen: DAY and the coins keep their values, yet the screen
// still moves on to Scene_Age.
TEST_P(DailyBonusOddDay, NoSuchDayAwardsNothingButUsesUpTheBonus) {
    const OddDayCase& c = GetParam();
    GameHarness game;
    game.store().setInt(storedkeys::kBonusDay, c.day);
    game.store().setInt(storedkeys::kCoins, 70);
    game.start(Scene_DailyBonus::createScene());
    EXPECT_EQ(ticksShown(game), c.ticks);
    game.runUntil(0.5);
    game.clearEvents();
    game.tap(kCollect.x, kCollect.y);
    game.runUntil(2.0);
    const auto stores = game.events("store");
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_TRUE(stores[0].has(R"("key":"DBCOUNT")"));
    // The value is 1 for stored days 8, 12 and -2 alike, so this number does not follow DAY.
    EXPECT_TRUE(stores[1].has(R"("key":"ARRVAL","type":"int","value":1)"));
    EXPECT_EQ(game.store().getInt(storedkeys::kCoins, -1), 70);
    EXPECT_EQ(game.store().getInt(storedkeys::kBonusDay, -1), c.day);
    EXPECT_EQ(menus_test::sceneChanges(game, "replace"), (std::vector<std::string>{"Scene_Age"}));
}

INSTANTIATE_TEST_SUITE_P(Days, DailyBonusOddDay,
                         ::testing::Values(OddDayCase{"AfterTheLastDay", 8, 8}, OddDayCase{"FarBeyond", 12, 8},
                                           OddDayCase{"Negative", -2, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
