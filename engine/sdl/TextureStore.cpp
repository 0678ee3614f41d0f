/*
 * Turns decoded RGBA pictures into SDL textures on first request and answers later requests from
 * one map. Both picture() and pixels() fill that map through make(), so a key equal to a file name
 * would return whichever was stored first. Results without a texture are stored too and are not
 * tried again. Nothing erases an entry, so the references handed out stay valid while the store
 * lives, even when the map grows.
 */
#include "engine/sdl/TextureStore.h"

#include <SDL.h>

#include <vector>

#include "engine/TextureCache.h"

namespace engine::sdl {

namespace {

struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The smallest box holding every pixel that is not fully transparent.
Box visibleBox(const Picture& pic) {
    // Starts inside out, so a picture with no visible pixel keeps x1 = 0 and counts as empty. In a
    // 4 × 4 picture whose only visible pixel is (2, 1), the box becomes 2, 1, 3, 2: one pixel.
    Box b{pic.width, pic.height, 0, 0};
    const uint8_t* px = pic.rgba.data();
    for (int y = 0; y < pic.height; ++y) {
        const uint8_t* row = px + static_cast<size_t>(y) * static_cast<size_t>(pic.width) * 4;
        for (int x = 0; x < pic.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (x < b.x0) b.x0 = x;
            if (x + 1 > b.x1) b.x1 = x + 1;
            if (y < b.y0) b.y0 = y;
            if (y + 1 > b.y1) b.y1 = y + 1;
        }
    }
    return b;
}

// Looks only inside the box, so a solid rectangle with clear margins still counts as opaque.
bool allOpaque(const Picture& pic, const Box& b) {
    for (int y = b.y0; y < b.y1; ++y) {
        const uint8_t* row = pic.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(pic.width) * 4;
        for (int x = b.x0; x < b.x1; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace

// Neither the renderer nor the picture cache is owned; both must outlive their use here.
TextureStore::TextureStore(SDL_Renderer* renderer, TextureCache& pictures, bool smoothScaling)
    : renderer_(renderer), pictures_(pictures), smooth_(smoothScaling) {}

TextureStore::~TextureStore() = default;

// Made on first need and shared by all missing pictures. If creation fails the result is null, and
// the next call tries again.
SDL_Texture* TextureStore::checker() {
    if (checker_) return checker_.get();
    constexpr int n = TextureCache::kPlaceholderSize;
    std::vector<uint32_t> px(n * n);
    // With squares of 8, pixel (0, 0) sums to 0 and is magenta, (8, 0) sums to 1 and is black, (8,
    // 8) sums to 2 and is magenta again.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            px[static_cast<size_t>(y * n + x)] =
                ((x / kCheckerSquare + y / kCheckerSquare) % 2 == 0) ? 0xffff00ffu : 0xff000000u;  // ARGB
    checker_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n));
    if (checker_) {
        SDL_UpdateTexture(checker_.get(), nullptr, px.data(), n * 4);
        SDL_SetTextureBlendMode(checker_.get(), SDL_BLENDMODE_BLEND);
    }
    return checker_.get();
}

TextureStore::Entry TextureStore::make(const Picture& pic) {
    Entry e;
    e.view.width = pic.width;
    e.view.height = pic.height;
    // The size test also protects the loops below, which read width × height × 4 bytes unchecked.
    // The entry's owned handle stays empty here because the checker belongs to the store.
    if (pic.missing || !pic.decoded ||
        pic.rgba.size() != static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height) * 4) {
        e.view.texture = checker();
        e.view.cropWidth = e.view.cropHeight = TextureCache::kPlaceholderSize;
        e.view.opaque = true;
        return e;
    }
    const Box b = visibleBox(pic);
    if (b.empty()) return e;  // nothing to draw, ever
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    const bool opaque = allOpaque(pic, b);
    // ARGB8888 is what the software renderer blends fastest (and every renderer takes it);
    // an opaque picture has no alpha at all, so fading it takes the per-surface alpha blit.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    std::vector<uint32_t> converted(static_cast<size_t>(w) * static_cast<size_t>(h));
    // The box's top-left pixel: in a picture 10 wide with the box at (2, 3), that is byte (3 × 10
    // + 2) × 4 = 128.
    const uint8_t* first =
        pic.rgba.data() + (static_cast<size_t>(b.y0) * static_cast<size_t>(pic.width) + static_cast<size_t>(b.x0)) * 4;
    // The source pitch is the full picture row and the target pitch the cropped row, so converting
    // also cuts the margins off.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, first, pic.width * 4, format, converted.data(), w * 4);
    e.owned.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!e.owned) return e;
    ++uploads_;
    SDL_UpdateTexture(e.owned.get(), nullptr, converted.data(), w * 4);
    SDL_SetTextureBlendMode(e.owned.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.owned.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A plain pointer to what owned holds; it stays right when the entry moves into the map, since
    // moving the handle does not move the texture.
    e.view.texture = e.owned.get();
    e.view.cropX = b.x0;
    e.view.cropY = b.y0;
    e.view.cropWidth = w;
    e.view.cropHeight = h;
    e.view.opaque = opaque;
    return e;
}

const GpuPicture& TextureStore::picture(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second.view;
    return entries_.emplace(name, make(pictures_.decoded(name))).first->second.view;
}

const GpuPicture& TextureStore::pixels(const std::string& key, const Picture& picture) {
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.view;
    return entries_.emplace(key, make(picture)).first->second.view;
}

// Refilled on each call, so a checker that could not be made earlier gets another chance.
const GpuPicture& TextureStore::placeholder() {
    constexpr int n = TextureCache::kPlaceholderSize;
    placeholder_ = {checker(), n, n, 0, 0, n, n, true};
    return placeholder_;
}

size_t TextureStore::textureBytes() const {
    size_t n = 0;
    // Both formats take 4 bytes a pixel, so a 100 × 50 crop counts 20000. The shared checker is
    // left out.
    for (const auto& [name, e] : entries_)
        if (e.owned) n += static_cast<size_t>(e.view.cropWidth) * static_cast<size_t>(e.view.cropHeight) * 4;
    return n;
}

// The caller owns the result, which is null on failure; it is not counted in uploads().
UniqueTexture TextureStore::fromSurface(SDL_Surface* surface) const {
    UniqueTexture t(SDL_CreateTextureFromSurface(renderer_, surface));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return t;
}

}  // namespace engine::sdl
