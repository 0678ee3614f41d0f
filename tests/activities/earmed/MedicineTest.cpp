// The medicine screen on the virtual clock: the order of the ingredients, the
// drop zone, the return to the shelf, the mixer, pouring into the bottle, the
// finger's trail, the pop back to the check-up and the back key. Touch points
// come from the nodes' current boxes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "activities/medicine/Scene_Medicen.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "support/GameHarness.h"

using engine::Node;
using engine::Vec2;
using testing_support::GameHarness;

namespace {

Vec2 middle(const Node& n) {
    const engine::Rect b = n.boundingBox();
    return {b.minX() + b.size.width / 2, b.minY() + b.size.height / 2};
}

// Seconds from the drop to the next ingredient's turn.
constexpr double kFruitDone = 2.5;
constexpr double kMilkDone = 4.5;
constexpr double kMixerDone = 5.0;
constexpr double kPourDone = 3.5;

class Medicine : public testing::Test {
protected:
    GameHarness game;

    void start() { game.start(Scene_Medicen::createScene()); }
    // Pushed over a plain screen, as the check-up pushes it.
    void startOverParent() {
        game.start(std::make_unique<engine::Scene>("Parent"));
        game.director().pushScene(Scene_Medicen::createScene());
        game.runFrames(1);
    }

    Scene_Medicen& med() {
        auto* s = game.screen<Scene_Medicen>();
        if (s == nullptr) {
            ADD_FAILURE() << "the medicine screen is not running";
            std::abort();
        }
        return *s;
    }

    // Finger down on ingredient i (0 … 2) and straight onto the middle of the drop zone.
    void dropIn(int i) {
        const Vec2 from = middle(*med().ingredient(i));
        const Vec2 to = middle(*med().dropZone());
        game.touchDown(from.x, from.y);
        game.runFrames(1);
        game.touchMove(to.x, to.y);
        game.runFrames(1);
        game.touchUp(to.x, to.y);
    }
    void tapOn(const Node& n) {
        const Vec2 at = middle(n);
        game.tap(at.x, at.y);
    }
    // Lemon and mint in, each to its end, then the milk dropped in (still pouring).
    void dropEveryIngredientIn() {
        dropIn(0);
        game.runSeconds(kFruitDone);
        dropIn(1);
        game.runSeconds(kFruitDone);
        dropIn(2);
    }
    void playUntilMixed() {
        dropEveryIngredientIn();
        game.runSeconds(kMilkDone);
        tapOn(*med().mixer());
        game.runSeconds(kMixerDone);
    }
};

TEST_F(Medicine, CachesTheAdFirstAndBuildsTheShelfAndTheHiddenArrow) {
    start();
    ASSERT_GE(game.count("bridge"), 1);
    EXPECT_TRUE(game.events("bridge").front().has("cacheSlot3"));
    for (int i = 0; i < medicine::kIngredients; ++i) {
        EXPECT_EQ(med().ingredient(i)->position(), medicine::kIngredientHome[i]);
        EXPECT_EQ(med().ingredient(i)->numberOfRunningActions(), 0u) << "no ingredient pulses at first";
    }
    EXPECT_EQ(med().mixerHitBox(), med().mixer()->boundingBox());
    EXPECT_FALSE(med().nextStepButton()->isVisible());
    EXPECT_EQ(med().nextStepButton()->position(), (Vec2{978, 520}));
    EXPECT_FLOAT_EQ(med().progressTimer()->percentage(), 0);
    EXPECT_EQ(med().progressTimer()->position(), (Vec2{28, 100}));
    EXPECT_EQ(med().completionPanel(), nullptr);
}

struct OutOfTurnCase {
    const char* what;
    int ingredientsDone;  // how far the child got first
    std::function<const Node&(Scene_Medicen&)> target;
    bool drag;  // dragged to the bowl rather than tapped
};

// Each step waits for the one before: a touch out of turn is silent and changes nothing.
const OutOfTurnCase kOutOfTurn[] = {
    {"the mint before the lemon", 0, [](Scene_Medicen& m) -> const Node& { return *m.ingredient(1); }, true},
    {"the milk before the lemon", 0, [](Scene_Medicen& m) -> const Node& { return *m.ingredient(2); }, true},
    {"the milk before the mint", 1, [](Scene_Medicen& m) -> const Node& { return *m.ingredient(2); }, true},
    {"the mixer before the milk", 2, [](Scene_Medicen& m) -> const Node& { return *m.mixer(); }, false},
    {"the bowl before the mixing", 3, [](Scene_Medicen& m) -> const Node& { return *m.bowlFront(); }, false},
};

TEST(MedicineOrder, ATouchOutOfTurnDoesNothing) {
    for (const OutOfTurnCase& c : kOutOfTurn) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        game.start(Scene_Medicen::createScene());
        auto& med = *game.screen<Scene_Medicen>();
        const auto drop = [&](int i) {
            const Vec2 from = middle(*med.ingredient(i)), to = middle(*med.dropZone());
            game.touchDown(from.x, from.y);
            game.touchMove(to.x, to.y);
            game.touchUp(to.x, to.y);
            game.runSeconds(i == 2 ? kMilkDone : kFruitDone);
        };
        for (int i = 0; i < c.ingredientsDone; ++i) drop(i);
        const int clicks = game.sounds("m_click.mp3");
        const Node& target = c.target(med);
        const Vec2 from = middle(target), to = middle(*med.dropZone());
        const Vec2 before = target.position();
        game.touchDown(from.x, from.y);
        if (c.drag) game.touchMove(to.x, to.y);
        EXPECT_EQ(game.sounds("m_click.mp3"), clicks);
        EXPECT_FALSE(med.isInputLocked());
        for (int i = 0; i < medicine::kIngredients; ++i) EXPECT_FALSE(med.isDragging(i));
        EXPECT_FALSE(med.isMixerActive());
        EXPECT_FALSE(med.isPouring());
        EXPECT_EQ(target.position(), before);
        game.touchUp(to.x, to.y);
    }
}

// Any of the three, released anywhere outside the drop zone, flies back to its
// shelf place in 0.3 s and pulses; the drop is decided by the finger, not by the
// ingredient riding 30 units above it.
TEST(MedicineShelf, AnIngredientReleasedOutsideTheDropZoneGoesBackAndPulses) {
    for (int i = 0; i < medicine::kIngredients; ++i) {
        SCOPED_TRACE("ingredient " + std::to_string(i + 1));
        GameHarness game;
        game.start(Scene_Medicen::createScene());
        auto& med = *game.screen<Scene_Medicen>();
        for (int before = 0; before < i; ++before) {
            const Vec2 from = middle(*med.ingredient(before)), to = middle(*med.dropZone());
            game.touchDown(from.x, from.y);
            game.touchMove(to.x, to.y);
            game.touchUp(to.x, to.y);
            game.runSeconds(before == 2 ? kMilkDone : kFruitDone);
        }
        const int clicks = game.sounds("m_click.mp3");
        const Vec2 from = middle(*med.ingredient(i));
        game.touchDown(from.x, from.y);
        EXPECT_EQ(game.sounds("m_click.mp3"), clicks + 1);
        EXPECT_TRUE(med.isDragging(i));
        // Just below the drop zone: the ingredient, drawn above the finger, overlaps it.
        const engine::Rect zone = med.dropZone()->boundingBox();
        const Vec2 below{zone.minX() + zone.size.width / 2, zone.minY() - 10};
        game.touchMove(below.x, below.y);
        EXPECT_EQ(med.ingredient(i)->position(), (below + Vec2{0, 30})) << "it rides just above the finger";
        EXPECT_TRUE(med.isDragging(i)) << "not dropped: the finger is outside";
        game.touchUp(below.x, below.y);
        const double t0 = game.now();
        EXPECT_FALSE(med.isDragging(i));
        EXPECT_TRUE(med.isInputLocked());
        game.runUntil(t0 + 0.3 - 1.0 / 60);
        EXPECT_TRUE(med.isInputLocked());
        game.runUntil(t0 + 0.3);
        EXPECT_EQ(med.ingredient(i)->position(), medicine::kIngredientHome[i]);
        EXPECT_FALSE(med.isInputLocked());
        EXPECT_GT(med.ingredient(i)->numberOfRunningActions(), 0u) << "pulsing";
        EXPECT_FALSE(med.isDone(i));

        // It can be picked up again, and the pick-up stops the pulse at full size.
        game.runSeconds(0.2);
        game.touchDown(from.x, from.y);
        EXPECT_TRUE(med.isDragging(i));
        EXPECT_FLOAT_EQ(med.ingredient(i)->scale(), 1);
        EXPECT_EQ(med.ingredient(i)->numberOfRunningActions(), 0u);
        game.touchUp(from.x, from.y);
    }
}

TEST_F(Medicine, TheLemonLandsInTheBowlSparklesAndHandsOverToTheMint) {
    start();
    dropIn(0);
    const double t0 = game.now() - 1.0 / 60;  // the drop was one frame ago
    EXPECT_FALSE(med().isDragging(0));
    game.runUntil(t0 + 0.5);
    EXPECT_FALSE(med().ingredient(0)->isVisible());
    EXPECT_TRUE(med().lemonInBowl()->isVisible());
    EXPECT_EQ(game.sounds("m_sparking.mp3"), 0);
    game.runUntil(t0 + 1.5);
    EXPECT_EQ(game.sounds("m_sparking.mp3"), 1);
    EXPECT_EQ(game.count("sound", "m_food_"), 1) << "one of the food praise voices";
    EXPECT_TRUE(med().isInputLocked()) << "until the mint's turn";
    game.runUntil(t0 + kFruitDone - 1.0 / 60);
    EXPECT_FALSE(med().isDone(0));
    EXPECT_EQ(med().ingredient(1)->numberOfRunningActions(), 0u);
    game.runUntil(t0 + kFruitDone);
    EXPECT_TRUE(med().isDone(0));
    EXPECT_FALSE(med().isInputLocked());
    EXPECT_GT(med().ingredient(1)->numberOfRunningActions(), 0u) << "the mint pulses";
}

// The lemon is hidden in the bowl during its sparkle; a touch there must not
// pick it up again and undo its hand-over.
TEST_F(Medicine, TheHiddenLemonCannotBePickedUpDuringItsSparkle) {
    start();
    dropIn(0);
    game.runSeconds(1.6);
    const Vec2 hidden = middle(*med().ingredient(0));
    game.touchDown(hidden.x, hidden.y);
    EXPECT_FALSE(med().isDragging(0));
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    game.touchUp(hidden.x, hidden.y);
    game.runSeconds(1.0);
    EXPECT_TRUE(med().isDone(0));
}

TEST_F(Medicine, TheMilkPoursForOneAndAHalfSecondsThenTheMixerPulses) {
    start();
    dropEveryIngredientIn();
    const double t0 = game.now() - 1.0 / 60;
    game.runUntil(t0 + 1.0);
    EXPECT_EQ(med().milkStream()->opacity(), 255);
    EXPECT_EQ(game.sounds("m_pouring.mp3"), 1);
    EXPECT_FLOAT_EQ(med().ingredient(2)->rotation(), -90);
    game.runUntil(t0 + 2.5);
    EXPECT_EQ(med().milkStream()->opacity(), 0);
    game.runUntil(t0 + kMilkDone - 1.0 / 60);
    EXPECT_FALSE(med().isDone(2));
    game.runUntil(t0 + kMilkDone);
    EXPECT_TRUE(med().isDone(2));
    EXPECT_GT(med().mixer()->numberOfRunningActions(), 0u) << "the mixer pulses";
    EXPECT_EQ(game.sounds("m_sparking.mp3"), 2) << "no burst after the milk";
}

TEST_F(Medicine, TheMixerShakesSixTimesWithFiveBucketSoundsThenBursts) {
    start();
    dropEveryIngredientIn();
    game.runSeconds(kMilkDone);
    tapOn(*med().mixer());
    const double t0 = game.now() - 1.0 / 60;
    EXPECT_TRUE(med().isMixerActive());
    EXPECT_EQ(med().mixer()->localZOrder(), 1);
    EXPECT_FLOAT_EQ(med().mixer()->scale(), 1);
    game.runUntil(t0 + 1.0);
    EXPECT_EQ(med().mixer()->position(), (Vec2{548, 390}));
    game.runUntil(t0 + 3.0);
    EXPECT_EQ(med().lemonInBowl()->opacity(), 0) << "the fruit has melted away";
    EXPECT_EQ(med().mintInBowl()->opacity(), 0);
    game.runUntil(t0 + 4.0);
    EXPECT_EQ(game.sounds("m_bucket.mp3"), 5);
    game.runUntil(t0 + kMixerDone - 1.0 / 60);
    EXPECT_FALSE(med().isMixed());
    const int sparkles = game.sounds("m_sparking.mp3");
    game.runUntil(t0 + kMixerDone);
    EXPECT_TRUE(med().isMixed());
    EXPECT_FALSE(med().isMixerActive());
    EXPECT_FALSE(med().isInputLocked());
    EXPECT_EQ(game.sounds("m_sparking.mp3"), sparkles + 1);
    EXPECT_EQ(med().mixer()->position(), (Vec2{1548, 470}));

    // Its hit box stayed where it stood: a second tap there starts nothing.
    const engine::Rect box = med().mixerHitBox();
    game.tap(box.minX() + 1, box.minY() + 1);
    EXPECT_FALSE(med().isMixerActive());
}

// The mixed medicine shows in the bowl as the lemon and the mint melt away, tips
// over the bottle with the bowl, drains while the stream runs and leaves with it.
TEST_F(Medicine, TheMixedMedicineFillsTheBowlTipsWithItAndDrainsIntoTheBottle) {
    start();
    dropEveryIngredientIn();
    game.runSeconds(kMilkDone);
    engine::Sprite& mixed = *med().mixedInBowl();
    const engine::Sprite& bowl = *med().bowlBack();
    ASSERT_EQ(mixed.parent(), &bowl);
    EXPECT_EQ(mixed.image(), "smed_mixed.png");
    EXPECT_EQ(mixed.opacity(), 0) << "nothing mixed before the mixer runs";
    // Same size as the bowl and at its middle: every point of it lies where the bowl's does.
    const engine::Size size = bowl.contentSize();
    const auto followsTheBowl = [&] {
        for (const Vec2 p : {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}}) {
            const Vec2 a = mixed.convertToWorldSpace(p), b = bowl.convertToWorldSpace(p);
            EXPECT_NEAR(a.x, b.x, 1e-3);
            EXPECT_NEAR(a.y, b.y, 1e-3);
        }
    };
    followsTheBowl();

    tapOn(*med().mixer());
    const double t0 = game.now() - 1.0 / 60;
    game.runUntil(t0 + 1.0);
    EXPECT_EQ(mixed.opacity(), 0);
    EXPECT_EQ(med().lemonInBowl()->opacity(), 255);
    game.runUntil(t0 + 2.0);
    EXPECT_NEAR(mixed.opacity(), 128, 2) << "half blended, as the fruit is half gone";
    EXPECT_NEAR(med().lemonInBowl()->opacity(), 128, 2);
    game.runUntil(t0 + 3.0);
    EXPECT_EQ(mixed.opacity(), 255);
    EXPECT_EQ(med().lemonInBowl()->opacity(), 0);
    game.runUntil(t0 + kMixerDone);
    ASSERT_TRUE(med().isMixed());
    EXPECT_EQ(mixed.opacity(), 255);

    tapOn(*med().bowlFront());
    const double t1 = game.now() - 1.0 / 60;
    game.runUntil(t1 + 1.0);
    EXPECT_FLOAT_EQ(bowl.rotation(), -70);
    EXPECT_EQ(mixed.opacity(), 255) << "full while the bowl tips";
    followsTheBowl();
    game.runUntil(t1 + 1.75);
    EXPECT_NEAR(mixed.opacity(), 128, 2) << "draining while the stream runs";
    game.runUntil(t1 + 2.5);
    EXPECT_EQ(mixed.opacity(), 0) << "empty when the bottle is filled";
    EXPECT_EQ(med().bottle()->image(), "smed_bottle_filled.png");
    game.runUntil(t1 + kPourDone);
    followsTheBowl();
    EXPECT_EQ(bowl.position(), (Vec2{1548, 470}));
}

TEST_F(Medicine, TheBowlFillsTheBottleAndTheArrowPopsBackToTheCheckUp) {
    startOverParent();
    playUntilMixed();

    tapOn(*med().bowlFront());
    const double t0 = game.now() - 1.0 / 60;
    EXPECT_TRUE(med().isPouring());
    EXPECT_TRUE(med().isInputLocked());
    game.runUntil(t0 + 1.0);
    EXPECT_EQ(med().pourStream()->opacity(), 255);
    EXPECT_FLOAT_EQ(med().bowlFront()->rotation(), -70);
    game.runUntil(t0 + 2.5);
    EXPECT_EQ(med().bottle()->image(), "smed_bottle_filled.png");
    EXPECT_EQ(med().pourStream()->opacity(), 0);
    game.runUntil(t0 + kPourDone - 1.0 / 60);
    EXPECT_FALSE(med().nextStepButton()->isVisible());
    game.runUntil(t0 + kPourDone);
    ASSERT_TRUE(med().nextStepButton()->isVisible());
    EXPECT_TRUE(med().isInputLocked()) << "stays set until the screen is left";

    const int stops = game.count("effects", "stop_all");
    const int clicks = game.sounds("m_click.mp3");
    tapOn(*med().nextStepButton());
    game.runFrames(1);
    EXPECT_EQ(game.count("effects", "stop_all"), stops + 1);
    EXPECT_EQ(game.sounds("m_click.mp3"), clicks + 1);
    EXPECT_EQ(game.sceneName(), "Parent");
}

TEST_F(Medicine, TheFingerTrailRunsOnEveryTouchEvenWhileLocked) {
    start();
    dropIn(0);  // the lock is now set for 2.5 s
    ASSERT_TRUE(med().isInputLocked());
    game.touchDown(100, 100);
    EXPECT_TRUE(med().isTouchTrailActive());
    EXPECT_EQ(med().touchTrail()->position(), (Vec2{100, 100}));
    EXPECT_TRUE(med().touchTrail()->isActive());
    game.touchMove(150, 120);
    EXPECT_EQ(med().touchTrail()->position(), (Vec2{150, 120}));
    game.touchUp(150, 120);
    EXPECT_FALSE(med().isTouchTrailActive());
    EXPECT_FALSE(med().touchTrail()->isActive());
}

TEST_F(Medicine, TheBackKeyClicksAndLeavesForHomeNotTheCheckUp) {
    startOverParent();
    Scene_Medicen& leaving = med();
    game.pressBack();
    game.pressBack();
    EXPECT_TRUE(leaving.isLeavingByBackKey());
    // A second press reaching the screen itself (the director drops it during
    // the fade): the screen's own guard turns it away, without a second click.
    leaving.onKeyReleased(engine::kKeyBack);
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    game.runSeconds(1.0);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    EXPECT_EQ(game.count("scene", "\"op\":\"replace\""), 1);
    EXPECT_EQ(game.count("bridge", "showSlot1"), 1);
}

}  // namespace
