#pragma once
// Small look-ups the menu screen tests share.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "support/GameHarness.h"

namespace menus_test {

// Pictures of the screen's visible sprites standing exactly at p, in drawing order.
inline std::vector<std::string> visibleImagesAt(engine::Node& screen, engine::Vec2 p) {
    std::vector<std::string> images;
    for (const auto& child : screen.children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite != nullptr && sprite->isVisible() && sprite->position() == p) images.push_back(sprite->image());
    }
    return images;
}

// The scene names of the trace's scene events, in order.
inline std::vector<std::string> sceneChanges(const testing_support::GameHarness& game, std::string_view op) {
    std::vector<std::string> names;
    const std::string opField = "\"op\":\"" + std::string(op) + "\"";
    for (const auto& e : game.events("scene", opField)) {
        const auto at = e.line.find("\"scene\":\"");
        const auto from = at + 9;
        names.push_back(e.line.substr(from, e.line.find('"', from) - from));
    }
    return names;
}

}  // namespace menus_test
