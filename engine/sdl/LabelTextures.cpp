/*
 * Caches one texture per label, keyed by the label's address; get() renders again on a mismatch
 * and stamps the frame that sweep() later compares.
 */
#include "engine/sdl/LabelTextures.h"

#include <SDL.h>

#include "engine/Label.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextureStore.h"

namespace engine::sdl {

const LabelTexture& LabelTextures::get(const Label& label, uint64_t frame) {
    Entry& e = entries_[&label];
    e.lastDrawn = frame;
    if (e.made && e.text == label.string() && e.font == label.font() && e.size == label.fontSize()) return e.view;
    e.text = label.string();
    e.font = label.font();
    e.size = label.fontSize();
    // Set before rendering, so empty text or a failed render is remembered too and not tried again
    // on each frame.
    e.made = true;
    ++renders_;
    e.owned.reset();
    e.view = {};
    UniqueSurface surface = fonts_.render(e.text, e.font, e.size);
    if (surface) {
        e.owned = textures_.fromSurface(surface.get());
        e.view = {e.owned.get(), surface->w, surface->h};
    }
    return e.view;
}

void LabelTextures::sweep(uint64_t frame, uint64_t keepFrames) {
    // Sweeps on every 60th frame only: with 120 kept, a label last drawn at frame 59 goes at 180,
    // one drawn at 60 stays until 240.
    if (frame % 60 != 0) return;
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastDrawn + keepFrames < frame; });
}

}  // namespace engine::sdl
