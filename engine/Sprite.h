#pragma once
// A picture by file name. Its content size is the picture's size, set again
// whenever the picture changes; anchor at the centre.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // Room for any of the game's picture names (the longest has 25 letters) from the
    // start, so that changing a sprite's picture never allocates.
    static constexpr size_t kPictureNameRoom = 32;

    explicit Sprite(const std::string& image);
    static std::unique_ptr<Sprite> create(const std::string& image) { return std::make_unique<Sprite>(image); }

    // Shows another picture and takes its size.
    void setTexture(std::string_view image);
    const std::string& image() const { return image_; }

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    const char* typeName() const override { return "Sprite"; }
    void addPictureNames(std::unordered_set<std::string>& out) const override;
    void describe(JsonWriter& w) const override;

protected:
    // The picture drawn, keeping the content size (a menu item's pressed state).
    void setDisplayedImage(const std::string& image) { image_ = image; }

private:
    std::string image_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
