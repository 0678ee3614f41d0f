#include "engine/sdl/CopyClip.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

struct Span {
    int start, length;
};

// One axis: texels [s0, s0 + sn) shown on pixels [d0, d0 + dn), of which [v0, v1) are kept.
Span cutAxis(int s0, int sn, int d0, int dn, int v0, int v1) {
    if (dn == sn) return {s0 + (v0 - d0), v1 - v0};  // one texel a pixel: exact
    const double texelsPerPixel = static_cast<double>(sn) / static_cast<double>(dn);
    int a = s0 + static_cast<int>(std::floor(static_cast<double>(v0 - d0) * texelsPerPixel));
    int b = s0 + static_cast<int>(std::ceil(static_cast<double>(v1 - d0) * texelsPerPixel));
    a = std::clamp(a, s0, s0 + sn - 1);
    b = std::clamp(b, a + 1, s0 + sn);
    return {a, b - a};
}

}  // namespace

std::optional<ClippedCopy> clipCopy(const SDL_Rect& src, float x0, float y0, float x1, float y1, int width,
                                    int height) {
    if (src.w <= 0 || src.h <= 0) return std::nullopt;
    // NaN or far-away edges: nothing sensible to show.
    if (!(std::abs(x0) < 1e7f && std::abs(x1) < 1e7f && std::abs(y0) < 1e7f && std::abs(y1) < 1e7f))
        return std::nullopt;
    const int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
    const int top = static_cast<int>(std::lround(y0)), bottom = static_cast<int>(std::lround(y1));
    const int v0 = std::max(left, 0), v1 = std::min(right, width);
    const int w0 = std::max(top, 0), w1 = std::min(bottom, height);
    if (v1 <= v0 || w1 <= w0) return std::nullopt;
    const Span cols = cutAxis(src.x, src.w, left, right - left, v0, v1);
    const Span rows = cutAxis(src.y, src.h, top, bottom - top, w0, w1);
    return ClippedCopy{{cols.start, rows.start, cols.length, rows.length}, {v0, w0, v1 - v0, w1 - w0}};
}

}  // namespace engine::sdl
