#include "engine/PictureDecode.h"

#include <climits>
#include <cstddef>
#include <cstring>

#include "engine/StbPictureCodec.h"

namespace engine {

namespace {

// Enough for the decoder's working buffers of any PNG or JPEG of that size
// (16-bit PNG rows, progressive JPEG coefficients, the format conversion).
constexpr size_t kDecodeBytesPerPixel = 32;
constexpr size_t kDecodeSlack = 1u << 20;

size_t budgetFor(size_t fileBytes, int width, int height) {
    return 2 * fileBytes + kDecodeBytesPerPixel * static_cast<size_t>(width) * static_cast<size_t>(height) +
           kDecodeSlack;
}

// The decoder fills a 256-entry table from the code counts of each Huffman
// table without checking their sum, so a damaged JPEG could write past it.
// Every byte pair that could be read as a "define Huffman table" marker is
// checked the way the decoder would read it (past the end it reads zeros).
bool jpegHuffmanTablesFit(std::string_view bytes) {
    auto at = [&](size_t i) -> unsigned { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    for (size_t marker = bytes.find("\xff\xc4"); marker != std::string_view::npos;
         marker = bytes.find("\xff\xc4", marker + 1)) {
        size_t pos = marker + 2;
        long left = static_cast<long>(at(pos) << 8 | at(pos + 1)) - 2;
        pos += 2;
        while (left > 0 && pos < bytes.size()) {
            unsigned codes = 0;
            for (size_t i = 1; i <= 16; ++i) codes += at(pos + i);
            if (codes > 256) return false;
            pos += 17 + codes;
            left -= 17 + static_cast<long>(codes);
        }
    }
    return true;
}

// The decoder copies a PNG's first pixel data chunk into a buffer it has not
// made yet when that chunk is empty (a copy to a null pointer). Encoders do
// not write such files; they are refused.
bool pngStartsWithEmptyPixelChunk(std::string_view bytes) {
    auto be32 = [&](size_t i) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(bytes[i + k]);
        return v;
    };
    for (size_t pos = 8; pos + 8 <= bytes.size();) {
        const uint32_t length = be32(pos);
        if (bytes.substr(pos + 4, 4) == "IDAT") return length == 0;
        if (length > bytes.size()) return false;
        pos += 12 + static_cast<size_t>(length);
    }
    return false;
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
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        info.error = "it is too large a file";
        return info;
    }
    if (info.format == PictureFormat::Jpeg && !jpegHuffmanTablesFit(bytes)) {
        info.error = "its Huffman tables are damaged";
        return info;
    }
    if (info.format == PictureFormat::Png && pngStartsWithEmptyPixelChunk(bytes)) {
        info.error = "its first pixel data chunk is empty";
        return info;
    }
    if (!stb::readSize(bytes, kDecodeSlack, info.width, info.height) || info.width <= 0 || info.height <= 0) {
        info.error = "its header cannot be read";
        return info;
    }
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
