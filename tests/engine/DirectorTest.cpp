/*
 * Runs the director on a harness clock and checks when a scene becomes current, waits under
 * another one and is freed. Each probe scene adds one to an int in the test when it is destroyed,
 * which pins its end to a frame. A scene change is only a request until applyPendingChanges or the
 * next frame carries it out, so tests that count frames or time apply it first. Probes sharing one
 * counter are told apart by when it rises.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// A screen that records its life and counts its touches and keys.
struct Probe final : Layer {
    // Points into the test, since the count is read after the probe itself is gone.
    int* destroyed;
    int touches = 0;
    int keys = 0;
    explicit Probe(int* d) : destroyed(d) {
        enableTouch(true);
        enableKeys();
    }
    ~Probe() override { ++*destroyed; }
    bool onTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }
    void onKeyReleased(int) override { ++keys; }
};

// The scene owns the probe; `out` only lends a pointer to it, which must not be used once that
// scene is freed.
std::unique_ptr<Scene> probeScene(const char* name, int* destroyed, Probe** out = nullptr) {
    auto scene = std::make_unique<Scene>(name);
    Probe* p = scene->add(std::make_unique<Probe>(destroyed));
    if (out != nullptr) *out = p;
    return scene;
}

}  // namespace

TEST(Director, OutgoingSceneActsDuringTheFadeAndGoesAfterItsLastFrame) {
    GameHarness game;
    int destroyedA = 0, destroyedB = 0;
    Probe* a = nullptr;
    game.start(probeScene("A", &destroyedA, &a));
    double lateCallback = -1;
    // Like a back-key exit: replace with a 1 s fade, then a callback exactly 1 s later.
    game.runSeconds(1);
    game.director().replaceScene(probeScene("B", &destroyedB), Transition::fade(1.0));
    // Added before the change is applied, at 1.0 s, so the delay and the fade run over the same 60
    // frames and both end at 2.0 s. The callback fires only if the old scene is still updated in
    // that last frame before it is freed.
    a->runAction(sequence(delay(1.0), call([&] { lateCallback = game.now(); })));
    game.director().applyPendingChanges();
    EXPECT_TRUE(game.director().isTransitioning());
    EXPECT_EQ(game.sceneName(), "B");
    // Stops after 59 of the fade's 60 frames; the single frame below must both fire the callback
    // and free the scene.
    game.runSeconds(0.99);
    EXPECT_EQ(destroyedA, 0);
    game.runFrames(1);
    EXPECT_DOUBLE_EQ(lateCallback, 2.0) << "the old screen's action at the end of the fade still fires";
    EXPECT_EQ(destroyedA, 1);
    EXPECT_FALSE(game.director().isTransitioning());
}

TEST(Director, TouchesAndKeysAreIgnoredDuringATransition) {
    GameHarness game;
    int d = 0;
    game.start(probeScene("A", &d));
    Probe* b = nullptr;
    game.director().replaceScene(probeScene("B", &d, &b), Transition::pageTurn(1.0, false));
    game.director().applyPendingChanges();
    game.tap(10, 10);
    game.pressBack();
    EXPECT_EQ(b->touches + b->keys, 0);
    game.runSeconds(1.0);
    game.tap(10, 10);
    game.pressBack();
    // Exactly one of each: the input given during the page turn was dropped, not kept back and
    // delivered afterwards.
    EXPECT_EQ(b->touches, 1);
    EXPECT_EQ(b->keys, 1);
}

// Frame times are sums of 1/60 s, which fall just short of 0.5, 1.5 and 2.0 s:
// a fade of those lengths still ends on its own frame, not one later.
class FadeLength : public ::testing::TestWithParam<std::pair<double, int>> {};

TEST_P(FadeLength, EndsOnItsLastFrameTakingTouchesWithTheOldScreenFreed) {
    const auto [seconds, frames] = GetParam();
    GameHarness game;
    int destroyedA = 0, destroyedB = 0;
    game.start(probeScene("A", &destroyedA));
    Probe* b = nullptr;
    game.director().replaceScene(probeScene("B", &destroyedB, &b), Transition::fade(seconds));
    game.director().applyPendingChanges();

    // For 1.5 s this is 89 frames, and the fade must still be on. Frame 90 ends it; comparing the
    // slightly short sum strictly with 1.5 would take a 91st.
    game.runFrames(frames - 1);
    game.touchDown(10, 10);
    game.touchUp(10, 10);
    EXPECT_TRUE(game.director().isTransitioning());
    EXPECT_EQ(b->touches, 0);
    EXPECT_EQ(destroyedA, 0);

    game.runFrames(1);
    EXPECT_FALSE(game.director().isTransitioning()) << "frame " << frames;
    EXPECT_EQ(destroyedA, 1) << "the old screen goes in the fade's last frame";
    game.touchDown(10, 10);
    game.touchUp(10, 10);
    EXPECT_EQ(b->touches, 1);
    EXPECT_EQ(destroyedB, 0);
}

// Each length is paired with its frames at 60 per second, for example 0.5 s with 30. A new length
// needs a whole number of frames.
INSTANTIATE_TEST_SUITE_P(Seconds, FadeLength,
                         ::testing::Values(std::pair{0.5, 30}, std::pair{1.0, 60}, std::pair{1.5, 90},
                                           std::pair{2.0, 120}));

TEST(Director, APushedSceneCoversItsParentUntilItPops) {
    GameHarness game;
    int d = 0;
    Probe* parent = nullptr;
    game.start(probeScene("Parent", &d, &parent));
    int ticks = 0;
    // The timer and the move measure the parent's own running time: ticks come at 1, 2 and 3 s,
    // the last during the fade, and the move covers 10 units a second.
    parent->schedule([&](float) { ++ticks; }, 1.0);
    parent->runAction(moveBy(10.0, {100, 0}));
    game.runSeconds(2);

    game.director().pushScene(probeScene("Child", &d), Transition::fade(1.0));
    game.director().applyPendingChanges();
    game.runSeconds(1.0);  // during the push both run
    EXPECT_EQ(ticks, 3);
    // Read once the child covers the parent, about 30 of the 100 units along; it must be the same
    // five seconds later.
    const float x = parent->position().x;
    game.runSeconds(5.0);  // covered: the parent waits
    EXPECT_EQ(ticks, 3);
    EXPECT_FLOAT_EQ(parent->position().x, x);

    game.director().popScene();
    game.director().applyPendingChanges();
    EXPECT_EQ(game.sceneName(), "Parent");
    // Both scenes share `d`, so 1 means the child went and the parent lives. The pop has no
    // transition, so this holds before another frame runs.
    EXPECT_EQ(d, 1) << "the popped scene is freed";
    EXPECT_EQ(game.events("scene", "\"op\":\"pop\"").size(), 1u);
    // The pop event names the scene that is returned to, not the one that left.
    EXPECT_TRUE(game.events("scene", "\"op\":\"pop\"").front().has("\"scene\":\"Parent\""));
    game.runSeconds(1.0);
    // One more second of running gives one more tick; the five covered seconds are not made up
    // for.
    EXPECT_EQ(ticks, 4);
    EXPECT_GT(parent->position().x, x);
    game.tap(5, 5);
    EXPECT_EQ(parent->touches, 1);
}

TEST(Director, ActionsStartedOnAPausedSceneWaitForItToRunAgain) {
    GameHarness game;
    int d = 0;
    Probe* parent = nullptr;
    game.start(probeScene("Parent", &d, &parent));
    // Pushed without a transition, so the parent is already paused when the action is added below.
    game.director().pushScene(probeScene("Child", &d));
    game.director().applyPendingChanges();
    double fired = -1;
    parent->runAction(sequence(delay(0.3), call([&] { fired = game.now(); })));
    game.runSeconds(2);
    EXPECT_LT(fired, 0);
    game.director().popScene();
    game.director().applyPendingChanges();
    game.runSeconds(0.3);
    // The 0.3 s count from the pop at 2.0 s. Had the delay run while the parent was covered, it
    // would have been over long before.
    EXPECT_DOUBLE_EQ(fired, 2.3);
}

TEST(Director, BackgroundStopsFramesAndForegroundResumesWithoutAJump) {
    GameHarness game;
    int d = 0;
    Probe* p = nullptr;
    game.start(probeScene("A", &d, &p));
    // 100 units a second: 100 after the first second, still 100 after the 30 s stop, 150 half a
    // second after the restart. Handing the stopped time to the next frame would finish the move
    // at 200.
    p->runAction(moveTo(2.0, {200, 0}));
    game.runSeconds(1.0);
    game.director().stopAnimation();
    game.runSeconds(30);
    EXPECT_FLOAT_EQ(p->position().x, 100);
    game.director().startAnimation();
    game.runSeconds(0.5);
    EXPECT_FLOAT_EQ(p->position().x, 150);
    EXPECT_EQ(game.count("animation", "stop"), 1);
    EXPECT_EQ(game.count("animation", "start"), 1);
}

TEST(Director, AReplacedSceneWithoutTransitionGoesAtOnce) {
    GameHarness game;
    int d = 0;
    game.start(probeScene("A", &d));
    game.director().replaceScene(probeScene("B", &d));
    // No explicit apply here: the frame itself carries out the waiting change.
    game.runFrames(1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(game.sceneName(), "B");
}

TEST(Director, ReplacingAPushedSceneFreesTheSceneBeneathToo) {
    GameHarness game;
    int d = 0;
    game.start(probeScene("Parent", &d));
    game.director().pushScene(probeScene("Child", &d));
    game.director().applyPendingChanges();
    game.director().replaceScene(probeScene("Home", &d), Transition::fade(1.0));
    game.director().applyPendingChanges();
    // Parent is paused under Child and has no part in the fade, so it goes first. Child is the
    // outgoing scene and lasts until the fade ends, which brings the count to 2.
    EXPECT_EQ(d, 1) << "the paused parent goes at once";
    EXPECT_EQ(game.director().sceneBelow(), nullptr);
    game.runSeconds(1.0);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(game.sceneName(), "Home");
}
