#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// A running scene with one plain node to animate.
struct Stage {
    GameHarness game;
    Node* node = nullptr;
    Stage() {
        auto scene = std::make_unique<Scene>("Stage");
        node = scene->add(std::make_unique<Node>());
        game.start(std::move(scene));
    }
};

}  // namespace

// The callbacks are due at 0.5, 1.0 and so on up to 70.0 s, and the extra second leaves room for a
// late one to be seen. Exact comparison means that rounding error built up over 140 waits may not
// push a step onto a later frame.
TEST(ActionTiming, LongTimelineOfWaitsFiresEveryStepOnItsFrame) {
    Stage s;
    std::vector<double> fired;
    std::vector<ActionPtr> steps;
    // 140 half-second waits: 70 s, each step due exactly on a frame.
    for (int i = 0; i < 140; ++i) {
        steps.push_back(delay(0.5));
        steps.push_back(call([&] { fired.push_back(s.game.now()); }));
    }
    s.node->runAction(sequence(std::move(steps)));
    s.game.runSeconds(71);
    ASSERT_EQ(fired.size(), 140u);
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_DOUBLE_EQ(fired[i], 0.5 * static_cast<double>(i + 1)) << i;
}

TEST(ActionTiming, ThirdsOfASecondCarryTheirLeftoverIntoTheNextStep) {
    Stage s;
    // 0.35 s is not a whole number of frames: leftovers must add up, not be dropped.
    int calls = 0;
    // Twenty rounds of 0.35 s end at 7.0 s, the last moment simulated, so lateness that grew from
    // round to round would cost a call. The time of the last call is checked as well as the count.
    double last = 0;
    s.node->runAction(repeatForever(sequence(delay(0.35), call([&] {
        ++calls;
        last = s.game.now();
    }))));
    s.game.runSeconds(7.0);
    EXPECT_EQ(calls, 20);
    EXPECT_NEAR(last, 7.0, 1.0 / 60);
}

TEST(ActionTiming, InstantHeadStepsRunWhenTheSceneStarts) {
    GameHarness game;
    auto scene = std::make_unique<Scene>("Stage");
    Node* n = scene->add(std::make_unique<Node>());
    bool ran = false;
    n->runAction(sequence(call([&] { ran = true; }), delay(1)));
    EXPECT_FALSE(ran) << "a scene that is not running yet does not run actions";
    game.start(std::move(scene));
    EXPECT_TRUE(ran);
}

// Four actions run side by side on different properties. The two relative moves add up, so x goes
// from 100 to 110 to 120 and y from 100 to 140. Rotation goes from 350 through 360 and is not
// wrapped at the halfway check, which is why the final angle is reduced modulo 360 before it is
// compared with 10.
TEST(ActionTiming, MovesScalesRotationsAndFadesReachTheirTargets) {
    Stage s;
    Node& n = *s.node;
    n.setPosition({100, 100});
    n.setRotation(350);
    n.setOpacity(0);
    n.runAction(sequence(moveBy(0.5, {10, 20}), moveBy(0.5, {10, 20})));
    n.runAction(scaleTo(1.0, 1.3f, 1.0f));
    n.runAction(rotateTo(1.0, 10));  // the short way: +20 degrees, not -340
    n.runAction(fadeIn(1.0));
    s.game.runSeconds(0.5);
    EXPECT_FLOAT_EQ(n.position().x, 110);
    EXPECT_NEAR(n.rotation(), 360, 0.01);
    s.game.runSeconds(0.5);
    EXPECT_FLOAT_EQ(n.position().x, 120);
    EXPECT_FLOAT_EQ(n.position().y, 140);
    EXPECT_FLOAT_EQ(n.scaleX(), 1.3f);
    EXPECT_FLOAT_EQ(n.scaleY(), 1.0f);
    EXPECT_NEAR(std::fmod(n.rotation(), 360.0f), 10, 0.01);
    EXPECT_EQ(n.opacity(), 255);
}

// The delay ends at 0.5 s but the scale needs 1.5 s, so the callback is due at 1.5. The starting
// value of -1 tells a callback that never ran from one that ran at time zero.
TEST(ActionTiming, SpawnEndsWithItsLongestActionAndTheSequenceGoesOn) {
    Stage s;
    double after = -1;
    s.node->runAction(sequence(spawn(delay(0.5), scaleTo(1.5, 2)), call([&] { after = s.game.now(); })));
    s.game.runSeconds(2);
    EXPECT_DOUBLE_EQ(after, 1.5);
    EXPECT_FLOAT_EQ(s.node->scaleX(), 2);
}

// Frames of 0.1 s do not divide 0.25 s or 0.35 s, so every step ends inside a
// frame and what is left of that frame must go to the step after it.
namespace {

// Steps the stage in frames of `dt` and returns the frames (1-based) in which `mark` was called.
std::vector<int> framesMarked(Stage& s, ActionPtr (*timeline)(std::function<void()> mark), double dt, int frames) {
    std::vector<int> marked;
    int frame = 0;
    s.node->runAction(timeline([&] { marked.push_back(frame); }));
    for (frame = 1; frame <= frames; ++frame) s.game.director().tick(dt);
    return marked;
}

}  // namespace

TEST(ActionTiming, ASpawnHandsOnWhatItsLastPartLeftOfTheFrame) {
    // Both parts end inside a frame: 0.25 s in frame 3, 0.35 s in frame 4. Frame 4
    // is the 0.25 s part's whole, but only 0.05 s is left after the 0.35 s part, so
    // the 0.1 s step after the spawn ends at 0.45 s, in frame 5.
    for (auto timeline : {+[](std::function<void()> mark) {
                              return sequence(spawn(delay(0.25), delay(0.35)), delay(0.1), call(std::move(mark)));
                          },
                          +[](std::function<void()> mark) {
                              return sequence(spawn(delay(0.35), delay(0.25)), delay(0.1), call(std::move(mark)));
                          }}) {
        Stage s;
        EXPECT_EQ(framesMarked(s, timeline, 0.1, 8), std::vector<int>{5});
    }
}

TEST(ActionTiming, AnEndlessRepeatStartsEachRoundWithWhatThePreviousLeftOfTheFrame) {
    // Rounds of 0.25 s end at 0.25, 0.5, 0.75 and 1.0 s: in frames 3, 5, 8 and 10.
    Stage s;
    const auto timeline =
        +[](std::function<void()> mark) { return repeatForever(sequence(delay(0.25), call(std::move(mark)))); };
    EXPECT_EQ(framesMarked(s, timeline, 0.1, 10), (std::vector<int>{3, 5, 8, 10}));
}

TEST(ActionTiming, TwoActionsOnOnePropertyApplyInStartOrder) {
    Stage s;
    s.node->runAction(scaleTo(1.0, 4.0f));
    s.node->runAction(repeatForever(sequence(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f))));
    s.game.runSeconds(1.0);
    // The later-started loop writes last in every frame.
    EXPECT_FLOAT_EQ(s.node->scaleX(), 1.0f);
}

// Covers a stop from the opening step and one from a step reached after a wait. In both, the
// sequence being stopped is the one whose callback is still executing, and its next step must not
// follow.
TEST(ActionCallbacks, StoppingItsOwnNodeEndsTheSequenceAtOnce) {
    Stage s;
    int after = 0;
    s.node->runAction(sequence(call([&] { s.node->stopAllActions(); }), call([&] { ++after; })));
    s.node->runAction(sequence(delay(1), call([&] { s.node->stopAllActions(); }), call([&] { ++after; })));
    s.game.runSeconds(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

// The stop applies to what was running when it was called, not to the scale started two lines
// later in the same callback. That scale begins at 0.5 s and reaches 2.0 at 1.0 s.
TEST(ActionCallbacks, NewActionsStartedAfterStoppingRun) {
    Stage s;
    s.node->runAction(sequence(delay(0.5), call([&] {
        s.node->stopAllActions();
        s.node->setScale(1);
        s.node->runAction(scaleTo(0.5, 2.0f));
    })));
    s.game.runSeconds(1.0);
    EXPECT_FLOAT_EQ(s.node->scaleX(), 2.0f);
}

TEST(ActionCallbacks, RemovingTheNodeCancelsItsPendingSteps) {
    Stage s;
    Node* child = s.node->add(std::make_unique<Node>());
    int calls = 0;
    child->runAction(sequence(delay(1), call([&] { ++calls; })));
    // The parent removes the child at 0.5 s, half a second before the child's own callback is due.
    s.node->runAction(sequence(delay(0.5), call([&] { child->removeFromParent(); })));
    // A callback that removes its own node: nothing after it runs.
    Node* self = s.node->add(std::make_unique<Node>());
    self->runAction(sequence(delay(0.2), call([&] { self->removeFromParent(); }), call([&] { ++calls; })));
    s.game.runSeconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s.node->children().empty());
}

TEST(ActionCallbacks, TimersFireEveryIntervalAndStopSeparatelyFromActions) {
    Stage s;
    int ticks = 0;
    // Ticks fall at 5 and 10 s within the first 12, and the next at 15 s, inside the five seconds
    // that follow the stop.
    s.node->schedule([&](float) { ++ticks; }, 5.0);
    s.game.runSeconds(12);
    EXPECT_EQ(ticks, 2);
    s.node->stopAllActions();
    s.game.runSeconds(5);
    EXPECT_EQ(ticks, 3) << "stopping actions leaves timers running";
}

TEST(ActionCallbacks, StoppingEverythingRecursivelyReachesChildrenAndTimers) {
    Stage s;
    Node* child = s.node->add(std::make_unique<Node>());
    int ticks = 0;
    s.node->schedule([&](float) { ++ticks; }, 1.0);
    child->runAction(moveTo(2.0, {100, 0}));
    s.game.runSeconds(1.0);
    // One second into a two-second move the child is at 50, and the timer has ticked once. Both
    // values must hold for three more seconds.
    s.node->stopActionsAndTimersRecursively();
    s.game.runSeconds(3.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(child->position().x, 50);
}

TEST(ActionTiming, ABobbingNodeMovedElsewhereBobsAroundItsNewPlace) {
    Stage s;
    s.node->setPosition({100, 100});
    // The moves are relative, so an outside change of position is kept. At 0.15 s the node is at
    // 105. After it is put at 600, the remaining 5 brings it to 605 and the return step of 10 to
    // 595. Later rounds add up to zero and end at 595 again.
    s.node->runAction(repeatForever(sequence(moveBy(0.3, {10, 0}), moveBy(0.3, {-10, 0}))));
    s.game.runSeconds(0.15);
    s.node->setPosition({600, 450});  // moved mid-bob
    s.game.runSeconds(0.45);          // the end of the first round
    EXPECT_NEAR(s.node->position().x, 595, 0.01);
    EXPECT_FLOAT_EQ(s.node->position().y, 450);
    s.game.runSeconds(6.0);  // whole rounds later it is back where the round began
    EXPECT_NEAR(s.node->position().x, 595, 0.01);
}
