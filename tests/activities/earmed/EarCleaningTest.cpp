// Both ear cleaning screens on the virtual clock: picking up the cotton bud,
// where it cleans, the fading thresholds, lifting the finger, the end of the
// cleaning and the next-step arrow, the pop back to the check-up and the back key.
// Touch points come from the nodes' current boxes, so they follow the pictures.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "activities/ear/Scene_EarCleaning.h"
#include "activities/ear/Scene_EarCleaning_2.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "support/GameHarness.h"

using engine::Node;
using engine::Vec2;
using testing_support::GameHarness;

namespace {

struct EarCase {
    const char* name;
    // A function and not a ready scene, since each start needs a new one, whose ownership passes
    // to the game.
    std::unique_ptr<engine::Scene> (*create)();
    const char* sceneName;
    const ear::EarLayout* layout;
};

// Both screens are reached through their shared type EarCleaningScreen, so every test runs
// unchanged on each ear and only the expected layout differs.
const EarCase kEars[] = {
    {"FirstEar", &Scene_EarCleaning::createScene, "Scene_EarCleaning", &ear::kFirstEar},
    {"SecondEar", &Scene_EarCleaning_2::createScene, "Scene_EarCleaning_2", &ear::kSecondEar},
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const EarCase& c, std::ostream* os) { *os << c.sceneName; }

// A spot counts as clean at 29 or below. One hit fewer leaves 31, which is still dirty.
constexpr int kHitsPerSpot = 113;  // 255 - 2 * 113 = 29

// Reads the box at the moment of the call, so ask again after a node has moved: a point taken
// earlier may no longer lie on it.
Vec2 middle(const Node& n) {
    const engine::Rect b = n.boundingBox();
    return {b.minX() + b.size.width / 2, b.minY() + b.size.height / 2};
}

class EarCleaning : public testing::TestWithParam<EarCase> {
protected:
    // The tests share no state: each has its own game with its own clock and sound counts, both
    // starting from nothing.
    GameHarness game;

    // The screen alone, as the scripted runner starts it.
    void startAlone() { game.start(GetParam().create()); }
    // The screen pushed over a plain screen, as the check-up pushes it.
    void startOverParent() {
        game.start(std::make_unique<engine::Scene>("Parent"));
        game.director().pushScene(GetParam().create());
        // The push takes effect with the next frame, so without this the ear screen could not be
        // found yet.
        game.runFrames(1);
    }

    // Gives the running ear screen. A reference cannot be empty and ASSERT cannot be used in a
    // function that returns a value, so a wrong screen is reported and the run is aborted. Once
    // the test leaves the screen this no longer works, so take the reference beforehand.
    EarCleaningScreen& ear() {
        auto* s = game.screen<EarCleaningScreen>();
        if (s == nullptr) {
            ADD_FAILURE() << "no ear screen is running";
            std::abort();
        }
        return *s;
    }

    // Only puts the finger down; the caller moves it and lifts it. It checks nothing itself,
    // because some tests use it where the pick-up must fail.
    void pickUp() {
        const Vec2 at = middle(*ear().cottonBud());
        game.touchDown(at.x, at.y);
    }
    // Where the finger goes so that the bud's tip is on the middle of spot k.
    Vec2 fingerFor(int k) { return middle(*ear().dirtSpot(k)) - ear::kTipAboveFinger; }
    // Touch-move hits a frame apart, alternating by one unit as a rubbing finger does.
    void rub(Vec2 finger, int hits) {
        for (int i = 0; i < hits; ++i) {
            game.runFrames(1);
            game.touchMove(finger.x + static_cast<float>(i % 2), finger.y);
        }
    }
    // The finger point is worked out once, before the rubbing starts. That matters because a
    // finished spot jumps to kSpotGone and a point read afterwards would follow it there.
    void cleanSpot(int k, int hits = kHitsPerSpot) { rub(fingerFor(k), hits); }
    // Leaves the finger down at the end, so a caller that goes on to tap something has to lift it
    // first.
    void cleanAll() {
        pickUp();
        for (int k = 0; k < ear::kSpots; ++k) cleanSpot(k);
    }
};

INSTANTIATE_TEST_SUITE_P(BothEars, EarCleaning, testing::ValuesIn(kEars),
                         [](const testing::TestParamInfo<EarCase>& c) { return std::string(c.param.name); });

TEST_P(EarCleaning, IsBuiltWithItsOwnEarSpotsAndArrows) {
    startAlone();
    const ear::EarLayout& layout = *GetParam().layout;
    EXPECT_NE(testing_support::findByImage(*game.scene(), layout.earImage), nullptr);
    for (int k = 0; k < ear::kSpots; ++k) {
        SCOPED_TRACE("spot " + std::to_string(k + 1));
        EXPECT_EQ(ear().dirtSpot(k)->position(), layout.dirtSpots[k]);
        EXPECT_EQ(ear().dirtSpot(k)->opacity(), 255);
        // Only the third spot can be mirrored, and only in a layout that asks for it.
        EXPECT_EQ(ear().dirtSpot(k)->isFlippedX(), k == 2 && layout.flipSpot3);
        const Node& arrow = *ear().dirtArrow(k);
        EXPECT_FALSE(arrow.isVisible());
        EXPECT_EQ(arrow.position(), layout.dirtSpots[k] + layout.arrowOffset);
        EXPECT_FLOAT_EQ(arrow.rotation(), layout.arrowRotation);
        EXPECT_EQ(arrow.localZOrder(), layout.arrowZ);
    }
    EXPECT_EQ(ear().cottonBud()->position(), ear::kCottonBudRest);
    EXPECT_FLOAT_EQ(ear().cottonBud()->scale(), 0.5f);
    ASSERT_NE(ear().nextStepButton(), nullptr);
    EXPECT_FALSE(ear().nextStepButton()->isVisible());
    EXPECT_EQ(ear().nextStepButton()->position(), (Vec2{168, 520}));
    ASSERT_NE(ear().completionPanel(), nullptr) << "built, never shown";
    EXPECT_FLOAT_EQ(ear().completionPanel()->scale(), 0);
    EXPECT_EQ(game.count("bridge"), 0) << "no ad is cached here";
}

TEST_P(EarCleaning, TheCottonBudCanBePickedUpAtOnceAndShowsTheArrows) {
    startAlone();
    pickUp();
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_TRUE(ear().isCottonBudActive());
    // The lock stays set for as long as the bud is held, so it does not stop the rubbing itself.
    EXPECT_TRUE(ear().isInputLocked());
    EXPECT_FLOAT_EQ(ear().cottonBud()->rotation(), 0);
    EXPECT_EQ(ear().cottonBud()->numberOfRunningActions(), 0u) << "the wobble and the hop stop";
    for (int k = 0; k < ear::kSpots; ++k) EXPECT_TRUE(ear().dirtArrow(k)->isVisible());
}

TEST_P(EarCleaning, ATouchBesideTheCottonBudPicksNothingUp) {
    startAlone();
    const engine::Rect bud = ear().cottonBud()->boundingBox();
    // Five units past the top right corner of the box, so close by but clearly a miss.
    game.touchDown(bud.maxX() + 5, bud.maxY() + 5);
    game.runFrames(1);
    // Moving on to a spot after the miss shows that a finger without the bud cleans nothing.
    game.touchMove(fingerFor(0).x, fingerFor(0).y);
    EXPECT_EQ(game.sounds("m_click.mp3"), 0);
    EXPECT_FALSE(ear().isCottonBudActive());
    EXPECT_EQ(ear().spotOpacity(0), 255);
}

// The bud is drawn 40 right of and 100 above the finger, and cleans 70 right
// of and 200 above it: a finger right on the spot does not clean it.
TEST_P(EarCleaning, TheBudCleansWithItsTipNotUnderTheFinger) {
    startAlone();
    pickUp();
    const Vec2 onSpot = middle(*ear().dirtSpot(0));
    game.touchMove(onSpot.x, onSpot.y);
    // The bud follows the touch itself: no frame has run since the move.
    EXPECT_EQ(ear().cottonBud()->position(), onSpot + ear::kBudAboveFinger);
    EXPECT_EQ(ear().spotOpacity(0), 255);

    const Vec2 finger = fingerFor(0);
    game.touchMove(finger.x, finger.y);
    // One hit takes 2 from the opacity: 255 - 2 = 253.
    EXPECT_EQ(ear().spotOpacity(0), 253);
    EXPECT_EQ(ear().dirtSpot(0)->opacity(), 253);
    EXPECT_FALSE(ear().dirtArrow(0)->isVisible()) << "the arrow of the spot being rubbed goes";
    EXPECT_TRUE(ear().dirtArrow(1)->isVisible());
    // Counted from 1 here, while dirtSpot and spotOpacity count from 0, so this is the same spot
    // 0.
    EXPECT_EQ(ear().currentSpot(), 1);
    // Each hit adds 0.323 to the progress, whichever spot it lands on.
    EXPECT_FLOAT_EQ(ear().progress(), 0.323f);
    EXPECT_FLOAT_EQ(ear().progressTimer()->percentage(), 0.323f);
    EXPECT_EQ(ear().spotParticles()->position(), GetParam().layout->dirtSpots[0]);
}

TEST_P(EarCleaning, LiftingTheFingerSendsTheBudHomeAndKeepsTheSpotHalfFaded) {
    startAlone();
    pickUp();
    // Sixty hits leave 255 - 120 = 135, well above the clean limit, so the spot is left half done.
    cleanSpot(0, 60);
    const Vec2 finger = fingerFor(0);
    game.touchUp(finger.x, finger.y);
    const double t0 = game.now();
    EXPECT_FALSE(ear().isCottonBudActive());
    EXPECT_GE(game.count("effects", "stop_all"), 1);
    EXPECT_TRUE(ear().isInputLocked()) << "until the bud is home";

    game.runFrames(1);  // the lock is still set while it flies: no pick-up
    // Tried while the bud flies home. The click count stays at the 1 from the first pick-up, so
    // the lock has turned this touch away.
    pickUp();
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    game.touchUp(0, 0);

    // The flight home takes 0.3 s, and only its end frees the input and starts the wobble again.
    game.runUntil(t0 + 0.3);
    EXPECT_EQ(ear().cottonBud()->position(), ear::kCottonBudRest);
    EXPECT_FALSE(ear().isInputLocked());
    for (int k = 0; k < ear::kSpots; ++k) EXPECT_FALSE(ear().dirtArrow(k)->isVisible());
    EXPECT_GT(ear().cottonBud()->numberOfRunningActions(), 0u) << "wobbling again";
    EXPECT_EQ(ear().spotOpacity(0), 255 - 2 * 60);
    EXPECT_EQ(ear().dirtSpot(0)->opacity(), 255 - 2 * 60);
    // The bar keeps its value too: 60 x 0.323 = 19.38.
    EXPECT_FLOAT_EQ(ear().progress(), static_cast<float>(60 * 0.323));

    // Picked up again, it carries on where it stopped: 53 more hits finish the spot.
    pickUp();
    EXPECT_TRUE(ear().dirtArrow(0)->isVisible()) << "the spot is not done yet";
    // 60 + 53 = 113, just enough. If lifting the finger had reset the fading, the spot would still
    // be dirty here.
    cleanSpot(0, 53);
    EXPECT_TRUE(ear().isSpotDone(0));

    // Arrows come back only for the spots still dirty.
    game.touchUp(0, 0);
    // The bud has to be home before it can be picked up again.
    game.runSeconds(0.3);
    pickUp();
    EXPECT_FALSE(ear().dirtArrow(0)->isVisible());
    EXPECT_TRUE(ear().dirtArrow(1)->isVisible());
    EXPECT_TRUE(ear().dirtArrow(2)->isVisible());
}

struct HitsCase {
    const char* what;
    int hits;
    int opacity;
    bool done;
    // The counter reaches 70, 140 and 210 at hits 35, 70 and 105, so 112 and 113 hits both give
    // three sounds. The odd multiples of 35 are stepped over.
    int brushSounds;
};

// The brush sound comes every 35 hits: the stroke counter grows by 2 and sounds on multiples of 35.
const HitsCase kHits[] = {
    {"one hit", 1, 253, false, 0},
    {"just short of the first brush sound", 34, 187, false, 0},
    {"the first brush sound", 35, 185, false, 1},
    {"one hit short of clean", 112, 31, false, 3},
    {"clean at 29 or below", 113, 0, true, 3},
};

TEST_P(EarCleaning, ASpotFadesByTwoAHitAndIsCleanAfter113) {
    for (const HitsCase& c : kHits) {
        SCOPED_TRACE(c.what);
        // A new game for each row, so the opacity, the stroke counter and the sound counts all
        // start from nothing and a row does not depend on those before it.
        GameHarness fresh;
        fresh.start(GetParam().create());
        auto& screen = *fresh.screen<EarCleaningScreen>();
        const Vec2 bud = middle(*screen.cottonBud());
        fresh.touchDown(bud.x, bud.y);
        const Vec2 finger = middle(*screen.dirtSpot(0)) - ear::kTipAboveFinger;
        for (int i = 0; i < c.hits; ++i) {
            fresh.runFrames(1);
            fresh.touchMove(finger.x + static_cast<float>(i % 2), finger.y);
        }
        EXPECT_EQ(screen.spotOpacity(0), c.opacity);
        EXPECT_EQ(screen.dirtSpot(0)->opacity(), c.opacity);
        EXPECT_EQ(screen.isSpotDone(0), c.done);
        EXPECT_EQ(fresh.sounds("m_brush.mp3"), c.brushSounds);
        EXPECT_EQ(fresh.sounds("m_sparking.mp3"), c.done ? 1 : 0);
        EXPECT_EQ(screen.cottonBud()->image(), c.done ? "st_cotton_bud_1.png" : "st_cotton_bud.png");
        // A clean spot is moved away as well as faded out, so the bud cannot hit it again where it
        // was.
        EXPECT_EQ(screen.dirtSpot(0)->position(), c.done ? ear::kSpotGone : GetParam().layout->dirtSpots[0]);
        EXPECT_TRUE(screen.isCottonBudActive()) << "one spot does not end the cleaning";
    }
}

TEST_P(EarCleaning, ThreeSpotsTake339HitsThenTheBarEmptiesAndTheArrowShowsTwoSecondsLater) {
    startAlone();
    pickUp();
    cleanSpot(0);
    cleanSpot(1);
    cleanSpot(2, kHitsPerSpot - 1);
    // Two full spots and 112 hits make 338, and 338 x 0.323 is about 109.2. The timer stops at
    // 100, while progress() keeps the full sum.
    EXPECT_FLOAT_EQ(ear().progressTimer()->percentage(), 100) << "338 x 0.323 is past full";
    EXPECT_GT(ear().progress(), 100);
    cleanSpot(2, 1);
    // The last hit ends the cleaning within the touch itself, with the finger still down, and the
    // waits below are counted from this moment.
    const double last = game.now();

    EXPECT_TRUE(ear().isCleaningDone());
    EXPECT_FALSE(ear().isCottonBudActive());
    EXPECT_FALSE(ear().isInputLocked());
    EXPECT_FLOAT_EQ(ear().progress(), 0);
    EXPECT_FLOAT_EQ(ear().progressTimer()->percentage(), 0);
    EXPECT_EQ(game.sounds("m_sparking.mp3"), 3);
    // Two for each hit over all three spots: 2 x 3 x 113 = 678. The counter is not reset between
    // spots or at the end, unlike the progress.
    EXPECT_EQ(ear().strokes(), 2 * 3 * kHitsPerSpot);

    const Vec2 finger = fingerFor(2);
    game.touchUp(finger.x, finger.y);
    game.runUntil(last + 1.5);
    EXPECT_NE(ear().cottonBud()->position(), ear::kCottonBudRest) << "it waits 1.5 s";
    // One frame early, to pin the arrow to exactly 2.0 s: 1.5 s of waiting and then the bud's way
    // home.
    game.runUntil(last + 2.0 - 1.0 / 60);
    EXPECT_FALSE(ear().nextStepButton()->isVisible());
    // Counted one frame before the arrow, so the single new stop belongs to the moment it appears
    // and not to the lifted finger.
    const int stopsBefore = game.count("effects", "stop_all");
    game.runUntil(last + 2.0);
    EXPECT_EQ(ear().cottonBud()->position(), ear::kCottonBudRest);
    EXPECT_TRUE(ear().nextStepButton()->isVisible());
    EXPECT_EQ(game.count("effects", "stop_all"), stopsBefore + 1);

    // The bud is done with: touching it does nothing.
    pickUp();
    // Still the one click from the start, even though the bud lies at its rest place and the input
    // is free.
    EXPECT_EQ(game.sounds("m_click.mp3"), 1);
    EXPECT_FALSE(ear().isCottonBudActive());
}

TEST_P(EarCleaning, TheNextStepArrowPopsBackToTheScreenBeneath) {
    // The pop needs a screen beneath to return to, so this test cannot use startAlone.
    startOverParent();
    ASSERT_EQ(game.sceneName(), GetParam().sceneName);
    cleanAll();
    game.touchUp(0, 0);
    // Just past the 2.0 s after which the arrow shows.
    game.runSeconds(2.1);
    EarCleaningScreen& screen = ear();
    ASSERT_TRUE(screen.nextStepButton()->isVisible());
    const Vec2 next = middle(*screen.nextStepButton());
    // A baseline taken before the tap, so the check does not depend on how many clicks the
    // cleaning made.
    const int clicks = game.sounds("m_click.mp3");
    game.tap(next.x, next.y);
    game.runFrames(1);
    EXPECT_EQ(game.sounds("m_click.mp3"), clicks + 1);
    EXPECT_EQ(game.sceneName(), "Parent");
    EXPECT_EQ(game.count("scene", "\"op\":\"pop\""), 1);
}

TEST_P(EarCleaning, TheBackKeyLeavesForHomeOnceNotBackToTheCheckUp) {
    startOverParent();
    game.runSeconds(0.5);
    // Taken while the screen is still running, so that its key handler can be called directly once
    // the fade has begun.
    EarCleaningScreen& leaving = ear();
    game.pressBack();
    game.pressBack();
    EXPECT_TRUE(leaving.isInputLocked());
    EXPECT_TRUE(leaving.isLeavingByBackKey());
    // A second press reaching the screen itself (the director drops it during
    // the fade): the screen's own guard turns it away.
    leaving.onKeyReleased(engine::kKeyBack);
    EXPECT_EQ(game.sounds("m_click.mp3"), 0) << "no click on these screens";
    game.runSeconds(0.5);
    game.pressBack();  // ignored during the fade
    game.runSeconds(1.0);
    EXPECT_EQ(game.sceneName(), "Scene_Home");
    // Four presses in all, yet one replace: the screen is swapped for the home screen and not
    // popped, so the parent does not show again.
    EXPECT_EQ(game.count("scene", "\"op\":\"replace\""), 1);
    EXPECT_EQ(game.count("bridge", "showSlot1"), 1);
}

TEST_P(EarCleaning, ThePuppyBarksTwoSecondsInAndEveryTwelveSecondsAfter) {
    startAlone();
    // One frame before the first bark, so the next check fixes it at 2.0 s and not merely
    // somewhere before.
    game.runUntil(2.0 - 1.0 / 60);
    EXPECT_EQ(game.sounds("m_dog.mp3"), 0);
    game.runUntil(2.0);
    EXPECT_EQ(game.sounds("m_dog.mp3"), 1);
    // 2 + 12 = 14 s, the time of the second bark.
    game.runUntil(14.0);
    EXPECT_EQ(game.sounds("m_dog.mp3"), 2);
}

}  // namespace
