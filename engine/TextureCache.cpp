#include "engine/TextureCache.h"

#include <stb/stb_image.h>

#include <cstring>

#include "engine/Log.h"

namespace engine {

TextureCache::TextureCache(Log& log, std::string resourceDir) : log_(log), resourceDir_(std::move(resourceDir)) {}

Picture& TextureCache::entry(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return *it->second;
    auto pic = std::make_unique<Picture>();
    pic->name = name;
    int w = 0, h = 0, channels = 0;
    if (stbi_info(pathOf(name).c_str(), &w, &h, &channels) == 1 && w > 0 && h > 0) {
        pic->width = w;
        pic->height = h;
    } else {
        pic->missing = true;
        pic->width = pic->height = kPlaceholderSize;
        log_.warnOnce(name, "picture \"" + name + "\" is missing or unreadable; a placeholder is shown");
    }
    return *pictures_.emplace(name, std::move(pic)).first->second;
}

const Picture& TextureCache::get(const std::string& name) { return entry(name); }

const Picture& TextureCache::decoded(const std::string& name) {
    Picture& pic = entry(name);
    if (pic.decoded || pic.missing) return pic;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(pathOf(name).c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        pic.missing = true;
        log_.warnOnce(name, "picture \"" + name + "\" cannot be decoded; a placeholder is shown");
        return pic;
    }
    pic.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    pic.decoded = true;
    return pic;
}

}  // namespace engine
