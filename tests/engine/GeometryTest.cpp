/*
 * Places nodes with a known size, anchor, position, scale and rotation, and compares the
 * rectangles and points the engine computes with values worked out by hand. The last test checks
 * the order of children instead. Each test creates a GameHarness before its first node and keeps
 * it until the end. The y axis points up, so a rectangle is given by its lower left corner.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 0.01);
    EXPECT_NEAR(r.minY(), y, 0.01);
    EXPECT_NEAR(r.size.width, w, 0.01);
    EXPECT_NEAR(r.size.height, h, 0.01);
}
}  // namespace

TEST(Geometry, BoundingBoxFollowsAnchorScaleAndRotation) {
    GameHarness game;
    Node n;
    n.setContentSize({100, 40});
    n.setAnchorPoint({0.5f, 0.5f});
    n.setPosition({548, 320});
    // The anchor sits at the position, so the corner is 548 - 0.5 * 100 = 498 and 320 - 0.5 * 40 =
    // 300.
    expectRect(n.boundingBox(), 498, 300, 100, 40);
    n.setScale(2, 0.5f);
    expectRect(n.boundingBox(), 448, 310, 200, 20);
    n.setScale(1);
    n.setRotation(90);  // clockwise: the long side stands upright
    expectRect(n.boundingBox(), 528, 270, 40, 100);
}

TEST(Geometry, RotationTurnsClockwiseAboutTheAnchor) {
    GameHarness game;
    Node n;
    n.setContentSize({100, 10});
    n.setAnchorPoint({0, 0});
    n.setPosition({200, 200});
    n.setRotation(90);
    // The far end of the bar points down after a quarter turn clockwise.
    const Vec2 tip = n.convertToWorldSpace({100, 0});
    EXPECT_NEAR(tip.x, 200, 0.01);
    EXPECT_NEAR(tip.y, 100, 0.01);
}

TEST(Geometry, ChildrenOfAFullScreenParentUseItsBottomLeftOrigin) {
    GameHarness game;
    Scene scene;
    Node* popup = scene.add(std::make_unique<Node>());
    popup->setContentSize({1096, 640});
    popup->setAnchorPoint({0.5f, 0.5f});
    popup->setPosition({548, 320});
    Node* germ = popup->add(std::make_unique<Node>());
    germ->setContentSize({100, 100});
    germ->setAnchorPoint({0.5f, 0.5f});
    germ->setPosition({473, 320});
    expectRect(germ->worldBoundingBox(), 423, 270, 100, 100);
    popup->setScale(0.5f);  // shrunk towards the centre
    // The popup's left edge is at 274; the germ's centre at 274 + 473 * 0.5.
    expectRect(germ->worldBoundingBox(), 485.5f, 295, 50, 50);
    // The way back undoes the popup's scale too: the germ's centre in the world is (50, 50) in its
    // own unscaled 100 × 100 space.
    const Vec2 local = germ->convertToNodeSpace({510.5f, 320});
    EXPECT_NEAR(local.x, 50, 0.01);
    EXPECT_NEAR(local.y, 50, 0.01);
}

TEST(Geometry, EqualZKeepsInsertionOrderAndZChangesReorder) {
    GameHarness game;
    Node root;
    Node* a = root.add(std::make_unique<Node>(), 5);
    Node* b = root.add(std::make_unique<Node>(), 1);
    Node* c = root.add(std::make_unique<Node>(), 5);
    ASSERT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.children()[0].get(), b);
    EXPECT_EQ(root.children()[1].get(), a);
    EXPECT_EQ(root.children()[2].get(), c);
    // b was added between a and c, so it must land between them; appending it to its new z group
    // would put it last.
    b->setLocalZOrder(5);
    // All three at z 5 now: drawn in the order they were added.
    EXPECT_EQ(root.children()[0].get(), a);
    EXPECT_EQ(root.children()[1].get(), b);
    EXPECT_EQ(root.children()[2].get(), c);
}
