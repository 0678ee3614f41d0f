#pragma once
// The pixels of a picture as a texture is made from them: only the part that
// is not wholly transparent (so the software renderer blends only what shows),
// as 32-bit 0xAARRGGBB values (what SDL and GL take without converting), with
// a note whether every one of them is opaque (then no blending is needed and
// no alpha channel either). The part keeps its place in the whole picture, so
// every box and position still uses the picture's full size.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PictureTexels {
    // The kept part, in pixels of the whole picture from its top-left corner.
    int cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;
    bool opaque = false;
    std::vector<uint32_t> argb;  // cropWidth × cropHeight, row by row from the top

    bool empty() const { return argb.empty(); }
    size_t bytes() const { return argb.size() * sizeof(uint32_t); }
};

// From RGBA bytes of a stored picture of width × height that sits at
// (offsetX, offsetY) in its whole picture (files trimmed when the game was
// built keep that offset). Empty when every pixel is transparent.
PictureTexels texelsFromRgba(const uint8_t* rgba, int width, int height, int offsetX = 0, int offsetY = 0);

}  // namespace engine
