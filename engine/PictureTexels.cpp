/*
 * Copies the visible part of an RGBA picture in two passes: the first finds the smallest box
 * holding each pixel with non-zero alpha, the second packs that box into 32-bit ARGB values and
 * notes whether all are opaque.
 */
#include "engine/PictureTexels.h"

namespace engine {

namespace {

struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The smallest box holding every pixel that is not fully transparent.
Box visibleBox(const uint8_t* rgba, int width, int height) {
    // Starts inside out, so the first visible pixel sets all four edges; with none, x1 and y1 stay
    // 0 and the box is empty.
    Box b{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        if (first < b.x0) b.x0 = first;
        if (last + 1 > b.x1) b.x1 = last + 1;
        if (y < b.y0) b.y0 = y;
        b.y1 = y + 1;
    }
    return b;
}

}  // namespace

PictureTexels texelsFromRgba(const uint8_t* rgba, int width, int height, int offsetX, int offsetY) {
    PictureTexels t;
    if (rgba == nullptr || width <= 0 || height <= 0) return t;
    const Box b = visibleBox(rgba, width, height);
    if (b.empty()) return t;
    // A part stored at offsetX 10 whose first visible column is 3 gets cropX 13.
    t.cropX = offsetX + b.x0;
    t.cropY = offsetY + b.y0;
    t.cropWidth = b.x1 - b.x0;
    t.cropHeight = b.y1 - b.y0;
    t.argb.resize(static_cast<size_t>(t.cropWidth) * static_cast<size_t>(t.cropHeight));
    // ANDing keeps 0xff only while each alpha is 0xff; a single 0x80 clears bits for good.
    uint32_t alphaAll = 0xff;
    uint32_t* out = t.argb.data();
    for (int y = b.y0; y < b.y1; ++y) {
        const uint8_t* p = rgba + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(b.x0)) * 4;
        for (int x = b.x0; x < b.x1; ++x, p += 4) {
            alphaAll &= p[3];
            *out++ = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
        }
    }
    t.opaque = alphaAll == 0xff;
    return t;
}

}  // namespace engine
