/*
 * Vets a picture in stages and decodes it only when each stage passes: signature, file size,
 * segment structure, then the size in its header. decodePicture starts from readPictureInfo,
 * because the memory budget it gives the decoder is worked out from the checked width and height.
 * A refusal travels as text in the error field, worded to follow a mention of the picture, and an
 * empty error means success.
 */
#include "engine/PictureDecode.h"

#include <climits>
#include <cstddef>
#include <cstring>

#include "engine/PictureStructure.h"
#include "engine/StbPictureCodec.h"

namespace engine {

namespace {

// Enough for the decoder's working buffers of any PNG or JPEG of that size
// (16-bit PNG rows, progressive JPEG coefficients, the format conversion).
constexpr size_t kDecodeBytesPerPixel = 32;
constexpr size_t kDecodeSlack = 1u << 20;

// The caller passes sides already checked against kMostPictureSide, so the pixel term is at most
// 32 × 2048 × 2048 bytes, 128 MiB.
size_t budgetFor(size_t fileBytes, int width, int height) {
    return 2 * fileBytes + kDecodeBytesPerPixel * static_cast<size_t>(width) * static_cast<size_t>(height) +
           kDecodeSlack;
}

std::string sideText(int width, int height) { return std::to_string(width) + " × " + std::to_string(height); }

}  // namespace

PictureFormat pictureFormatOf(std::string_view bytes) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kJpeg[3] = {0xff, 0xd8, 0xff};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return PictureFormat::Png;
    if (bytes.size() >= sizeof kJpeg && std::memcmp(bytes.data(), kJpeg, sizeof kJpeg) == 0) return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

PictureInfo readPictureInfo(std::string_view bytes) {
    PictureInfo info;
    info.format = pictureFormatOf(bytes);
    if (info.format == PictureFormat::Unknown) {
        info.error = "it is neither a PNG nor a JPEG picture";
        return info;
    }
    // stb_image takes buffer lengths as int, so a longer file could not be described to it.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        info.error = "it is too large a file";
        return info;
    }
    info.error = info.format == PictureFormat::Jpeg ? jpegStructureProblem(bytes) : pngStructureProblem(bytes);
    if (!info.ok()) return info;
    // Reading the size gets only the 1 MiB slack as its budget.
    if (!stb::readSize(bytes, kDecodeSlack, info.width, info.height) || info.width <= 0 || info.height <= 0) {
        info.error = "its header cannot be read";
        return info;
    }
    // A side of 2048 passes and 2049 is refused; width and height stay filled in either way.
    if (info.width > kMostPictureSide || info.height > kMostPictureSide)
        info.error = "it is " + sideText(info.width, info.height) + ", larger than the " +
                     sideText(kMostPictureSide, kMostPictureSide) + " a picture may be";
    return info;
}

PicturePixels decodePicture(std::string_view bytes) {
    PicturePixels out;
    const PictureInfo info = readPictureInfo(bytes);
    if (!info.ok()) {
        out.error = info.error;
        return out;
    }
    std::string why;
    if (!stb::decodeRgba(bytes, budgetFor(bytes.size(), info.width, info.height), out.width, out.height, out.rgba,
                         why)) {
        // Past the budget: its packed data unpacks to more than a picture of its size needs.
        out.error = why == "outofmem" ? "its pixel data unpacks to more than a picture of its size needs"
                                      : "its pixel data is damaged (" + why + ")";
        // A failed result must not carry partly decoded pixels.
        out.rgba.clear();
        return out;
    }
    if (out.width != info.width || out.height != info.height) {
        out = PicturePixels{};
        out.error = "its pixel data does not match its header";
    }
    return out;
}

}  // namespace engine
