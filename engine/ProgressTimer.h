#pragma once
// A bar that shows part of a picture: the percentage (0 to 100) of the picture
// is drawn, growing from the midpoint along the axes named by the change rate.
// Midpoint (0, 0) with rate (1, 0) fills from the left edge; rate (0, 1) from the bottom.

#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class ProgressTimer final : public Node {
public:
    explicit ProgressTimer(const std::string& image);
    static std::unique_ptr<ProgressTimer> create(const std::string& image) {
        return std::make_unique<ProgressTimer>(image);
    }

    void setPercentage(float p);  // clamped to 0..100
    float percentage() const { return percentage_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 barChangeRate() const { return rate_; }
    const std::string& image() const { return image_; }

    // The shown part of the picture, in its own coordinates (origin bottom-left).
    Rect filledRect() const;

    const char* typeName() const override { return "ProgressTimer"; }
    void addPictureNames(std::unordered_set<std::string>& out) const override { out.insert(image_); }
    void describe(JsonWriter& w) const override;

private:
    std::string image_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace engine
