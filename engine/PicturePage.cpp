/*
 * Finds the page a PNG image was cut from, and where the image sits on it. It walks the chunks
 * that precede the pixel data, notes the page size and offset, then accepts them only if the whole
 * image lies inside the page. Without a usable page the result is empty, and loadPicture falls
 * back to the image's own size.
 */
#include "engine/PicturePage.h"

#include <cstdint>

#include "engine/PictureDecode.h"

namespace engine {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

uint32_t bigEndian(std::string_view b, size_t at) {
    return (uint32_t{static_cast<uint8_t>(b[at])} << 24) | (uint32_t{static_cast<uint8_t>(b[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>(b[at + 2])} << 8) | uint32_t{static_cast<uint8_t>(b[at + 3])};
}

}  // namespace

std::optional<PicturePage> readPicturePage(std::string_view png, int width, int height) {
    if (png.substr(0, kSignature.size()) != kSignature) return std::nullopt;
    bool hasPage = false, hasOffset = false;
    uint32_t pageW = 0, pageH = 0;
    int64_t offX = 0, offY = 0;
    // Chunks: length, type, data, check sum; the two we want come before the pixel data.
    for (size_t at = kSignature.size(); at + 12 <= png.size();) {
        const uint32_t length = bigEndian(png, at);
        const std::string_view type = png.substr(at + 4, 4);
        // The loop condition leaves at least 12 bytes here, so the subtraction cannot wrap, and a
        // length running past the end stops the walk.
        if (length > png.size() - at - 12 || type == "IDAT" || type == "IEND") break;
        const size_t data = at + 8;
        if (type == "vpAg" && length == 9 && png[data + 8] == 0) {  // unit 0: pixels
            pageW = bigEndian(png, data);
            pageH = bigEndian(png, data + 4);
            hasPage = true;
        } else if (type == "oFFs" && length == 9 && png[data + 8] == 0) {
            // The offset is signed: 0xFFFFFFFF reads as -1, which the check below rejects.
            offX = static_cast<int32_t>(bigEndian(png, data));
            offY = static_cast<int32_t>(bigEndian(png, data + 4));
            hasOffset = true;
        }
        // Skips the data and the 4-byte check sum: 9 data bytes in a chunk at 8 put the next at
        // 29.
        at = data + length + 4;
    }
    if (!hasPage) return std::nullopt;
    // Sums are 64-bit, so a huge offset cannot overflow; offset 150 plus width 60 fails on a
    // 200-wide page.
    const bool fits = pageW > 0 && pageH > 0 && pageW <= static_cast<uint32_t>(kMostPictureSide) &&
                      pageH <= static_cast<uint32_t>(kMostPictureSide) && offX >= 0 && offY >= 0 &&
                      offX + width <= static_cast<int64_t>(pageW) && offY + height <= static_cast<int64_t>(pageH);
    if (!fits) return std::nullopt;
    PicturePage page;
    page.width = static_cast<int>(pageW);
    page.height = static_cast<int>(pageH);
    if (hasOffset) {
        page.offsetX = static_cast<int>(offX);
        page.offsetY = static_cast<int>(offY);
    }
    return page;
}

}  // namespace engine
