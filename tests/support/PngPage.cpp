/*
 * Splices a page size chunk and an offset chunk into a PNG held in a string, ahead of its first
 * IDAT chunk. Numbers go in big-endian, as PNG stores them.
 */
#include "support/PngPage.h"

#include <array>
#include <cstdint>

namespace testing_support {

namespace {

uint32_t crc32Of(const std::string& bytes) {
    // Built once on first use; each entry is the remainder for one byte value, so the loop below
    // takes a byte per step.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 8) & 0xff),
            static_cast<char>(v & 0xff)};
}

}  // namespace

std::string pngChunkOf(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the check sum covers type and data.
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data + bigEndian(crc32Of(type + data));
}

std::string withPage(const std::string& png, int pageWidth, int pageHeight, int offsetX, int offsetY) {
    const size_t idat = png.find("IDAT");
    if (idat == std::string::npos || idat < 4) return png;
    const std::string page = bigEndian(static_cast<uint32_t>(pageWidth)) + bigEndian(static_cast<uint32_t>(pageHeight));
    const std::string offset = bigEndian(static_cast<uint32_t>(offsetX)) + bigEndian(static_cast<uint32_t>(offsetY));
    std::string out = png;
    // The search finds the chunk's type, but the chunk begins with its length 4 bytes earlier:
    // IDAT found at 37 means inserting at 33.
    out.insert(idat - 4,
               pngChunkOf("vpAg", page + std::string(1, '\0')) + pngChunkOf("oFFs", offset + std::string(1, '\0')));
    return out;
}

}  // namespace testing_support
