#pragma once
// Plays the food screen in tests the way a child does: touch points come from
// the nodes' current boxes (the middle of an icon, of the mouth zone), so the
// tests follow the real pictures.

#include <array>

#include "activities/food/Scene_Food.h"
#include "engine/Geometry.h"
#include "support/GameHarness.h"

namespace food_test {

// The first wish has popped up: food 1 may be taken from here on.
inline constexpr double kReady = 12.0;
inline constexpr double kFirstWishPops = 11.3;
inline constexpr double kSideBarIn = 7.5;
inline constexpr double kFirstIconIn = 7.8;

// From the food reaching the mouth to its done step, for foods 1 to 6.
inline constexpr std::array<double, 6> kMealLength = {4.7, 7.5, 7.5, 5.2, 6.0, 6.0};
inline constexpr double mealLength(int n) { return kMealLength[static_cast<size_t>(n - 1)]; }

class FoodPlay {
public:
    FoodPlay();  // the food screen, running from time 0

    testing_support::GameHarness game;

    Scene_Food& food();
    engine::Node& icon(int n);

    static engine::Vec2 middle(const engine::Node& n);
    engine::Vec2 iconMiddle(int n) { return middle(icon(n)); }
    engine::Vec2 mouth() { return middle(*food().mouthZone()); }

    void waitUntilReady() { game.runUntil(kReady); }
    // Touch down on the icon's middle; the finger stays down.
    void touchIcon(int n);
    // Picks food n up, moves it into the mouth zone and lifts the finger; returns
    // the time the meal started.
    double dragToMouth(int n);
    // Drags food n to the mouth and waits until its done step has run.
    void feed(int n);
    // Waits until the first wish is up and feeds every food before n.
    void feedUntil(int n);
};

}  // namespace food_test
