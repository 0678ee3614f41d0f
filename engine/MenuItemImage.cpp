/*
 * Swaps a sprite between a normal and a pressed picture and runs a callback on request. The
 * selected flag and the shown picture change together, in select and unselect. Touches are not
 * tracked here: the caller decides when to select, unselect and activate.
 */
#include "engine/MenuItemImage.h"

#include "engine/JsonWriter.h"

namespace engine {

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback)
    : Sprite(normal), normal_(normal), pressed_(pressed), callback_(std::move(callback)) {}

void MenuItemImage::setEnabled(bool e) {
    enabled_ = e;
    // Disabling in the middle of a press also puts the normal picture back.
    if (!e) unselect();
}

bool MenuItemImage::acceptsTouchAt(Vec2 parentPoint) const {
    if (!enabled_ || !isShown() || scaleX() == 0 || scaleY() == 0) return false;
    return boundingBox().containsPoint(parentPoint);
}

void MenuItemImage::select() {
    selected_ = true;
    setDisplayedImage(pressed_.empty() ? normal_ : pressed_);
}

void MenuItemImage::unselect() {
    selected_ = false;
    setDisplayedImage(normal_);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // Copy first: the callback may replace the item's callback or remove the item.
    auto callback = callback_;
    callback(this);
}

void MenuItemImage::describe(JsonWriter& w) const {
    Sprite::describe(w);
    w.field("enabled", enabled_);
    if (selected_) w.field("selected", true);
}

void MenuItemImage::addPictureNames(std::unordered_set<std::string>& out) const {
    Sprite::addPictureNames(out);
    // Both names go in whichever picture is showing, since select can swap them at any time.
    out.insert(normal_);
    if (!pressed_.empty()) out.insert(pressed_);
}

}  // namespace engine
