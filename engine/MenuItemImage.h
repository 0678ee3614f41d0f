#pragma once
// A button made of a normal and a pressed picture. It fires its callback, with
// itself as sender, when the touch that pressed it is released on it.

#include <functional>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class MenuItemImage final : public Sprite {
public:
    using Callback = std::function<void(Node* sender)>;

    MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback);
    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& pressed,
                                                 Callback callback) {
        return std::make_unique<MenuItemImage>(normal, pressed, std::move(callback));
    }

    void setEnabled(bool e);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    const std::string& normalImage() const { return normal_; }
    const std::string& pressedImage() const { return pressed_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }

    // Whether a touch at this point (in the parent's coordinates) may press it:
    // it must be shown, enabled, not shrunk to nothing and under the point.
    bool acceptsTouchAt(Vec2 parentPoint) const;

    void select();
    void unselect();
    void activate();

    const char* typeName() const override { return "MenuItemImage"; }
    void addPictureNames(std::unordered_set<std::string>& out) const override;
    void describe(JsonWriter& w) const override;

private:
    std::string normal_;
    std::string pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
