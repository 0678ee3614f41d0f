/*
 * Checks the shared animation helpers in two ways. The calculations are compared with worked
 * values for a 1096 x 640 screen whose centre is (548, 320). The motions are started on a node in
 * a KitStage, whose virtual clock is then run to chosen times where position, scale, rotation or
 * opacity is read. Sample times within a test must rise, because the one clock carries on from
 * each reading to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "kit/Animations.h"
#include "kit/KitStage.h"
#include "kit/StoredKeys.h"
#include "support/AllocationHook.h"

using engine::Vec2;
using kit_testing::KitStage;

// ---- calculations ------------------------------------------------------------------

namespace {

// The threshold is a percentage of the screen's width for a sideways swipe and of its height for
// an upright one.
struct SwipeCase {
    Vec2 start, end;
    float threshold;
    int direction;
};

class SwipeGesture : public ::testing::TestWithParam<SwipeCase> {};

}  // namespace

TEST_P(SwipeGesture, NamesTheDirectionOnlyPastTheThreshold) {
    const SwipeCase c = GetParam();
    EXPECT_EQ(Animations::swipeGestureDetector(c.start, c.end, c.threshold), c.direction)
        << "(" << c.start.x << ", " << c.start.y << ") to (" << c.end.x << ", " << c.end.y << "), threshold "
        << c.threshold;
}

// The axis with the longer movement in units decides, and equal movements name no direction: (300,
// 300) is 27 % of the width and 47 % of the height, both far past 5 %, yet gives none. A larger y
// means up. The percentage must be exceeded, not just met: 274 of 1096 is exactly 25 % and fails,
// 275 passes.
INSTANTIATE_TEST_SUITE_P(
    Table, SwipeGesture,
    ::testing::Values(SwipeCase{{100, 100}, {400, 120}, 20, Animations::kSwipeRight},  // 27.4 % of the width
                      SwipeCase{{100, 100}, {400, 120}, 30, Animations::kNoSwipe},
                      SwipeCase{{400, 100}, {100, 120}, 20, Animations::kSwipeLeft},
                      SwipeCase{{100, 100}, {120, 300}, 20, Animations::kSwipeUp},     // 31.25 % of the height
                      SwipeCase{{100, 300}, {120, 100}, 20, Animations::kSwipeDown},
                      SwipeCase{{100, 100}, {374, 100}, 25, Animations::kNoSwipe},     // exactly 25 %: not past it
                      SwipeCase{{100, 100}, {375, 100}, 25, Animations::kSwipeRight},
                      SwipeCase{{100, 100}, {100, 260}, 25, Animations::kNoSwipe},     // exactly 25 % of 640
                      SwipeCase{{100, 100}, {100, 261}, 25, Animations::kSwipeUp},
                      SwipeCase{{0, 0}, {300, 300}, 5, Animations::kNoSwipe},          // exactly diagonal
                      SwipeCase{{0, 0}, {300, -300}, 5, Animations::kNoSwipe},
                      SwipeCase{{50, 50}, {50, 50}, 0, Animations::kNoSwipe}));

TEST(RelativeGeometry, TimeAngleAndMovementAroundTheNode) {
    KitStage s;
    auto* node = s.add(engine::Sprite::create("c_arrow.png"));
    node->setPosition({400, 300});

    // The factor is the number of seconds that 300 units take. In the second line the offset (90,
    // 120) is 150 units long, so 150 * 2 / 300 gives 1 s.
    EXPECT_FLOAT_EQ(Animations::relativeTime(1, node, {400, 600}), 1.0f);  // 300 units at 300 a second
    EXPECT_FLOAT_EQ(Animations::relativeTime(2, node, {490, 420}), 1.0f);  // 150 units at 150 a second
    EXPECT_FLOAT_EQ(Animations::relativeTime(0.5f, node, {100, 300}), 0.5f);

    // Zero points left of the node, a point above gives 90 and one below -90.
    const std::pair<Vec2, float> angles[] = {{{400, 100}, -90}, {{400, 500}, 90}, {{300, 300}, 0}, {{300, 200}, -45}};
    for (auto [p, angle] : angles)
        EXPECT_NEAR(Animations::relativeAngle(node, p), angle, 1e-4) << "from (" << p.x << ", " << p.y << ")";
    // Straight to the right is where the angle jumps between 180 and -180, so either sign is
    // accepted.
    EXPECT_NEAR(std::abs(Animations::relativeAngle(node, {500, 300})), 180, 1e-4);

    // A touch on the screen centre is a zero offset, so the node goes to its base position
    // whatever the factor, 0 included.
    for (float f : {0.0f, 0.5f, 3.0f}) {
        Animations::relativeMovement(node, {100, 50}, {548, 320}, f);
        EXPECT_EQ(node->position(), Vec2(100, 50)) << "factor " << f;
    }
    // The offset from the centre is (10, -20); doubled and added to the base (100, 50) it gives
    // (120, 10).
    Animations::relativeMovement(node, {100, 50}, {558, 300}, 2);
    EXPECT_EQ(node->position(), Vec2(120, 10));
}

TEST(RectSize, IsTheUnscaledCentredBoxGrownByTheFourIntegers) {
    KitStage s;
    auto* sprite = s.add(engine::Sprite::create("c_complete.png"));  // 650 x 560
    sprite->setPosition({548, 320});
    sprite->setScale(2);  // ignored: the content size counts
    // The box is centred on the position: 548 - 650 / 2 is 223 and 320 - 560 / 2 is 40.
    EXPECT_EQ(Animations::rectSize(sprite, 0, 0, 0, 0), engine::Rect(223, 40, 650, 560));
    // The first two integers shift the origin and the last two are added to width and height, so
    // the box doesn't stay centred.
    EXPECT_EQ(Animations::rectSize(sprite, 5, -5, 10, -20), engine::Rect(228, 35, 660, 540));
}

TEST(PositionSetter, MovesTheNodeAndReportsItFromTheScreenCentre) {
    KitStage s;
    auto* node = s.add(engine::Sprite::create("c_arrow.png"));
    auto* x = s.add(engine::Label::create("", "f_DalelandsUncialCondensed.otf", 20));
    auto* y = s.add(engine::Label::create("", "f_DalelandsUncialCondensed.otf", 20));
    // The node gets the position as given, while the labels show its distance from the centre: 600
    // - 548 is 52 and 300 - 320 is -20.
    Animations::positionSetter(node, x, y, {600, 300});
    EXPECT_EQ(node->position(), Vec2(600, 300));
    EXPECT_EQ(x->string(), "Position x : 52");
    EXPECT_EQ(y->string(), "Position y : -20");
    // Fractions are shown, but a whole number gets no decimal point.
    Animations::positionSetter(node, x, y, {548.5f, 320});
    EXPECT_EQ(x->string(), "Position x : 0.5");
    EXPECT_EQ(y->string(), "Position y : 0");
}

namespace {

// writes tells whether the call is expected to touch the store at all, which the value alone can't
// show when it stays the same.
struct UnlockCase {
    std::optional<int> selected, highest;  // nullopt: never stored
    int highestAfter;
    bool writes;
};

class UnlockScene : public ::testing::TestWithParam<UnlockCase> {};

}  // namespace

TEST_P(UnlockScene, RaisesTheHighestLevelOnlyWhenItIsLower) {
    const UnlockCase c = GetParam();
    KitStage s;
    // An empty optional leaves the key out of the store altogether, which is a different case from
    // a stored 0.
    if (c.selected) s.game.store().setInt(storedkeys::kSelectedLevel, *c.selected);
    if (c.highest) s.game.store().setInt(storedkeys::kHighestLevel, *c.highest);
    // Drops the events of the two setup writes above, so that the count below sees only what
    // unlockScene stores.
    s.game.clearEvents();
    Animations::unlockScene();
    // The default of -1 stands for a key that was never stored. It is expected only when there was
    // no highest level before and none is written, as in the last case of the table.
    EXPECT_EQ(s.game.store().getInt(storedkeys::kHighestLevel, -1), c.highest || c.writes ? c.highestAfter : -1);
    EXPECT_EQ(s.game.count("store", "HighestLevel") > 0, c.writes);
}

INSTANTIATE_TEST_SUITE_P(Table, UnlockScene,
                         ::testing::Values(UnlockCase{3, 5, 5, false}, UnlockCase{3, 1, 3, true},
                                           UnlockCase{3, 3, 3, false}, UnlockCase{2, std::nullopt, 2, true},
                                           UnlockCase{std::nullopt, std::nullopt, 0, false}));

TEST(ChangeTexture, TakesTheNewPicturesSize) {
    KitStage s;
    auto* sprite = s.add(engine::Sprite::create("c_arrow.png"));
    const engine::Size small = sprite->contentSize();
    Animations::changetexture(sprite, "c_complete.png");
    EXPECT_EQ(sprite->image(), "c_complete.png");
    EXPECT_EQ(sprite->contentSize(), (engine::Size{650, 560}));
    EXPECT_GT(sprite->contentSize().width, small.width);
    Animations::changetexture(sprite, "c_arrow.png");
    EXPECT_EQ(sprite->contentSize(), small);
}

TEST(ChangeTexture, ToAnyPictureOfTheGameAllocatesNothing) {
    // The longest picture name of the game's resources: a sprite has room for it from the start.
    std::string longest;
    // The name is searched for instead of written down, so the test follows the resources when a
    // longer one is added.
    for (const auto& file : std::filesystem::directory_iterator(std::string(PUPCARE_SOURCE_DIR) + "/resources")) {
        const std::string name = file.path().filename().string();
        const bool picture = name.ends_with(".png") || name.ends_with(".jpg");
        if (picture && name.size() > longest.size()) longest = name;
    }
    ASSERT_GT(longest.size(), 15u) << "longer than a name kept inside the string itself";
    KitStage s;
    auto* sprite = s.add(engine::Sprite::create("c_arrow.png"));
    s.game.engine().textures().get(longest);  // named once before (its size is read then)
    // Without the hook the counter would not move and the comparison below would prove nothing, so
    // the test is skipped, not passed.
    if (!testing_support::countsAllocations()) GTEST_SKIP() << "no allocation callback in this build";
    // Nothing but the call under test may stand between the two readings, or its allocations would
    // be counted too.
    const unsigned long before = testing_support::allocationsSoFar();
    Animations::changetexture(sprite, longest);
    EXPECT_EQ(testing_support::allocationsSoFar() - before, 0u) << longest;
    EXPECT_EQ(sprite->image(), longest);
}

// ---- motion ---------------------------------------------------------------------------

namespace {

// Samples a property of one node at given times on the virtual clock.
template <class Read>
void expectOverTime(KitStage& s, Read read, std::initializer_list<std::pair<double, float>> samples,
                    const char* what, float tolerance = 1e-3f) {
    // The property is read through a callable after the clock has moved, so it gives the value at
    // that time and not the one at the start.
    for (auto [t, value] : samples) {
        s.game.runUntil(t);
        EXPECT_NEAR(read(), value, tolerance) << what << " at " << t << " s";
    }
}

}  // namespace

TEST(Motion, ScaleUpDown2PulsesBetweenSevenAndEightTenths) {
    KitStage s;
    auto* icon = s.add(engine::Sprite::create("c_arrow.png"));
    Animations::scaleUpDown2(icon);
    // From 1 the scale falls to 0.7 in the first second, then swings between 0.7 and 0.8, a second
    // each way. It is 0.8 at even seconds, and the sample at 100 s shows that the loop doesn't
    // drift.
    expectOverTime(s, [&] { return icon->scale(); },
                   {{0.5, 0.85f}, {1.0, 0.7f}, {1.5, 0.75f}, {2.0, 0.8f}, {3.0, 0.7f}, {100.0, 0.8f}}, "scale");
}

TEST(Motion, ShakeGoesThereAndBackOnce) {
    KitStage s;
    auto* node = s.add(engine::Sprite::create("c_arrow.png"));
    node->setPosition({300, 200});
    // The duration is for one way: 0.2 s out by (10, -4) and 0.2 s back, after which the action is
    // gone.
    Animations::shake(node, 10, -4, 0.2f);
    expectOverTime(s, [&] { return node->position().x; }, {{0.1, 305}, {0.2, 310}, {0.4, 300}, {1.0, 300}}, "x");
    EXPECT_EQ(node->position(), Vec2(300, 200));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(Motion, ContinousShakeVisitsTheFourAbsoluteCorners) {
    KitStage s;
    auto* node = s.add(engine::Sprite::create("c_arrow.png"));
    node->setPosition({500, 300});
    Animations::ContinousShake(node, 5, 3);
    // A cycle has five legs of 0.1 s. The first adds (5, 3) to where the node is, the other four
    // go to fixed points around the origin, so the starting place (500, 300) is lost after 0.1 s.
    // The second cycle therefore starts from (5, 3) and reaches (10, 6) at 0.6 s.
    const std::pair<double, Vec2> expected[] = {{0.1, {505, 303}}, {0.2, {-5, 3}}, {0.3, {-5, -3}},
                                                {0.4, {5, -3}},    {0.5, {5, 3}},  {0.6, {10, 6}},
                                                {0.7, {-5, 3}}};
    for (auto [t, p] : expected) {
        s.game.runUntil(t);
        EXPECT_NEAR(node->position().x, p.x, 1e-3) << "at " << t << " s";
        EXPECT_NEAR(node->position().y, p.y, 1e-3) << "at " << t << " s";
    }
}

TEST(Motion, RotatUpDownAndHammaringSwingForever) {
    KitStage s;
    auto* swing = s.add(engine::Sprite::create("c_arrow.png"));
    auto* hammer = s.add(engine::Sprite::create("c_arrow.png"));
    Animations::RotatUpDown(swing, 0.5f, 20);
    Animations::hammaring(hammer);
    // The swing takes 0.5 s for each of its legs, 0 to 20 to 0 to -20 to 0, and repeats after 2 s.
    // The hammer rises to 30 in 1 s, strikes to -30 in 0.3 s, returns to 0 in another 0.3 s and so
    // repeats after 1.6 s: at 2.0 s it is 0.4 s into its second rise, at 12.
    const std::pair<double, std::pair<float, float>> expected[] = {
        {0.5, {20, 15}}, {1.0, {0, 30}}, {1.3, {-12, -30}}, {1.5, {-20, -10}}, {1.6, {-16, 0}},
        {2.0, {0, 12}},  {2.6, {16, 30}}};
    for (auto [t, angles] : expected) {
        s.game.runUntil(t);
        EXPECT_NEAR(swing->rotation(), angles.first, 1e-3) << "swing at " << t << " s";
        EXPECT_NEAR(hammer->rotation(), angles.second, 1e-3) << "hammer at " << t << " s";
    }
}

TEST(Motion, RotateScaleButtonTurnsOnceWhileThePulseWinsTheScale) {
    KitStage s;
    auto* node = s.add(engine::Sprite::create("c_arrow.png"));
    auto* item = s.add(engine::MenuItemImage::create("c_home.png", "c_home_p.png", [](engine::Node*) {}));
    Animations::rotatescalebutton(node);
    Animations::rotatescalebutton(item);
    // The small starting scale is set by the call itself, before a frame has run. The casts give
    // the list one element type for two different kinds of node.
    for (engine::Node* n : {static_cast<engine::Node*>(node), static_cast<engine::Node*>(item)})
        EXPECT_FLOAT_EQ(n->scale(), 0.1f);
    // The turn takes 2 s and stops at 360, while the scale goes on swinging between 0.9 and 1.0
    // with a period of 1 s.
    const std::pair<double, std::pair<float, float>> expected[] = {
        {0.5, {90, 0.9f}}, {1.0, {180, 1.0f}}, {2.0, {360, 1.0f}},
        {2.25, {360, 0.95f}},       {2.5, {360, 0.9f}}, {3.0, {360, 1.0f}}};
    for (auto [t, v] : expected) {
        s.game.runUntil(t);
        for (engine::Node* n : {static_cast<engine::Node*>(node), static_cast<engine::Node*>(item)}) {
            EXPECT_NEAR(n->rotation(), v.first, 1e-2) << "rotation at " << t << " s";
            EXPECT_NEAR(n->scale(), v.second, 1e-3) << "scale at " << t << " s";
        }
    }
}

TEST(Motion, ToolTipFadesInHoldsAndFadesOut) {
    KitStage s;
    auto* tip = s.add(engine::Sprite::create("c_arrow.png"));
    tip->setOpacity(0);
    Animations::toolTipShowHide(tip, 2);
    // One second in, the 2 s asked for, one second out. Half-way the value is 127.5, and the
    // tolerance of 1 accepts an opacity rounded to either side.
    expectOverTime(s, [&] { return static_cast<float>(tip->opacity()); },
                   {{0.5, 127.5f}, {1.0, 255}, {3.0, 255}, {3.5, 127.5f}, {4.0, 0}, {5.0, 0}}, "opacity",
                   1.0f);
}

TEST(Motion, ButtonClickBouncesBackToOne) {
    KitStage s;
    auto* button = s.add(engine::Sprite::create("c_arrow.png"));
    Animations::buttonClick(button);
    // The bounce overshoots to 1.1, dips to 0.9 and is back at 1.0 after 0.6 s; the sample at 2 s
    // shows that it doesn't repeat.
    expectOverTime(s, [&] { return button->scale(); }, {{0.2, 1.1f}, {0.5, 0.9f}, {0.6, 1.0f}, {2.0, 1.0f}},
                   "scale");
    EXPECT_EQ(button->numberOfRunningActions(), 0u);
}

TEST(Motion, StopAnimationFreezesEveryLoop) {
    KitStage s;
    auto* node = s.add(engine::Sprite::create("c_arrow.png"));
    Animations::hammaring(node);
    Animations::scaleUpDown2(node);
    // Half a second takes both loops away from their starting values, so a stop that reset the
    // node to rest would be told apart from one that freezes it only by the values read right
    // after it.
    s.game.runUntil(0.5);
    Animations::StopAnimation(node);
    const float rotation = node->rotation(), scale = node->scale();
    s.game.runUntil(3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->rotation(), rotation);
    EXPECT_FLOAT_EQ(node->scale(), scale);
}

TEST(RandomSparkle, JumpsToTheNextTwoGeneratorValuesEveryCycle) {
    KitStage s;
    auto* star = s.add(engine::Sprite::create("c_arrow.png"));
    // The same seed is set twice: first to work out the expected places, then to let the animation
    // draw the same numbers. Any other use of rand() in between would shift the pairs.
    std::srand(77);
    std::vector<Vec2> expected;
    for (int i = 0; i < 50; ++i) {
        // Two separate statements fix the order of the draws: x comes from the first, y from the
        // second.
        const int r1 = std::rand();
        const int r2 = std::rand();
        // The remainders keep x within 50 to 1045 and y within 75 to 564, the limits checked
        // below.
        expected.push_back({static_cast<float>(50 + r1 % 996), static_cast<float>(75 + r2 % 490)});
    }
    std::srand(77);
    Animations::randomSparkle(star);
    for (size_t k = 0; k < expected.size(); ++k) {
        // A cycle lasts 0.6 s and the reading is taken 0.1 s into it, clear of the jump: cycle 3
        // is read at 1.9 s.
        s.game.runUntil(0.6 * static_cast<double>(k) + 0.1);
        ASSERT_EQ(star->position(), expected[k]) << "cycle " << k;
        EXPECT_GE(star->position().x, 50);
        EXPECT_LE(star->position().x, 1045);
        EXPECT_GE(star->position().y, 75);
        EXPECT_LE(star->position().y, 564);
    }
    // The star grows to 1.1 within 0.2 s of a cycle's start and is gone at 0.4 s. This is the
    // cycle after the last listed place, so only the scale is checked.
    s.game.runUntil(0.6 * 50 + 0.2);
    EXPECT_NEAR(star->scale(), 1.1f, 1e-4);
    s.game.runUntil(0.6 * 50 + 0.4);
    EXPECT_NEAR(star->scale(), 0, 1e-4);
}
