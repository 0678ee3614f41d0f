/*
 * Starts engine actions on the caller's nodes and does small calculations on points in design
 * units. The motion helpers return at once and the node plays the sequence afterwards. Most
 * endless motions wrap a sequence in repeatForever, while randomSparkle calls itself again from
 * the end of its own sequence. StopAnimation ends either kind, along with anything else running on
 * that node.
 */
#include "kit/Animations.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "kit/LayoutTable.h"
#include "kit/ProgressRules.h"

using namespace engine;

namespace {

constexpr float kDesignWidth = 1096;
constexpr float kDesignHeight = 640;

// "12", "-3.5": the shortest honest form of a coordinate.
std::string formatCoordinate(float v) {
    // "%g" keeps six significant digits and drops trailing zeros, so the text always fits the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

void Animations::changetexture(Sprite* sprite, std::string_view image) {
    // The content size follows the new picture, so a box taken from rectSize before the swap may
    // no longer match.
    const Picture& picture = Engine::current().textures().get(image);
    sprite->setContentSize({static_cast<float>(picture.width), static_cast<float>(picture.height)});
    sprite->setTexture(image);
}

// The cast picks the Node overload; without it this function would call itself without end.
void Animations::rotatescalebutton(MenuItemImage* button) { rotatescalebutton(static_cast<Node*>(button)); }

void Animations::rotatescalebutton(Node* node) {
    node->setScale(0.1f);
    node->runAction(rotateBy(2.0, 360));
    node->runAction(scaleTo(2.0, 4.0f));
    node->runAction(repeatForever(sequence(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f))));
}

void Animations::scaleUpDown2(Node* node) {
    node->runAction(repeatForever(sequence(scaleTo(1.0, 0.7f), scaleTo(1.0, 0.8f))));
}

void Animations::shake(Node* node, float dx, float dy, float t) {
    // Both moves are relative, so the node ends where it began; stopping it midway leaves it
    // displaced.
    node->runAction(sequence(moveBy(t, {dx, dy}), moveBy(t, {-dx, -dy})));
}

void Animations::ContinousShake(Node* node, float x, float y) {
    node->runAction(repeatForever(sequence(moveBy(0.1, {x, y}), moveTo(0.1, {-x, y}), moveTo(0.1, {-x, -y}),
                                           moveTo(0.1, {x, -y}), moveTo(0.1, {x, y}))));
}

void Animations::RotatUpDown(Node* node, float t, float a) {
    node->runAction(repeatForever(sequence(rotateTo(t, a), rotateTo(t, 0), rotateTo(t, -a), rotateTo(t, 0))));
}

void Animations::hammaring(Node* node) {
    node->runAction(repeatForever(sequence(rotateTo(1.0, 30), rotateTo(0.3, -30), rotateTo(0.3, 0))));
}

void Animations::StopAnimation(Node* node) { node->stopAllActions(); }

void Animations::positionSetter(Node* node, Label* labelX, Label* labelY, Vec2 p) {
    node->setPosition(p);
    const Vec2 fromCentre = p - layout::kScreenCentre;
    labelX->setString("Position x : " + formatCoordinate(fromCentre.x));
    labelY->setString("Position y : " + formatCoordinate(fromCentre.y));
}

void Animations::relativeMovement(Node* node, Vec2 base, Vec2 p, float factor) {
    // With factor 0.1, p 100 units right of the centre puts the node 10 units right of base.
    node->setPosition(base + (p - layout::kScreenCentre) * factor);
}

float Animations::relativeAngle(Node* node, Vec2 p) {
    const Vec2 d = node->position() - p;
    const float length = d.length();
    const float nx = d.x / length;
    const float ny = d.y / length;
    // The minus turns atan2's counter-clockwise angle into a clockwise one: a node straight above
    // p gives -90.
    return -std::atan2(ny, nx) * 180.0f / std::numbers::pi_v<float>;
}

float Animations::relativeTime(float k, Node* node, Vec2 p) { return k / 300.0f * node->position().distance(p); }

int Animations::swipeGestureDetector(Vec2 start, Vec2 end, float thresholdPercent) {
    // Start minus end, so a negative dx means travel to the right and a negative dy travel
    // upwards.
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    // The axis is chosen by raw units, before the percentages. At threshold 10, travel of 100
    // across and 90 up counts as horizontal, reaches only 9.1% and gives kNoSwipe.
    if (std::fabs(dx) > std::fabs(dy)) {
        if (std::fabs(dx) / kDesignWidth * 100 > thresholdPercent) return dx < 0 ? kSwipeRight : kSwipeLeft;
        return kNoSwipe;
    }
    if (std::fabs(dy) > std::fabs(dx)) {
        if (std::fabs(dy) / kDesignHeight * 100 > thresholdPercent) return dy < 0 ? kSwipeUp : kSwipeDown;
        return kNoSwipe;
    }
    return kNoSwipe;  // exactly diagonal, or no travel at all
}

void Animations::randomSparkle(Node* node) {
    const int r1 = std::rand();
    const int r2 = std::rand();
    // x falls in 50 to 1045 and y in 75 to 564.
    node->setPosition({static_cast<float>(50 + r1 % 996), static_cast<float>(75 + r2 % 490)});
    node->runAction(sequence(scaleTo(0.2, 1.1f), scaleTo(0.2, 0.0f), delay(0.2), call([node] { randomSparkle(node); })));
}

void Animations::toolTipShowHide(Node* node, float t) {
    node->runAction(sequence(fadeIn(1.0), delay(t), fadeOut(1.0)));
}

Rect Animations::rectSize(Sprite* sprite, int dx, int dy, int dw, int dh) {
    const Vec2 p = sprite->position();
    const Size s = sprite->contentSize();
    // Extra width and height extend right and up. To widen evenly, pair dw 10 with dx -5.
    return Rect(p.x - s.width / 2 + static_cast<float>(dx), p.y - s.height / 2 + static_cast<float>(dy),
                s.width + static_cast<float>(dw), s.height + static_cast<float>(dh));
}

void Animations::buttonClick(Sprite* sprite) {
    // The last scale is absolute, so the sprite ends at 1 whatever its scale was before.
    sprite->runAction(sequence(scaleTo(0.2, 1.1f), scaleTo(0.3, 0.9f), scaleTo(0.1, 1.0f)));
}

void Animations::unlockScene() { progress::unlockReachedLevel(); }
