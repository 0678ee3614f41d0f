#pragma once
// Passes the grown-ups' check of the running screen the way a parent does:
// press the marked spot and keep the finger there for the full three seconds.
//
//   game.tap(rate.x, rate.y);              // the gate opens
//   testing_support::holdParentalGate(game);  // now "rateUs" goes out

#include <gtest/gtest.h>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "kit/ParentalGate.h"
#include "support/GameHarness.h"

namespace testing_support {

// The middle of the spot to hold, in design coordinates.
inline engine::Vec2 parentalGateSpot(GameHarness& game) {
    engine::Node* spot = findByImage(*game.scene(), "c_gate_hold.png");
    if (spot == nullptr) {
        ADD_FAILURE() << "no grown-ups' check on this screen";
        return {};
    }
    const engine::Rect box = spot->worldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// Holds for `seconds` (the full hold by default) and lifts the finger.
inline void holdParentalGate(GameHarness& game, double seconds = ParentalGate::kHoldSeconds) {
    const engine::Vec2 at = parentalGateSpot(game);
    game.touchDown(at.x, at.y);
    game.runSeconds(seconds);
    game.touchUp(at.x, at.y);
}

}  // namespace testing_support
