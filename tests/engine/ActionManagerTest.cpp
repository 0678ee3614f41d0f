// The action manager's bookkeeping by node: what one node starts, stops or
// takes with it when destroyed never reaches another node, whatever the order.

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// Starts an empty scene on a fresh harness. The raw pointer is taken before the scene's ownership
// moves into start, so tests can go on adding nodes to a scene that is already running.
struct Stage {
    GameHarness game;
    Scene* scene = nullptr;
    Stage() {
        auto s = std::make_unique<Scene>("Stage");
        scene = s.get();
        game.start(std::move(s));
    }
    ActionManager& actions() { return game.engine().actions(); }
};

}  // namespace

TEST(ActionManager, ActionsOfSeveralNodesRunInTheOrderTheyWereStarted) {
    Stage s;
    Node* a = s.scene->add(std::make_unique<Node>());
    Node* b = s.scene->add(std::make_unique<Node>());
    std::vector<std::string> order;
    // The text pointer is captured by value because the parameter is gone by the time the callback
    // runs half a second later. The list is captured by reference and outlives the run. The three
    // equal delays end together, so start order alone decides the result, and a2 landing after b1
    // shows that callbacks are not grouped by node.
    auto note = [&](const char* what) { return sequence(delay(0.5), call([&order, what] { order.push_back(what); })); };
    a->runAction(note("a1"));
    b->runAction(note("b1"));
    a->runAction(note("a2"));
    s.game.runSeconds(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(ActionManager, StoppingOneNodeLeavesItsNeighboursRunning) {
    Stage s;
    Node* a = s.scene->add(std::make_unique<Node>());
    Node* b = s.scene->add(std::make_unique<Node>());
    a->runAction(moveTo(1.0, {100, 0}));
    a->schedule([](float) {}, 1.0);
    b->runAction(moveTo(1.0, {100, 0}));
    s.game.runSeconds(0.5);
    a->stopAllActions();
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    EXPECT_EQ(s.actions().count(*a, ActionManager::Kind::Timer), 1u) << "a timer is not an action";
    s.game.runSeconds(1);
    // Stopped halfway through a one-second move to 100, the node stays at 50 while its neighbour
    // covers the rest.
    EXPECT_FLOAT_EQ(a->position().x, 50);
    EXPECT_FLOAT_EQ(b->position().x, 100);
}

TEST(ActionManager, ANodeMadeWhereADestroyedOneLivedStartsWithNothing) {
    Stage s;
    int calls = 0;
    // Two nodes in the same storage, one after the other: the same address.
    alignas(Node) unsigned char storage[sizeof(Node)];
    // Placement new leaves the node without an owner or a parent, so the test itself calls
    // enterTree and the destructor. An entry still keyed by the old address would show up in the
    // second node's count, or fire at 0.5 s within the one-second run.
    Node* first = new (storage) Node();
    first->enterTree();
    first->runAction(sequence(delay(0.5), call([&] { ++calls; })));
    first->~Node();
    Node* second = new (storage) Node();
    second->enterTree();
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
    s.game.runSeconds(1);
    EXPECT_EQ(calls, 0) << "the destroyed node's callback must not run for its successor";
    second->~Node();
}

TEST(ActionManager, StartingCallbacksMayAddActionsOrDestroyTheirOwnNode) {
    GameHarness game;
    auto scene = std::make_unique<Scene>("Stage");
    Node* grows = scene->add(std::make_unique<Node>());
    Node* leaves = scene->add(std::make_unique<Node>());
    leaves->add(std::make_unique<Node>())->runAction(call([] { FAIL() << "a destroyed node's child started"; }));
    Node* after = scene->add(std::make_unique<Node>());
    int later = 0, afterStarted = 0;
    // Instant head steps run when the scene starts, while its nodes are being activated.
    grows->runAction(call([&] { grows->runAction(sequence(delay(0.5), call([&] { ++later; }))); }));
    leaves->runAction(call([&] { leaves->removeFromParent(); }));
    leaves->runAction(call([&] { ++later; }));
    after->runAction(call([&] { ++afterStarted; }));
    Scene* raw = scene.get();
    game.start(std::move(scene));
    game.runSeconds(1);
    // One increment comes from the action added by the first node, due at 0.5 s. A second would
    // mean that the removed node's next action had started too.
    EXPECT_EQ(later, 1) << "the added action ran; the destroyed node's next one did not";
    EXPECT_EQ(afterStarted, 1) << "the sibling after the destroyed node still starts";
    EXPECT_EQ(raw->children().size(), 2u);
}

TEST(ActionManager, ATornDownScreenLeavesNoEntriesBehind) {
    Stage s;
    const size_t before = s.actions().size();
    Node* screen = s.scene->add(std::make_unique<Node>());
    for (int i = 0; i < 500; ++i) {
        Node* n = screen->add(std::make_unique<Node>());
        // The loop and the repeating timer never finish by themselves, so the size can return to
        // its earlier value only if removing the screen drops the entries of its 500 children. The
        // count is taken one frame after the removal.
        n->runAction(repeatForever(sequence(scaleTo(0.5, 1.2f), scaleTo(0.5, 1.0f))));
        n->schedule([](float) {}, 1.0);
    }
    s.game.runSeconds(0.5);
    screen->removeFromParent();
    s.game.runFrames(1);
    EXPECT_EQ(s.actions().size(), before);
}
