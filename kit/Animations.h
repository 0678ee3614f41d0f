#pragma once
// Animation helpers for any screen: the picture swap nearly every screen uses,
// small motion loops and one-shot effects, and a few geometry and gesture
// calculations. Stateless: the loops live on the nodes they run on and end when
// the node's actions are stopped or the node leaves the scene. Angles are in
// degrees clockwise, times in seconds, points in design units.

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {
class Label;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

class Animations {
public:
    Animations() = delete;

    // Directions returned by swipeGestureDetector.
    static constexpr int kNoSwipe = 0;
    static constexpr int kSwipeUp = 1;
    static constexpr int kSwipeRight = 2;
    static constexpr int kSwipeLeft = 3;
    static constexpr int kSwipeDown = 4;

    // Shows the picture (through the texture cache) and takes its size.
    static void changetexture(engine::Sprite* sprite, std::string_view image);

    // From scale 0.1: one turn and a grow to 4 in 2 s, together with an endless
    // pulse between 0.9 and 1 (both scale actions apply, the pulse last).
    static void rotatescalebutton(engine::MenuItemImage* button);
    static void rotatescalebutton(engine::Node* node);

    // Forever: scale to 0.7 in 1 s, then to 0.8 in 1 s.
    static void scaleUpDown2(engine::Node* node);

    // Once: move by (dx, dy) in t, then back by (-dx, -dy) in t.
    static void shake(engine::Node* node, float dx, float dy, float t);

    // Forever: move by (x, y), then to the absolute points (-x, y), (-x, -y),
    // (x, -y) and (x, y), 0.1 s each.
    static void ContinousShake(engine::Node* node, float x, float y);

    // Forever: rotate to a, 0, -a, 0, t seconds each.
    static void RotatUpDown(engine::Node* node, float t, float a);

    // Forever: rotate to 30 in 1 s, to -30 in 0.3 s, to 0 in 0.3 s.
    static void hammaring(engine::Node* node);

    // Stops every action running on the node.
    static void StopAnimation(engine::Node* node);

    // Drag-to-place aid: moves the node to p and reports p relative to the screen centre.
    static void positionSetter(engine::Node* node, engine::Label* labelX, engine::Label* labelY, engine::Vec2 p);

    // Places the node at base + (p - screen centre) * factor.
    static void relativeMovement(engine::Node* node, engine::Vec2 base, engine::Vec2 p, float factor);

    // Angle in degrees (clockwise) of the direction from p to the node.
    static float relativeAngle(engine::Node* node, engine::Vec2 p);

    // Travel time from the node to p at 300 / k design units a second.
    static float relativeTime(float k, engine::Node* node, engine::Vec2 p);

    // Direction of a swipe from start to end (kNoSwipe .. kSwipeDown); the travel
    // must exceed threshold percent of the design width (horizontal) or height (vertical).
    static int swipeGestureDetector(engine::Vec2 start, engine::Vec2 end, float thresholdPercent);

    // Endless twinkle: every 0.6 s the node jumps to a random spot and pops.
    static void randomSparkle(engine::Node* node);

    // Once: fade in over 1 s, stay t seconds, fade out over 1 s.
    static void toolTipShowHide(engine::Node* node, float t);

    // The sprite's unscaled box around its position (centred anchor assumed),
    // grown by dw, dh and shifted by dx, dy.
    static engine::Rect rectSize(engine::Sprite* sprite, int dx, int dy, int dw, int dh);

    // Once: scale to 1.1 in 0.2 s, to 0.9 in 0.3 s, to 1 in 0.1 s.
    static void buttonClick(engine::Sprite* sprite);

    // Raises "HighestLevel" to "SelectedLevel" when it is lower.
    static void unlockScene();
};
