#pragma once
// The pictures of one SDL renderer, made from the core's texels.
//
// Only the visible part of a picture becomes a texture (margins are cut when
// the game is built, and again here for pictures made at run time), so the
// software renderer blends only what shows; the picture keeps its full
// logical size. Opaque pictures get textures without alpha: copied or faded,
// they take the renderer's fastest paths. A missing picture is a magenta and
// black checker of its placeholder size.
//
// Memory follows the screens: once a frame the store takes in what the core
// loaded ahead and makes a few of those textures (a slice, so no frame
// stalls), and when a screen has gone it lets go of every texture that no
// live screen uses.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/sdl/CopyKinds.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
class Director;
class TextureCache;
struct Picture;
struct PictureTexels;
}  // namespace engine

namespace engine::sdl {

class DrawCalls;

struct GpuPicture {
    SDL_Texture* texture = nullptr;  // null: nothing in it is visible
    int width = 0, height = 0;       // the whole picture (its logical size)
    // The drawn part, in picture pixels from the top-left corner.
    int cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;
    bool opaque = false;  // every drawn pixel is fully opaque: copying needs no blending
    // The store's own pictures: their name and mirroring (null for text and the checker).
    const std::string* name = nullptr;
    uint8_t mirror = 0;  // 0 as drawn, 1 flipped in x, 2 in y, 3 in both
};

class TextureStore {
public:
    static constexpr int kCheckerSquare = 8;
    // Texels turned into textures ahead of need in one frame (at least one picture).
    static constexpr size_t kUploadBytesPerFrame = 3u << 20;
    // A twin not copied from in this many frames (2 s) is let go (see CopyKinds.h).
    static constexpr uint64_t kTwinIdleFrames = 120;

    TextureStore(SDL_Renderer* renderer, TextureCache& pictures, bool smoothScaling);
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // Once a frame, before drawing (the output the target, not yet cleared):
    // lets go of what gone screens used, takes in pictures loaded ahead, makes
    // a slice of their textures and sets new textures up for copying (see
    // CopyKinds.h), through `calls` like any drawing; lets go of idle twins.
    // `frame` counts the frames drawn.
    void beginFrame(const Director& director, DrawCalls& calls, uint64_t frame);

    // A picture from the resources, by file name.
    const GpuPicture& picture(const std::string& name);
    // The same picture mirrored (made once, when first drawn so): a flipped
    // sprite is then a plain copy like any other, never a mirrored blit
    // (which SDL's software renderer makes through a temporary copy of the
    // whole picture every time) nor a quad with mirrored texture coordinates.
    const GpuPicture& picture(const std::string& name, bool flipX, bool flipY);
    // Pixels that come from elsewhere (a particle file's own texture), under a unique key.
    const GpuPicture& pixels(const std::string& key, const Picture& picture);
    // The magenta and black checker, for something drawn with no picture at all.
    const GpuPicture& placeholder();
    // Texture from a surface made at run time (text); not cached here.
    UniqueTexture fromSurface(SDL_Surface* surface) const;

    // The texture to copy a picture from for this kind of copy (or to draw its
    // triangles from: their kind is that of a copy without tint or opacity). On
    // the software renderer a picture copied more than one way gets a twin for
    // each further way (see CopyKinds.h): a germ faded on the body and whole in
    // the magnifier, a button tinted while pressed.
    SDL_Texture* copySource(const GpuPicture& pic, CopyKind kind);

    // A scaled copy on the software renderer goes through a temporary surface of
    // the copy's size, made and freed by SDL for every copy (smooth scaling with
    // blending or tinting always does). Here the scaled texels are made the way
    // SDL makes them (the same smoothing from the same texels), into a texture
    // kept for it: a picture copied from the same texels at the same scaled size
    // two frames running (a tool at half size, a stretched bar) keeps its own,
    // made once; any other copy (a pulse) is scaled into a scratch texture that
    // only grows (one for each format and kind of copy). The copy is then a
    // plain one, texel for pixel, of the given kind. Nothing (the texture is
    // copied scaled as it is) on other renderers.
    struct CopyFrom {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{0, 0, 0, 0};
    };
    // The scaling goes through `calls` like any drawing (a recorded frame replays it too).
    CopyFrom scaledCopy(const GpuPicture& pic, const SDL_Rect& src, int width, int height, CopyKind kind,
                        DrawCalls& calls);
    // Off: every scaled copy is left to SDL (what the scaled textures are checked against).
    void setMakesScaledCopies(bool on);
    // Off: every copy of a picture comes from its one texture, which SDL sets up
    // afresh for each way it is copied (what the twins are checked against).
    void setMakesTwins(bool on) { makesTwins_ = on; }

    // Pixels held in the textures made here, in bytes, and how many were made
    // (for measuring; twins and scratch textures count too).
    size_t textureBytes() const;
    unsigned long uploads() const { return uploads_; }
    bool has(const std::string& name) const { return entries_.count(name) != 0; }

private:
    struct Entry {
        GpuPicture view;
        CopyTwins owned;
        // The texels of src scaled to width × height, once the same copy was asked for two frames running.
        struct Scaled {
            SDL_Rect src{0, 0, 0, 0};
            int width = 0, height = 0;
            uint64_t frame = 0;  // when this copy was last asked for
            bool same(const SDL_Rect& r, int w, int h) const {
                return src.x == r.x && src.y == r.y && src.w == r.w && src.h == r.h && width == w && height == h;
            }
        };
        Scaled asked, made;
        CopyTwins scaled;
    };
    // Every entry, the mirrored pictures' too (Self: the store, const or not).
    template <class Self, class Visit>
    static void forEachEntry(Self& self, Visit visit) {
        for (auto& kv : self.entries_) visit(kv.second);
        for (auto& mirrored : self.mirrored_)
            for (auto& kv : mirrored) visit(kv.second);
    }
    static void scaleInto(DrawCalls& calls, SDL_Texture* target, SDL_Texture* from, const SDL_Rect& src, int width,
                          int height);
    SDL_Texture* scratchFor(SDL_Texture* from, CopyKind kind, int width, int height);
    void primeNew(DrawCalls& calls);
    Entry make(const PictureTexels* texels, int width, int height);
    Entry makeMirrored(const std::string& name, bool flipX, bool flipY);
    Entry* find(const std::string& name, uint8_t mirror);
    const GpuPicture& keep(std::unordered_map<std::string, Entry>& entries, const std::string& name, Entry e,
                           uint8_t mirror);
    const GpuPicture& fromCache(const std::string& name);
    void letGoOfUnused(const Director& director);
    void letGoOfIdleTwins();
    void prepareShown(const Director& director);
    SDL_Texture* checker();

    SDL_Renderer* renderer_;
    TextureCache& pictures_;
    bool smooth_;
    UniqueTexture checker_;
    GpuPicture placeholder_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Entry> mirrored_[3];  // flipped in x, in y, in both (mirror - 1); by name
    unsigned long uploads_ = 0;
    uint64_t frame_ = 0;  // the frame being drawn
    bool software_ = false;           // the software renderer, which can draw into textures
    bool makesScaledCopies_ = false;  // on the software renderer (see scaledCopy)
    struct Scratch {
        Uint32 format = 0;
        CopyKind kind = 0;
        int width = 0, height = 0;
        UniqueTexture texture;
    };
    std::vector<Scratch> scratch_;  // one for each format and kind of copy
    bool newTextures_ = false;      // made since the last priming
    bool makesTwins_ = true;
    std::string takenName_;  // the picture beginFrame() takes in (its room kept from frame to frame)
    uint64_t screensGone_ = 0;  // the director's counts when the store last looked
    uint64_t screensStarted_ = 0;
};

}  // namespace engine::sdl
