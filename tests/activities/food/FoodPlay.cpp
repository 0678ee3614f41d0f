/*
 * Plays the food screen through touches alone: the constructor starts the scene, and the helpers
 * look it up again on each call, so they also work after it has been replaced. A meal is one drag
 * from icon to mouth followed by a wait, and meals build on each other in order from food 1.
 */
#include "FoodPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Node;
using engine::Vec2;

namespace food_test {

FoodPlay::FoodPlay() { game.start(Scene_Food::createScene()); }

Scene_Food& FoodPlay::food() {
    Scene_Food* s = game.screen<Scene_Food>();
    if (s == nullptr) {
        ADD_FAILURE() << "the food screen is not running";
        std::abort();  // every later step would dereference it
    }
    return *s;
}

Node& FoodPlay::icon(int n) { return *food().icon(n); }

Vec2 FoodPlay::middle(const Node& n) {
    const engine::Rect box = n.boundingBox();
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

void FoodPlay::touchIcon(int n) {
    const Vec2 at = iconMiddle(n);
    game.touchDown(at.x, at.y);
}

double FoodPlay::dragToMouth(int n) {
    touchIcon(n);
    game.runFrames(1);
    const Vec2 m = mouth();
    game.touchMove(m.x, m.y);
    // The meal is timed from the move into the mouth zone, not from the lift a frame later. Food 1
    // is therefore done 4.7 s after this moment.
    const double started = game.now();
    game.runFrames(1);
    game.touchUp(m.x, m.y);
    return started;
}

void FoodPlay::feed(int n) {
    const double started = dragToMouth(n);
    game.runUntil(started + mealLength(n));
    EXPECT_TRUE(food().isFed(n)) << "food " << n << " was not eaten";
}

void FoodPlay::feedUntil(int n) {
    // Food 1 cannot be picked up earlier. With n = 1 nothing is fed, and with n = 7 all six foods
    // are.
    waitUntilReady();
    for (int k = 1; k < n; ++k) feed(k);
}

}  // namespace food_test
