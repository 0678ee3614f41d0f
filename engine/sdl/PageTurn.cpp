#include "engine/sdl/PageTurn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sdl/CopyClip.h"

namespace engine::sdl {

namespace {

// The lift may change by this much (pixels) across one strip of the page.
constexpr float kMaxStepPixels = 0.5f;
// Width of one filled strip of the fold and its shadow, in pixels.
constexpr float kFoldStripPixels = 3.0f;

uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

}  // namespace

PageTurn::Pose PageTurn::pose(double progress, bool backwards) {
    const float p = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    // Forward, the old screen turns away off the new one; backwards, the new one turns in over the old.
    return {backwards ? p : 1.0f - p, 0.06f * std::sin(std::numbers::pi_v<float> * p)};
}

SDL_Texture* PageTurn::pageTarget(int width, int height) {
    if (target_ && targetWidth_ == width && targetHeight_ == height) return target_.get();
    target_.reset();
    SDL_Renderer* renderer = calls_.renderer();
    if (SDL_RenderTargetSupported(renderer) != SDL_TRUE) return nullptr;
    // No alpha: the page is a whole opaque screen, and copies of it need no blending.
    target_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height));
    targetWidth_ = width;
    targetHeight_ = height;
    return target_.get();
}

void PageTurn::drawPage(const Pose& pose, Size design, int width, int height) {
    if (!target_ || pose.standing <= 0) return;
    const float w = static_cast<float>(width);
    // Pixels of lift per pixel of the page's own width.
    const float liftPerPixel = pose.lift * (design.width / w) * (static_cast<float>(height) / design.height);
    const int shownWidth = static_cast<int>(std::lround(pose.standing * w));
    const float perShownPixel = liftPerPixel / pose.standing;
    const int step = perShownPixel * static_cast<float>(shownWidth) <= kMaxStepPixels
                         ? std::max(shownWidth, 1)
                         : std::max(1, static_cast<int>(kMaxStepPixels / perShownPixel));
    auto sourceColumn = [&](int shown) {
        return shown >= shownWidth ? width : std::min(width, static_cast<int>(std::lround(shown / pose.standing)));
    };
    // A copy at the texture's own size and a scaled one set SDL's software renderer up
    // differently, and it sets the page up afresh (allocating) at each change. The strips of a
    // narrowing page are all scaled, but for the last sliver, which may come out at its own
    // width by rounding: then it joins the strip before it.
    auto atOwnWidth = [&](int a, int b) { return sourceColumn(b) - sourceColumn(a) == b - a; };
    for (int x = 0, xEnd = 0; x < shownWidth; x = xEnd) {
        xEnd = std::min(x + step, shownWidth);
        if (xEnd < shownWidth && xEnd + step >= shownWidth && atOwnWidth(xEnd, shownWidth) &&
            !atOwnWidth(x, xEnd))
            xEnd = shownWidth;
        const int s0 = sourceColumn(x), s1 = sourceColumn(xEnd);
        if (s1 <= s0) continue;
        const float rise = liftPerPixel * 0.5f * static_cast<float>(s0 + s1);
        const float top = -std::round(rise);
        const auto copy = clipCopy({s0, 0, s1 - s0, height}, static_cast<float>(x), top, static_cast<float>(xEnd),
                                   top + static_cast<float>(height), width, height);
        if (copy) calls_.copy(target_.get(), copy->src, copy->dst, {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
    }
}

template <class Lift>
void PageTurn::band(float x0, float x1, SDL_Color from, SDL_Color to, Lift lift, Size design, int width, int height) {
    if (x1 <= x0) return;
    const float sx = static_cast<float>(width) / design.width, sy = static_cast<float>(height) / design.height;
    const int strips = std::max(1, static_cast<int>(std::ceil((x1 - x0) * sx / kFoldStripPixels)));
    const float dx = (x1 - x0) / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
        const float a = x0 + dx * static_cast<float>(i), b = a + dx;
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(strips);
        const float rise = lift(0.5f * (a + b));
        const int left = static_cast<int>(std::lround(a * sx)), right = static_cast<int>(std::lround(b * sx));
        const int top = static_cast<int>(std::lround(-rise * sy));
        const int bottom = static_cast<int>(std::lround((design.height - rise) * sy));
        const SDL_Rect r{std::max(left, 0), std::max(top, 0), std::min(right, width) - std::max(left, 0),
                         std::min(bottom, height) - std::max(top, 0)};
        if (r.w <= 0 || r.h <= 0) continue;
        const SDL_Color c{mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
        if (c.a > 0) calls_.fill(r, c, SDL_BLENDMODE_BLEND);
    }
}

void PageTurn::drawFold(const Pose& pose, Size design, int width, int height) {
    const float turned = 1.0f - pose.standing;
    const float edgeX = pose.standing * design.width;
    if (turned <= 0 || turned >= 1 || edgeX <= 0) return;
    const float edgeLift = pose.lift * design.width;  // the page's lift at its free edge
    auto liftAt = [&](float x) { return edgeLift * x / edgeX; };
    auto level = [edgeLift](float) { return edgeLift; };
    // The shadow the lifted page throws on the flat one.
    const float shadow = 14.0f + 50.0f * (1.0f - turned);
    band(edgeX, edgeX + shadow, {0, 0, 0, 120}, {0, 0, 0, 0}, level, design, width, height);
    // The back of the page curling over near its edge: paper, fading into the page.
    const float back = std::min(edgeX, 24.0f + 0.12f * design.width * turned);
    band(edgeX - back, edgeX, {250, 246, 236, 0}, {250, 246, 236, 235}, liftAt, design, width, height);
    // A thin crease along the edge.
    band(edgeX - 2, edgeX, {90, 70, 50, 160}, {90, 70, 50, 160}, liftAt, design, width, height);
}

}  // namespace engine::sdl
