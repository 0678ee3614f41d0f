/*
 * Ties a node's content size to the picture it names: setTexture keeps the name and asks the
 * engine's texture cache for the size alone, without loading texels.
 */
#include "engine/Sprite.h"

#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite(const std::string& image) {
    image_.reserve(kPictureNameRoom);
    setAnchorPoint({0.5f, 0.5f});
    setTexture(image);
}

void Sprite::setTexture(std::string_view image) {
    image_.assign(image);  // keeps its room: changing pictures back and forth copies no name
    // An empty name means no picture: the cache is not asked, and addPictureNames reports nothing.
    if (image.empty()) {
        setContentSize({});
        return;
    }
    const Picture& pic = engine().textures().get(image);
    setContentSize({static_cast<float>(pic.width), static_cast<float>(pic.height)});
}

void Sprite::addPictureNames(std::unordered_set<std::string>& out) const {
    if (!image_.empty()) out.insert(image_);
}

void Sprite::describe(JsonWriter& w) const {
    w.field("image", image_);
    if (flippedX_) w.field("flipX", true);
    if (flippedY_) w.field("flipY", true);
}

}  // namespace engine
