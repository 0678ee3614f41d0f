#pragma once
// Plays the dress-up screen in tests the way a child does: touch points are
// the middles of the nodes' current boxes, so the tests follow the real pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "activities/dressup/Scene_DressUp.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "support/GameHarness.h"

namespace dressup_test {

// The last wardrobe node has arrived and finished its nudge.
inline constexpr double kWardrobeIn = 11.6;
// From the touch that picks an item to the piece being on.
inline constexpr double kPutOn = 1.0;

class DressUpPlay {
public:
    // before: runs on the fresh store before the screen is created (lock values).
    explicit DressUpPlay(const std::function<void(engine::SettingsStore&)>& before = {}) {
        if (before) before(game.store());
        game.start(Scene_DressUp::createScene());
    }

    testing_support::GameHarness game;

    Scene_DressUp& screen() {
        Scene_DressUp* s = game.screen<Scene_DressUp>();
        if (s == nullptr) {
            ADD_FAILURE() << "the dress-up screen is not running";
            std::abort();  // every later step would dereference it
        }
        return *s;
    }

    static engine::Vec2 middle(const engine::Node& n) {
        const engine::Rect b = n.boundingBox();
        return {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
    }
    void tapOn(const engine::Node& n) {
        const engine::Vec2 at = middle(n);
        game.tap(at.x, at.y);
    }

    void waitForWardrobe() { game.runUntil(kWardrobeIn); }
    void tapCategory(int c) { tapOn(*screen().categoryButton(c)); }
    void tapItem(int c, int k) { tapOn(*screen().itemIcon(c, k)); }
    // Opens the category, picks the item and waits until it is on.
    void putOn(int c, int k) {
        tapCategory(c);
        tapItem(c, k);
        game.runSeconds(kPutOn);
    }
};

}  // namespace dressup_test
