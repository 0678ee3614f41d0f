#pragma once
// The pictures of one SDL renderer, made from the core's decoded pixels.
//
// Each picture's transparent margins are cut off when it is loaded, so the
// software renderer blends only what is visible: a full-screen layer with a
// small object in it costs what the object costs. The picture keeps its full
// logical size (every box and position stays the same); only the drawn
// texture is the cropped part, with its place in the picture remembered.
// A missing picture is a magenta and black checker of its placeholder size.

#include <string>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {
class TextureCache;
struct Picture;
}  // namespace engine

namespace engine::sdl {

struct GpuPicture {
    SDL_Texture* texture = nullptr;  // null: nothing in it is visible
    int width = 0, height = 0;       // the whole picture (its logical size)
    // The drawn part, in picture pixels from the top-left corner.
    int cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;
    bool opaque = false;  // every drawn pixel is fully opaque: copying needs no blending
};

class TextureStore {
public:
    static constexpr int kCheckerSquare = 8;

    TextureStore(SDL_Renderer* renderer, TextureCache& pictures, bool smoothScaling);
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // A picture from the resources, by file name.
    const GpuPicture& picture(const std::string& name);
    // Pixels that come from elsewhere (a particle file's own texture), under a unique key.
    const GpuPicture& pixels(const std::string& key, const Picture& picture);
    // The magenta and black checker, for something drawn with no picture at all.
    const GpuPicture& placeholder();
    // Texture from a surface made at run time (text); not cached here.
    UniqueTexture fromSurface(SDL_Surface* surface) const;

    // Pixels held in the textures made here, in bytes, and how many were made (for measuring).
    size_t textureBytes() const;
    unsigned long uploads() const { return uploads_; }

private:
    struct Entry {
        GpuPicture view;
        UniqueTexture owned;
    };
    Entry make(const Picture& picture);
    SDL_Texture* checker();

    SDL_Renderer* renderer_;
    TextureCache& pictures_;
    bool smooth_;
    UniqueTexture checker_;
    GpuPicture placeholder_;
    std::unordered_map<std::string, Entry> entries_;
    unsigned long uploads_ = 0;
};

}  // namespace engine::sdl
