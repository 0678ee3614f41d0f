#pragma once
// The rendered text of each label on screen, remade only when its text, font
// or size changes. Text of labels that have not been drawn for a while
// (removed, or on a screen long gone) is let go.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {
class Label;
}

namespace engine::sdl {

class FontLibrary;
class TextureStore;

struct LabelTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the text's own size in design units
};

class LabelTextures {
public:
    LabelTextures(TextureStore& textures, FontLibrary& fonts) : textures_(textures), fonts_(fonts) {}

    const LabelTexture& get(const Label& label, uint64_t frame);
    // Lets go of the text of labels not drawn in the last keepFrames frames.
    void sweep(uint64_t frame, uint64_t keepFrames = 120);
    unsigned long renders() const { return renders_; }  // texts rendered so far (for measuring)

private:
    struct Entry {
        std::string text, font;
        float size = 0;
        UniqueTexture owned;
        LabelTexture view;
        uint64_t lastDrawn = 0;
        bool made = false;  // rendered (or found empty) for the text above
    };
    TextureStore& textures_;
    FontLibrary& fonts_;
    std::unordered_map<const Label*, Entry> entries_;
    unsigned long renders_ = 0;
};

}  // namespace engine::sdl
