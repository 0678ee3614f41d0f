#pragma once
// Fonts for labels, through SDL_ttf. A label names a font file from the
// resources ("f_DalelandsUncialCondensed.otf") or a system font ("Arial"),
// found as SystemFonts.h says; anything that cannot be found is drawn in the
// game's own bundled font, with one warning.
//
// Sizes are design units: a 32-unit font is opened at 32 points, so text is
// measured and drawn at design size and stretched with everything else.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Geometry.h"
#include "engine/sdl/SdlHandles.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class FontLibrary {
public:
    static constexpr const char* kBundledFont = "f_DalelandsUncialCondensed.otf";

    explicit FontLibrary(std::string resourceDir);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The label's size; an estimate when no font at all can be opened.
    Size measure(const std::string& text, const std::string& font, float size);
    // The text in white on transparent (tinted when drawn); null for empty text or no font.
    UniqueSurface render(const std::string& text, const std::string& font, float size);
    // The font file used for a font name.
    std::string resolve(const std::string& font);

private:
    TTF_Font* open(const std::string& font, float size);
    // The bytes of a font file, read once and kept while its fonts are open (null when refused).
    const std::string* fileBytes(const std::string& path);

    std::string resourceDir_;
    bool ready_ = false;
    std::map<std::string, std::string, std::less<>> paths_;
    // Every font read from a file is closed (in the destructor) before its bytes go.
    std::map<std::string, std::optional<std::string>> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine::sdl
