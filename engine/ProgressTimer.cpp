/*
 * Keeps a fill percentage and turns it, with the midpoint and change rate, into the rectangle of
 * the picture to show. The picture is looked up at construction, so the content size that
 * filledRect scales is the picture's own.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/TextureCache.h"

namespace engine {

ProgressTimer::ProgressTimer(const std::string& image) : image_(image) {
    setAnchorPoint({0.5f, 0.5f});
    const Picture& pic = engine().textures().get(image);
    setContentSize({static_cast<float>(pic.width), static_cast<float>(pic.height)});
}

void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

Rect ProgressTimer::filledRect() const {
    const Size s = contentSize();
    const float alpha = percentage_ / 100.0f;
    // Along an axis with rate 1 the bar grows from the midpoint; with rate 0 it is full.
    auto span = [alpha](float length, float mid, float rate) {
        // With length 200, mid 0.5, rate 1 and 25 percent, shown is 50 and start 75. With mid 0
        // the start would be -25, and the clamp holds it at 0.
        const float shown = length * (1.0f - rate * (1.0f - alpha));
        const float start = std::clamp(mid * length - shown * 0.5f, 0.0f, length - shown);
        return std::pair{start, shown};
    };
    const auto [x, w] = span(s.width, std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(rate_.x, 0.0f, 1.0f));
    const auto [y, h] = span(s.height, std::clamp(midpoint_.y, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f));
    return {x, y, w, h};
}

void ProgressTimer::describe(JsonWriter& w) const {
    w.field("image", image_);
    w.key("percentage").number(percentage_, 2);
}

}  // namespace engine
