/*
 * Drives the age screen with taps at fixed points and set times, then reads the result from the
 * images visible in two board slots, the click sounds and the state of the next button. Each test
 * starts its own GameHarness, and the clock only moves when the test runs it, so every check sees
 * the screen at a known moment. A tap on a tile is judged by what it leaves in the slots, and the
 * next button is followed from disabled through its bobbing to the scene change.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/MenuItemImage.h"
#include "menus/MenuTestSupport.h"
#include "menus/age/Scene_Age.h"
#include "support/GameHarness.h"

using menus_test::visibleImagesAt;
using testing_support::GameHarness;

namespace {

constexpr engine::Vec2 kFirstSlot{933, 560};
constexpr engine::Vec2 kSecondSlot{1018, 560};
constexpr engine::Vec2 kNext{978, 90};
// Indexed from 0 while the image names count from 1: tile 2, at 648, 420, is "sa_3.png".
const engine::Vec2 kTileCentres[Scene_Age::kTileCount] = {{248, 420}, {448, 420}, {648, 420}, {848, 420}, {248, 250},
                                                          {448, 250}, {648, 250}, {848, 250}, {348, 90},  {548, 90}};
constexpr int kNoTile = -1;  // a tap on the playroom wall, away from every tile

// The time is counted from the start of the game, not from the tap before, so a case lists its
// taps in rising order.
struct Tap {
    double t;
    int tile;
};

void tapTile(GameHarness& game, int tile) {
    const engine::Vec2 p = tile == kNoTile ? engine::Vec2{60, 600} : kTileCentres[tile];
    game.tap(p.x, p.y);
}

// Gives null when the node found isn't a menu item, so callers assert before using it.
engine::MenuItemImage* nextItem(GameHarness& game) {
    return dynamic_cast<engine::MenuItemImage*>(testing_support::findByImage(*game.scene(), "sa_btn.png"));
}

// The click count is also the number of taps the screen accepted. The slot lists keep duplicates,
// since two copies of one image can lie on top of each other.
struct TapCase {
    const char* name;
    std::vector<Tap> taps;
    int clicks;
    std::vector<std::string> firstSlot;
    std::vector<std::string> secondSlot;
};
// Failure messages name the case rather than dumping its bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class AgeTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(AgeTaps, FillTheBoardSlots) {
    const TapCase& c = GetParam();
    GameHarness game;
    game.start(Scene_Age::createScene());
    for (const Tap& tap : c.taps) {
        game.runUntil(tap.t);
        tapTile(game, tap.tile);
    }
    // Gives the last accepted tile time to reach its slot before the slots are read.
    game.runSeconds(1.0);
    Scene_Age* age = game.screen<Scene_Age>();
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(game.sounds("m_click.mp3"), c.clicks);
    EXPECT_EQ(visibleImagesAt(*age, kFirstSlot), c.firstSlot);
    EXPECT_EQ(visibleImagesAt(*age, kSecondSlot), c.secondSlot);
    engine::MenuItemImage* next = nextItem(game);
    ASSERT_NE(next, nullptr);
    // One accepted tile is enough to enable next; it doesn't wait for the second slot.
    EXPECT_EQ(next->isEnabled(), c.clicks > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeTaps,
    ::testing::Values(
        TapCase{"NothingTapped", {}, 0, {}, {}}, TapCase{"TapBesideTheTiles", {{0.1, kNoTile}}, 0, {}, {}},
        // The spare copy and the first-slot copy both wait in the first slot.
        TapCase{"OneTile", {{0.1, 2}}, 1, {"sa_3.png", "sa_3.png"}, {}},
        TapCase{"SecondTapWithinThePauseIsIgnored", {{0.1, 0}, {0.483, 1}}, 1, {"sa_1.png", "sa_1.png"}, {}},
        // Two different tiles: both copies of the first stay in the first slot.
        TapCase{"SecondTapRightAfterThePause", {{0.1, 0}, {0.5, 1}}, 2, {"sa_1.png", "sa_1.png"}, {"sa_2.png"}},
        TapCase{"ThirdTapIsIgnored", {{0.1, 0}, {0.6, 1}, {1.2, 5}}, 2, {"sa_1.png", "sa_1.png"}, {"sa_2.png"}},
        TapCase{"ThirdTapDuringTheSecondPauseIsIgnored",
                {{0.1, 7}, {0.6, 8}, {0.8, 9}},
                2,
                {"sa_8.png", "sa_8.png"},
                {"sa_9.png"}},
        // The same tile twice: its spare copy moves on to the second slot.
        TapCase{"TileThreeTwiceShowsItInBothSlots", {{0.1, 3}, {0.6, 3}}, 2, {"sa_4.png"}, {"sa_4.png"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AgeScreen, PlaysItsQuestionHalfASecondIn) {
    GameHarness game;
    game.start(Scene_Age::createScene());
    // Runs well past the half second, so a question played twice would show in the count.
    game.runSeconds(2.0);
    EXPECT_DOUBLE_EQ(game.firstTime("sound", "m_age.mp3"), 0.5);
    EXPECT_EQ(game.sounds("m_age.mp3"), 1);
}

TEST(AgeScreen, NextStaysAsleepUntilATileIsChosenThenLeadsToTheSelection) {
    GameHarness game;
    game.start(Scene_Age::createScene());
    game.runUntil(0.2);
    game.tap(kNext.x, kNext.y);
    game.runSeconds(0.5);
    EXPECT_EQ(game.count("scene", "replace"), 0) << "next is disabled before any tile";

    tapTile(game, 4);
    engine::MenuItemImage* next = nextItem(game);
    ASSERT_NE(next, nullptr);
    // Halfway through a bob that takes 0.3 s there and back, so the button is off its place here
    // and home again after the next 0.15 s.
    game.runSeconds(0.15);
    EXPECT_GT(next->position().x, kNext.x) << "next bobs sideways once it is awake";

    game.runSeconds(0.15);  // back at its place: a one-tile answer is enough
    game.tap(kNext.x, kNext.y);
    const auto replaces = game.events("scene", "replace");
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_TRUE(replaces[0].has(R"("scene":"Scene_Selection","transition":"fade","duration":1.0)"));
    EXPECT_EQ(game.sounds("m_click.mp3"), 1) << "the next arrow itself makes no sound";
}

TEST(AgeScreen, NextBobsTwiceOverOnceTheAnswerIsComplete) {
    GameHarness game;
    game.start(Scene_Age::createScene());
    game.runUntil(0.1);
    tapTile(game, 0);
    engine::MenuItemImage* next = nextItem(game);
    ASSERT_NE(next, nullptr);
    // Half a second after the first tile one action runs on next. The second tile adds another
    // beside it instead of replacing it, hence two at 1.1 s.
    game.runUntil(0.6);
    EXPECT_EQ(next->numberOfRunningActions(), 1u);
    tapTile(game, 1);
    game.runUntil(1.1);
    EXPECT_EQ(next->numberOfRunningActions(), 2u);
}

TEST(AgeScreen, TileBoxesAreTheOnesTakenAtCreation) {
    GameHarness game;
    game.start(Scene_Age::createScene());
    engine::Node* tile = testing_support::findByImage(*game.scene(), "sa_1.png");
    ASSERT_NE(tile, nullptr);
    // Only the node moves. The tap at its old place must still count, which shows that hits are
    // tested against boxes stored at creation and not against where the tile is now.
    tile->setPosition({700, 560});  // moved away after creation
    game.runUntil(0.1);
    tapTile(game, 0);  // where it stood when the screen was made
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    Scene_Age* age = game.screen<Scene_Age>();
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(visibleImagesAt(*age, kFirstSlot), (std::vector<std::string>{"sa_1.png", "sa_1.png"}));
}

}  // namespace
