#include "engine/StbPictureCodec.h"

#include <algorithm>
#include <climits>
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
    unsigned char* block = static_cast<unsigned char*>(grown) + kBlockHeader;
    // New bytes are zero: the decoder reads some state it never set on damaged
    // files, and a decode must not depend on what the memory held before.
    if (size > oldSize) std::memset(block + oldSize, 0, size - oldSize);
    return block;
}

void budgetedFree(void* p) {
    if (p == nullptr) return;
    const size_t size = blockSize(p);
    if (tBudget != nullptr) tBudget->used -= std::min(size, tBudget->used);
    std::free(static_cast<unsigned char*>(p) - kBlockHeader);
}

}  // namespace

}  // namespace engine

// The decoder itself, private to this file: only the two formats the game
// uses, no file access of its own, every allocation counted.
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

namespace engine::stb {

namespace {

const unsigned char* bytesOf(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

}  // namespace

bool readSize(std::string_view bytes, size_t budget, int& width, int& height) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    BudgetScope scope(budget);
    int channels = 0;
    return stbi_info_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, &channels) == 1;
}

bool decodeRgba(std::string_view bytes, size_t budget, int& width, int& height, std::vector<uint8_t>& rgba,
                std::string& reason) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        reason = "too large";
        return false;
    }
    BudgetScope scope(budget);
    int channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        reason = stbi_failure_reason();
        return false;
    }
    rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine::stb
