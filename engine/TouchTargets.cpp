/*
 * Walks a scene from parent to child and lists what would take a press now: layers add their own
 * areas, shown menus the items that accept a touch. A layer that blocks touches first drops what
 * the walk gathered before it. Both addTouchTarget forms just append, so the calling order is the
 * list order.
 */
#include "engine/TouchTargets.h"

#include <cmath>

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

// The determinant is the factor by which the transform scales areas: a scale of 0.0005 on both
// axes gives 0.00000025, which is under the limit.
bool shrunkToNothing(const Node& node) {
    const Affine m = node.nodeToWorldTransform();
    return std::abs(m.a * m.d - m.b * m.c) < 1e-6f;
}

void visit(const Node& node, TouchTargets& out, size_t first) {
    // Returning here skips the children as well, so an inactive node hides its whole subtree.
    if (!node.isActive()) return;
    if (const auto* layer = dynamic_cast<const Layer*>(&node)) {
        // first is the length of out before the walk began, so entries the caller already had
        // survive the cut.
        if (layer->blocksTouchesBeneath()) out.resize(first);
        layer->listTouchTargets(out);
    }
    if (const auto* menu = dynamic_cast<const Menu*>(&node);
        menu != nullptr && menu->isShown() && !shrunkToNothing(*menu)) {
        for (const auto& child : menu->children()) {
            const auto* item = dynamic_cast<const MenuItemImage*>(child.get());
            // An item takes a press at a point of its box exactly when it accepts one at its centre.
            if (item == nullptr) continue;
            const Rect box = item->boundingBox();
            const Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
            if (item->acceptsTouchAt(centre)) addTouchTarget(out, *item);
        }
    }
    for (const auto& child : node.children()) visit(*child, out, first);
}

}  // namespace

void collectTouchTargets(const Node& scene, TouchTargets& out) { visit(scene, out, out.size()); }

void addTouchTarget(TouchTargets& out, const Node& node, std::string name) {
    if (name.empty()) name = node.name();
    // A button is known by its normal picture, whether or not it is pressed right now.
    if (name.empty())
        if (const auto* item = dynamic_cast<const MenuItemImage*>(&node)) name = item->normalImage();
    if (name.empty())
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) name = sprite->image();
    out.push_back(TouchTarget{std::move(name), node.worldBoundingBox(), &node});
}

void addTouchTarget(TouchTargets& out, std::string name, Rect designArea, const Node* node) {
    out.push_back(TouchTarget{std::move(name), designArea, node});
}

}  // namespace engine
