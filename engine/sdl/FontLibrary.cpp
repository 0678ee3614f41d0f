/*
 * Turns a label's font name and size into an open SDL_ttf font, then measures or renders text with
 * it. Both paths go through open(), which resolves the name to a file, loads that file's bytes
 * once and caches one font per path and point size, so names that resolve alike share fonts.
 * Failed loads are cached as well and not retried; measuring then falls back to an estimate, while
 * rendering gives null.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "engine/sdl/SystemFonts.h"
#include "engine/sdl/Warnings.h"

namespace engine::sdl {

namespace {

// A font file of the game is about 100 KB; system fonts with many scripts reach
// 20 MB. More than this is not a font a label needs.
constexpr size_t kMostFontFileBytes = 32u << 20;

bool isFontFileName(const std::string& name) {
    std::string ext = std::filesystem::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary::FontLibrary(std::string resourceDir) : resourceDir_(std::move(resourceDir)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) warnOnce("SDL_ttf", std::string("fonts cannot be used: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Failed opens are stored as null and skipped here; the rest must close before TTF_Quit shuts
    // the library down.
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

std::string FontLibrary::resolve(const std::string& font) {
    auto it = paths_.find(font);
    if (it != paths_.end()) return it->second;
    const std::string bundled = resourceDir_ + "/" + kBundledFont;
    std::string path;
    if (isFontFileName(font)) {
        if (fileExists(resourceDir_ + "/" + font))
            path = resourceDir_ + "/" + font;
        else if (fileExists(font))
            path = font;
    } else if (!font.empty()) {
        path = findSystemFont(font);
    }
    if (path.empty()) {
        path = bundled;
        if (font != kBundledFont)
            warnOnce(font, "font \"" + font + "\" is not available; labels use " + std::string(kBundledFont));
    }
    // The fallback is stored under the requested name too, so the search runs once per name.
    paths_.emplace(font, path);
    return path;
}

TTF_Font* FontLibrary::open(const std::string& font, float size) {
    if (!ready_) return nullptr;
    // Fonts open at whole points, at least 1: 31.6 becomes 32 and 0.3 becomes 1.
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    const std::string path = resolve(font);
    auto key = std::make_pair(path, points);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (const std::string* bytes = fileBytes(path)) {
        // SDL reads these bytes in place, so files_ must keep them while the font is open; the 1
        // lets SDL_ttf free the stream itself.
        f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, points);
        if (f == nullptr) warnOnce(path, "font file " + path + " cannot be opened: " + TTF_GetError());
    }
    fonts_.emplace(std::move(key), f);
    return f;
}

const std::string* FontLibrary::fileBytes(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second ? &*it->second : nullptr;
    FileRead file = readRegularFile(path, kMostFontFileBytes);
    if (!file.ok()) warnOnce(path, "font file " + path + " is refused (" + file.reason + ")");
    // A refused file leaves an empty slot that stops another read; map nodes stay put, so returned
    // pointers survive later insertions.
    auto& slot = files_[path];
    if (file.ok()) slot = std::move(file.data);
    return slot ? &*slot : nullptr;
}

Size FontLibrary::measure(const std::string& text, const std::string& font, float size) {
    TTF_Font* f = open(font, size);
    if (f == nullptr) return estimateTextSize(text, size);
    int w = 0, h = 0;
    // Empty or unmeasurable text keeps the font's line height with zero width.
    if (text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
        w = 0;
        h = TTF_FontHeight(f);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

UniqueSurface FontLibrary::render(const std::string& text, const std::string& font, float size) {
    if (text.empty()) return nullptr;
    TTF_Font* f = open(font, size);
    if (f == nullptr) return nullptr;
    return UniqueSurface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

}  // namespace engine::sdl
