#include "engine/sdl/TextureStore.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/Director.h"
#include "engine/LivePictures.h"
#include "engine/PictureTexels.h"
#include "engine/Scene.h"
#include "engine/ParticleEmitter.h"
#include "engine/TextureCache.h"
#include "engine/sdl/DrawCalls.h"

namespace engine::sdl {

TextureStore::TextureStore(SDL_Renderer* renderer, TextureCache& pictures, bool smoothScaling)
    : renderer_(renderer), pictures_(pictures), smooth_(smoothScaling) {
    pictures_.setPreparing(true);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    makesScaledCopies_ = software_;
    takenName_.reserve(128);  // picture names are far shorter
}

TextureStore::~TextureStore() { pictures_.setPreparing(false); }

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

TextureStore::Entry TextureStore::make(const PictureTexels* texels, int width, int height) {
    Entry e;
    e.view.width = width;
    e.view.height = height;
    if (texels == nullptr) {  // missing: the checker
        e.view.texture = checker();
        e.view.cropWidth = e.view.cropHeight = TextureCache::kPlaceholderSize;
        e.view.opaque = true;
        return e;
    }
    if (texels->empty()) return e;  // nothing to draw, ever
    const int w = texels->cropWidth, h = texels->cropHeight;
    // The texels are already 0xAARRGGBB; an opaque picture is made without alpha,
    // so fading it takes the per-surface alpha blit instead of blending every pixel.
    const Uint32 format = texels->opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // On the software renderer streaming, so that a twin can read the texels back (see CopyKinds.h);
    // elsewhere a streaming texture would keep a second copy of them.
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    UniqueTexture texture(SDL_CreateTexture(renderer_, format, access, w, h));
    if (!texture) return e;
    ++uploads_;
    newTextures_ = true;
    SDL_UpdateTexture(texture.get(), nullptr, texels->argb.data(), w * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    e.owned = CopyTwins(std::move(texture));
    e.view.texture = e.owned.base();
    e.view.cropX = texels->cropX;
    e.view.cropY = texels->cropY;
    e.view.cropWidth = w;
    e.view.cropHeight = h;
    e.view.opaque = texels->opaque;
    return e;
}

const GpuPicture& TextureStore::fromCache(const std::string& name) {
    const Picture& info = pictures_.get(name);
    Entry e = make(pictures_.texels(name), info.width, info.height);
    pictures_.releaseTexels(name);  // the texture has them now
    return keep(entries_, name, std::move(e), 0);
}

const GpuPicture& TextureStore::keep(std::unordered_map<std::string, Entry>& entries, const std::string& name, Entry e,
                                     uint8_t mirror) {
    auto it = entries.insert_or_assign(name, std::move(e)).first;
    it->second.view.name = &it->first;  // map keys stay put
    it->second.view.mirror = mirror;
    return it->second.view;
}

TextureStore::Entry* TextureStore::find(const std::string& name, uint8_t mirror) {
    auto& entries = mirror == 0 ? entries_ : mirrored_[mirror - 1];
    auto it = entries.find(name);
    return it != entries.end() ? &it->second : nullptr;
}

SDL_Texture* TextureStore::copySource(const GpuPicture& pic, CopyKind kind) {
    if (!software_) return pic.texture;
    Entry* e = pic.name != nullptr ? find(*pic.name, pic.mirror) : nullptr;
    if (e == nullptr || !e->owned) return pic.texture;
    if (!makesTwins_) return pic.texture;
    const unsigned long before = uploads_;
    SDL_Texture* from = e->owned.forKind(kind, renderer_, uploads_, frame_);
    newTextures_ = newTextures_ || uploads_ != before;
    return from != nullptr ? from : pic.texture;
}

TextureStore::CopyFrom TextureStore::scaledCopy(const GpuPicture& pic, const SDL_Rect& src, int width, int height,
                                                CopyKind kind, DrawCalls& calls) {
    if (!makesScaledCopies_) return {};
    Entry* e = pic.name != nullptr ? find(*pic.name, pic.mirror) : nullptr;
    if (e == nullptr || !e->owned) return {};
    const SDL_Rect whole{0, 0, width, height};
    const unsigned long before = uploads_;
    auto madeAny = [&] { newTextures_ = newTextures_ || uploads_ != before; };
    if (e->scaled && e->made.same(src, width, height)) {
        if (!makesTwins_) return {e->scaled.base(), whole};
        SDL_Texture* kept = e->scaled.forKind(kind, renderer_, uploads_, frame_);
        madeAny();
        return {kept != nullptr ? kept : e->scaled.base(), whole};
    }
    const bool again = e->asked.same(src, width, height) && e->asked.frame + 1 == frame_;
    e->asked = {src, width, height, frame_};
    SDL_Texture* from = makesTwins_ ? e->owned.forKind(kScalingCopy, renderer_, uploads_, frame_) : e->owned.base();
    madeAny();
    if (from == nullptr) from = e->owned.base();
    if (again) {
        Uint32 format = 0;
        SDL_QueryTexture(from, &format, nullptr, nullptr, nullptr);
        UniqueTexture made(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
        if (made) {
            scaleInto(calls, made.get(), from, src, width, height);
            ++uploads_;
            e->scaled = CopyTwins(std::move(made));
            e->made = e->asked;
            if (makesTwins_) e->scaled.forKind(kind, renderer_, uploads_, frame_);  // serves this kind from now on
            return {e->scaled.base(), whole};
        }
    }
    SDL_Texture* scratch = scratchFor(from, makesTwins_ ? kind : 0, width, height);
    if (scratch == nullptr) return {};
    scaleInto(calls, scratch, from, src, width, height);
    return {scratch, whole};
}

void TextureStore::setMakesScaledCopies(bool on) { makesScaledCopies_ = on && software_; }

void TextureStore::scaleInto(DrawCalls& calls, SDL_Texture* target, SDL_Texture* from, const SDL_Rect& src,
                             int width, int height) {
    // Nothing blended or tinted yet: that happens when the scaled texels are copied.
    SDL_Texture* drawingInto = SDL_GetRenderTarget(calls.renderer());
    calls.setTarget(target);
    calls.copy(from, src, {0, 0, width, height}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
    calls.setTarget(drawingInto);  // runs the scaling now, before anything copies from it
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
}

SDL_Texture* TextureStore::scratchFor(SDL_Texture* from, CopyKind kind, int width, int height) {
    Uint32 format = 0;
    if (SDL_QueryTexture(from, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    auto it = std::find_if(scratch_.begin(), scratch_.end(),
                           [&](const Scratch& s) { return s.format == format && s.kind == kind; });
    if (it == scratch_.end()) it = scratch_.insert(scratch_.end(), Scratch{format, kind, 0, 0, nullptr});
    Scratch& s = *it;
    if (s.texture && width <= s.width && height <= s.height) return s.texture.get();
    // Grown in steps of 128 pixels, so that a pulse growing a pixel a frame makes a few, not one a frame.
    auto roomFor = [](int needed, int had) { return std::max(had, (needed + 127) / 128 * 128); };
    s.width = roomFor(width, s.width);
    s.height = roomFor(height, s.height);
    s.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, s.width, s.height));
    if (s.texture) ++uploads_;
    return s.texture.get();
}

const GpuPicture& TextureStore::picture(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second.view;
    return fromCache(name);
}

const GpuPicture& TextureStore::picture(const std::string& name, bool flipX, bool flipY) {
    if (!flipX && !flipY) return picture(name);
    auto& mirrored = mirrored_[((flipX ? 1 : 0) | (flipY ? 2 : 0)) - 1];
    auto it = mirrored.find(name);
    if (it != mirrored.end()) return it->second.view;
    return keep(mirrored, name, makeMirrored(name, flipX, flipY),
                static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0)));
}

TextureStore::Entry TextureStore::makeMirrored(const std::string& name, bool flipX, bool flipY) {
    const Picture& info = pictures_.get(name);
    const PictureTexels* texels = pictures_.texels(name);
    if (texels == nullptr || texels->empty()) {
        Entry e = make(texels, info.width, info.height);
        pictures_.releaseTexels(name);
        return e;
    }
    PictureTexels mirrored = *texels;
    const size_t w = static_cast<size_t>(texels->cropWidth), h = static_cast<size_t>(texels->cropHeight);
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
            mirrored.argb[y * w + x] = texels->argb[(flipY ? h - 1 - y : y) * w + (flipX ? w - 1 - x : x)];
    // The visible part lies mirrored in the whole picture too.
    if (flipX) mirrored.cropX = info.width - texels->cropX - texels->cropWidth;
    if (flipY) mirrored.cropY = info.height - texels->cropY - texels->cropHeight;
    pictures_.releaseTexels(name);
    return make(&mirrored, info.width, info.height);
}

const GpuPicture& TextureStore::pixels(const std::string& key, const Picture& picture) {
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.view;
    const bool usable = !picture.missing && picture.decoded &&
                        picture.rgba.size() == static_cast<size_t>(picture.width) * picture.height * 4;
    const PictureTexels texels =
        usable ? texelsFromRgba(picture.rgba.data(), picture.width, picture.height) : PictureTexels{};
    return entries_.emplace(key, make(usable ? &texels : nullptr, picture.width, picture.height)).first->second.view;
}

// Refilled on each call, so a checker that could not be made earlier gets another chance.
const GpuPicture& TextureStore::placeholder() {
    constexpr int n = TextureCache::kPlaceholderSize;
    placeholder_ = {checker(), n, n, 0, 0, n, n, true};
    return placeholder_;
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

void TextureStore::beginFrame(const Director& director, DrawCalls& calls, uint64_t frame) {
    frame_ = frame;
    letGoOfIdleTwins();
    if (director.screensGone() != screensGone_) {
        screensGone_ = director.screensGone();
        letGoOfUnused(director);
    }
    if (director.screensStarted() != screensStarted_) {
        screensStarted_ = director.screensStarted();
        prepareShown(director);
    }
    pictures_.collect();
    // A slice of the prepared pictures a frame; the name is copied out of the
    // list (into room kept for it), since making a texture takes it off there.
    size_t budget = kUploadBytesPerFrame;
    bool any = false;
    while (!pictures_.readyForTexture().empty()) {
        takenName_.assign(pictures_.readyForTexture().front());
        const std::string& name = takenName_;
        const PictureTexels* texels = pictures_.texels(name);
        const size_t bytes = texels != nullptr ? texels->bytes() : 0;
        if (any && bytes > budget) break;
        if (entries_.count(name) != 0)
            pictures_.releaseTexels(name);  // made meanwhile: only the texels go
        else
            fromCache(name);
        budget -= std::min(budget, bytes);
        any = true;
    }
    primeNew(calls);
}

void TextureStore::primeNew(DrawCalls& calls) {
    if (!software_ || !newTextures_ || !makesTwins_) return;
    newTextures_ = false;
    forEachEntry(*this, [&](Entry& e) {
        // A particle file's own texture is drawn as triangles only, which use no set-up.
        if (e.view.name == nullptr) return;
        // A picture is mostly copied whole and as it is: blended, or not at all when opaque.
        e.owned.prime(calls, copyKind({255, 255, 255, 255}, e.view.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND));
        e.scaled.prime(calls, copyKind({255, 255, 255, 255}, SDL_BLENDMODE_BLEND));
    });
}

void TextureStore::prepareShown(const Director& director) {
    // A screen that has just started (behind a fade, usually) names its pictures
    // already, those it borrows from other screens' groups too: they load while
    // the transition plays. So do the groups the live screens keep: asked for
    // when a screen kept them, but not for a screen built before this store
    // (the first screen of a window).
    std::unordered_set<std::string> wanted;
    collectLivePictures(director, pictures_, wanted);
    for (const std::string& name : wanted)
        if (entries_.count(name) == 0 && !ParticleEmitter::isEmbeddedKey(name)) pictures_.prepare(name);
}

void TextureStore::letGoOfUnused(const Director& director) {
    std::unordered_set<std::string> live;
    collectLivePictures(director, pictures_, live);
    auto gone = [&](const auto& kv) { return live.count(kv.first) == 0; };
    std::erase_if(entries_, gone);
    for (auto& mirrored : mirrored_) std::erase_if(mirrored, gone);
    scratch_.clear();  // sized for the screens that went
    pictures_.keepOnly([&](const std::string& name) { return live.count(name) != 0; });
}

void TextureStore::letGoOfIdleTwins() {
    if (frame_ < kTwinIdleFrames) return;
    const uint64_t since = frame_ - kTwinIdleFrames;
    forEachEntry(*this, [since](Entry& e) {
        e.owned.letGoOfTwinsUnusedSince(since);
        e.scaled.letGoOfTwinsUnusedSince(since);
    });
}

size_t TextureStore::textureBytes() const {
    size_t n = 0;
    forEachEntry(*this, [&n](const Entry& e) {
        const size_t bytes = static_cast<size_t>(e.view.cropWidth) * static_cast<size_t>(e.view.cropHeight) * 4;
        n += bytes * e.owned.count();
        n += static_cast<size_t>(e.made.width) * static_cast<size_t>(e.made.height) * 4 * e.scaled.count();
    });
    for (const Scratch& scratch : scratch_)
        if (scratch.texture) n += static_cast<size_t>(scratch.width) * static_cast<size_t>(scratch.height) * 4;
    return n;
}

}  // namespace engine::sdl
