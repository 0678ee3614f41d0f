#pragma once
// Plays the spa screen in tests the way a child does: touch points come from
// the nodes' current boxes (the middle of a button, a spot, a germ), so the
// tests follow the real pictures.

#include <string_view>

#include "activities/spa/Scene_Spa.h"
#include "engine/Geometry.h"
#include "support/GameHarness.h"

namespace spa_test {

using Step = Scene_Spa::Step;

inline constexpr double kToolsReady = 10.7;

// Hits needed to finish one spot with each rubbing tool.
inline constexpr int kRubAwayHits = 113;  // 255 - 2 * 113 = 29
inline constexpr int kLatherHits = 111;   // 2 * 111 = 222

class SpaPlay {
public:
    SpaPlay();  // the spa screen, running from time 0

    testing_support::GameHarness game;

    Scene_Spa& spa();
    engine::Node& node(std::string_view image);  // the first node showing the picture
    engine::Node& button(int k);                 // tool button k = 1 … 6
    engine::Node& germ(int k);                   // germ k = 1 … 3 inside the zoom lens
    engine::Node& dirt(int k);
    engine::Node& tail(int k);
    engine::Node& froth(int k);
    engine::Node& tool(Step step);

    static engine::Vec2 middle(const engine::Node& n);

    // One touch-move hit after another on the point, a frame apart (alternating
    // with the point one unit to the right, as a rubbing finger does).
    void rub(engine::Vec2 finger, int hits);
    // Touch down on a tool button (that is where its tool waits).
    void pickUp(int buttonNumber);

    void waitForTools() { game.runUntil(kToolsReady); }
    // Plays the step from pick-up to its end and waits until the next tool may be
    // picked up; the steps before it must be done.
    void play(Step step);
    // Plays every step before this one.
    void playUntil(Step step);

    // Where the finger goes so that the tool cleans the middle of the box.
    static engine::Vec2 fingerFor(Step step, engine::Vec2 spotMiddle);
};

}  // namespace spa_test
