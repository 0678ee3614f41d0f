#include "engine/PictureDecode.h"

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// ---- the decoder's memory, bounded per picture -----------------------------------------

// What one decode may hold at once. The decoder's own buffers are counted, so a
// packed stream that unpacks to far more than the header promised fails inside
// the decoder instead of growing until the machine runs out of memory.
struct DecodeBudget {
    size_t limit = 0;
    size_t used = 0;
};

thread_local DecodeBudget* tBudget = nullptr;

// Sets the budget for the decodes run while it lives (on this thread).
class BudgetScope {
public:
    explicit BudgetScope(size_t limit) : previous_(tBudget) {
        budget_.limit = limit;
        tBudget = &budget_;
    }
    ~BudgetScope() { tBudget = previous_; }
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;
    bool exhausted(size_t asked) const { return asked > budget_.limit - budget_.used; }

private:
    DecodeBudget budget_;
    DecodeBudget* previous_;
};

// Each block carries its size in front, so that a free can give it back to the budget.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

size_t blockSize(void* p) {
    size_t size = 0;
    std::memcpy(&size, static_cast<unsigned char*>(p) - kBlockHeader, sizeof size);
    return size;
}

void* budgetedRealloc(void* old, size_t size) {
    const size_t oldSize = old != nullptr ? blockSize(old) : 0;
    DecodeBudget* budget = tBudget;
    if (size > SIZE_MAX - kBlockHeader) return nullptr;
    if (budget != nullptr && size > oldSize && size - oldSize > budget->limit - budget->used) return nullptr;
    void* base = old != nullptr ? static_cast<unsigned char*>(old) - kBlockHeader : nullptr;
    void* grown = std::realloc(base, size + kBlockHeader);
    if (grown == nullptr) return nullptr;
    if (budget != nullptr) budget->used = budget->used - oldSize + size;
    std::memcpy(grown, &size, sizeof size);
    return static_cast<unsigned char*>(grown) + kBlockHeader;
}

void budgetedFree(void* p) {
    if (p == nullptr) return;
    const size_t size = blockSize(p);
    if (tBudget != nullptr) tBudget->used -= std::min(size, tBudget->used);
    std::free(static_cast<unsigned char*>(p) - kBlockHeader);
}

}  // namespace

}  // namespace engine

// The decoder itself, compiled here and private to this file: only the two
// formats the game uses, no file access of its own, every allocation counted.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MALLOC(size) ::engine::budgetedRealloc(nullptr, size)
#define STBI_REALLOC(p, size) ::engine::budgetedRealloc(p, size)
#define STBI_FREE(p) ::engine::budgetedFree(p)
// The decoder casts the results of these macros its own way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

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

const unsigned char* bytesOf(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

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
    int channels = 0;
    BudgetScope budget(kDecodeSlack);
    if (stbi_info_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &info.width, &info.height, &channels) !=
            1 ||
        info.width <= 0 || info.height <= 0) {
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
    BudgetScope budget(budgetFor(bytes.size(), info.width, info.height));
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        // The decoder's buffers ran past the budget: its packed data unpacks to more than its size needs.
        const std::string why = stbi_failure_reason();
        out.error = why == "outofmem" ? "its pixels cannot be decoded (they unpack to more than its size needs)"
                                      : "its pixels cannot be decoded (" + why + ")";
        return out;
    }
    if (w != info.width || h != info.height) {
        stbi_image_free(pixels);
        out.error = "its pixels do not match its header";
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return out;
}

}  // namespace engine
