/*
 * Scales each axis by the ratio of the two sizes and flips y; a zero or negative divisor size
 * gives the default point in the two window conversions.
 */
#include "engine/sdl/InputMapping.h"

namespace engine::sdl {

Vec2 windowToDesign(Vec2 window, Size windowSize, Size designSize) {
    if (windowSize.width <= 0 || windowSize.height <= 0) return {};
    return {window.x * designSize.width / windowSize.width,
            designSize.height - window.y * designSize.height / windowSize.height};
}

Vec2 designToWindow(Vec2 design, Size windowSize, Size designSize) {
    if (designSize.width <= 0 || designSize.height <= 0) return {};
    return {design.x * windowSize.width / designSize.width,
            (designSize.height - design.y) * windowSize.height / designSize.height};
}

Vec2 normalizedToDesign(Vec2 normalized, Size designSize) {
    return {normalized.x * designSize.width, (1.0f - normalized.y) * designSize.height};
}

// The negative d and the ty offset do the flip: with a design 640 high and an output 1280 high, d
// is -2 and ty 1280, so y 640 lands on row 0.
Affine designToPixels(Size outputSize, Size designSize) {
    Affine m;
    m.a = outputSize.width / designSize.width;
    m.d = -outputSize.height / designSize.height;
    m.ty = outputSize.height;
    return m;
}

}  // namespace engine::sdl
