/*
 * Keeps a Picture per name and fills it in two steps: entry reads the file for the size in its
 * header, and decoded reads it again for the pixels. Refusals are kept too, as missing pictures,
 * so a bad file is not read again until clear empties the map. The map holds pointers, so a
 * returned reference stays good while other pictures are added, but clear ends it.
 */
#include "engine/TextureCache.h"

#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/PictureDecode.h"

namespace engine {

TextureCache::TextureCache(Log& log, std::string resourceDir) : log_(log), resourceDir_(std::move(resourceDir)) {}

Picture& TextureCache::entry(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return *it->second;
    auto pic = std::make_unique<Picture>();
    pic->name = name;
    const FileRead file = readRegularFile(pathOf(name), kMostPictureFileBytes);
    const PictureInfo info = file.ok() ? readPictureInfo(file.data) : PictureInfo{};
    if (file.ok() && info.ok()) {
        pic->width = info.width;
        pic->height = info.height;
    } else {
        pic->missing = true;
        pic->width = pic->height = kPlaceholderSize;
        const std::string why = file.ok() ? info.error : file.reason;
        log_.warnOnce(name, "picture \"" + name + "\" is refused (" + why + "); a placeholder is shown");
    }
    return *pictures_.emplace(name, std::move(pic)).first->second;
}

const Picture& TextureCache::get(const std::string& name) { return entry(name); }

const Picture& TextureCache::decoded(const std::string& name) {
    Picture& pic = entry(name);
    if (pic.decoded || pic.missing) return pic;
    const FileRead file = readRegularFile(pathOf(name), kMostPictureFileBytes);
    PicturePixels pixels = file.ok() ? decodePicture(file.data) : PicturePixels{};
    // The size given out at the first read stands: a file that was 64 × 32 and now decodes as 128
    // × 32 is refused. A refusal here keeps that earlier width and height instead of changing to
    // the placeholder size.
    if (!file.ok() || !pixels.ok() || pixels.width != pic.width || pixels.height != pic.height) {
        pic.missing = true;
        const std::string why = !file.ok()     ? file.reason
                                : !pixels.ok() ? pixels.error
                                               : "it changed since it was first read";
        log_.warnOnce(name, "picture \"" + name + "\" is refused (" + why + "); a placeholder is shown");
        return pic;
    }
    pic.rgba = std::move(pixels.rgba);
    pic.decoded = true;
    return pic;
}

size_t TextureCache::decodedBytes() const {
    size_t n = 0;
    for (const auto& [name, pic] : pictures_) n += pic->rgba.size();
    return n;
}

}  // namespace engine
