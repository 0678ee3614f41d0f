/*
 * Composes, inverts and applies 2D transforms, returning new values and leaving the operands
 * unchanged.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

// Scale 2 times a translation by (3, 0) gives tx = 6, so (1, 0) maps to (8, 0).
Affine Affine::operator*(const Affine& n) const {
    return {a * n.a + c * n.b,           b * n.a + d * n.b,           a * n.c + c * n.d,
            b * n.c + d * n.d,           a * n.tx + c * n.ty + tx,    b * n.tx + d * n.ty + ty};
}

// A transform with no inverse, such as a zero scale, yields the identity.
Affine Affine::inverted() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    const float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

// All four corners are needed, since rotation or mirroring can make any of them the extreme.
Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
