#include "engine/Menu.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Touch.h"

namespace engine {

Menu::Menu() {
    setContentSize(Engine::current().director().designSize());
    TouchListener l;
    l.swallow = true;
    l.onBegan = [this](const Touch& t) { return onBegan(t); };
    l.onMoved = [this](const Touch& t) { onMoved(t); };
    l.onEnded = [this](const Touch& t) { onEnded(t); };
    addTouchListener(std::move(l));
}

MenuItemImage* Menu::addItem(std::unique_ptr<MenuItemImage> item, int z) { return add(std::move(item), z); }

MenuItemImage* Menu::itemAt(Vec2 world) {
    if (!isShown()) return nullptr;
    // A menu inside a node shrunk to nothing (a panel waiting at scale 0) covers no area.
    const Affine toWorld = nodeToWorldTransform();
    if (std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-6f) return nullptr;
    const Vec2 local = toWorld.inverted().apply(world);
    const auto& kids = children();
    // Front-most item first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item != nullptr && item->acceptsTouchAt(local)) return item;
    }
    return nullptr;
}

bool Menu::holds(const MenuItemImage* item) const {
    for (const auto& c : children())
        if (c.get() == item) return true;
    return false;
}

bool Menu::onBegan(const Touch& t) {
    MenuItemImage* item = itemAt(t.location);
    if (item == nullptr) return false;
    pressed_ = selected_ = item;
    item->select();
    return true;
}

void Menu::onMoved(const Touch& t) {
    MenuItemImage* item = itemAt(t.location);
    if (item == selected_) return;
    if (selected_ != nullptr && holds(selected_)) selected_->unselect();
    // Only the pressed item lights up again when the finger comes back to it.
    selected_ = (item == pressed_) ? item : nullptr;
    if (selected_ != nullptr) selected_->select();
}

void Menu::onEnded(const Touch& t) {
    MenuItemImage* item = itemAt(t.location);
    MenuItemImage* pressed = pressed_;
    if (selected_ != nullptr && holds(selected_)) selected_->unselect();
    selected_ = pressed_ = nullptr;
    // Nothing of the menu is touched after this: the callback may remove it.
    if (item != nullptr && item == pressed) item->activate();
}

}  // namespace engine
