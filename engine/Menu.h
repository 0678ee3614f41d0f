#pragma once
// Holds menu items and turns touches into item presses. A menu claims a touch
// only when it begins on one of its items that can be pressed; that item fires
// when the touch ends on it. Menus swallow the touches they claim.

#include <memory>
#include <vector>

#include "engine/MenuItemImage.h"
#include "engine/Node.h"

namespace engine {

class Menu final : public Node {
public:
    Menu();
    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }
    template <class... Items>
    static std::unique_ptr<Menu> create(std::unique_ptr<Items>... items) {
        auto menu = std::make_unique<Menu>();
        (menu->addItem(std::move(items)), ...);
        return menu;
    }
    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item, int z = 0);

    const char* typeName() const override { return "Menu"; }

private:
    MenuItemImage* itemAt(Vec2 world);
    bool holds(const MenuItemImage* item) const;  // items may be removed mid-touch
    bool onBegan(const Touch& t);
    void onMoved(const Touch& t);
    void onEnded(const Touch& t);

    MenuItemImage* selected_ = nullptr;
    MenuItemImage* pressed_ = nullptr;  // the item the current touch began on
};

}  // namespace engine
