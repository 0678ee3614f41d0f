// Any bytes as a picture file: refused with a reason, or pixels that match
// the header and stay within the largest picture size; a page it carries
// (every packed picture has one) holds the stored part and is no larger.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/PictureDecode.h"
#include "engine/PicturePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::PictureInfo info = engine::readPictureInfo(bytes);
    const engine::PicturePixels pixels = engine::decodePicture(bytes);
    if (info.ok() && info.format == engine::PictureFormat::Png) {
        if (const auto page = engine::readPicturePage(bytes, info.width, info.height)) {
            if (page->width > engine::kMostPictureSide || page->height > engine::kMostPictureSide) std::abort();
            if (page->offsetX < 0 || page->offsetY < 0 || page->offsetX + info.width > page->width ||
                page->offsetY + info.height > page->height)
                std::abort();
        }
    }
    if (info.ok() != (pixels.ok() || pixels.error.find("its pixel data") != std::string::npos)) std::abort();
    if (!pixels.ok()) return 0;
    if (pixels.width != info.width || pixels.height != info.height) std::abort();
    if (pixels.width > engine::kMostPictureSide || pixels.height > engine::kMostPictureSide) std::abort();
    if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) std::abort();
    return 0;
}
