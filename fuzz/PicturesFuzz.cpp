// Any bytes as a picture file: refused with a reason, or pixels that match
// the header and stay within the largest picture size.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::PictureInfo info = engine::readPictureInfo(bytes);
    const engine::PicturePixels pixels = engine::decodePicture(bytes);
    if (info.ok() != (pixels.ok() || pixels.error.find("its pixel data") != std::string::npos)) std::abort();
    if (!pixels.ok()) return 0;
    if (pixels.width != info.width || pixels.height != info.height) std::abort();
    if (pixels.width > engine::kMostPictureSide || pixels.height > engine::kMostPictureSide) std::abort();
    if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) std::abort();
    return 0;
}
