#pragma once
// Where a touch would do something right now: every menu item that would take
// a press, and every area a screen's own touch handler tests at this moment.
// QA tools read it (the touch-area overlay, the random player, the check that
// no two live targets overlap); the game's own touch handling never does.
//
//   engine::TouchTargets targets;
//   engine::collectTouchTargets(*director().runningScene(), targets);

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

struct TouchTarget {
    std::string name;  // the node's name, its picture, or the screen's own label
    Rect area;         // design coordinates
    const Node* node = nullptr;
};
using TouchTargets = std::vector<TouchTarget>;

// Appends the live targets of a scene in drawing order (front-most last). Only
// running, unpaused nodes count, so a screen pushed beneath another lists nothing.
void collectTouchTargets(const Node& scene, TouchTargets& out);

// For a screen's list: the node's current box in design coordinates.
void addTouchTarget(TouchTargets& out, const Node& node, std::string name = {});
void addTouchTarget(TouchTargets& out, std::string name, Rect designArea, const Node* node = nullptr);

}  // namespace engine
