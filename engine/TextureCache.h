#pragma once
// Pictures by file name, read in the engine core. A picture's size is read
// when a sprite first names it; its texels when a renderer first draws it, or
// earlier, when a screen asks for its pictures ahead of need (they are then
// loaded off the main thread and taken in once a frame). Texels are let go as
// soon as their texture exists, and pictures no live screen uses are let go
// when a screen goes: memory follows the screens. A missing or broken picture
// gets a placeholder size and one warning.
//
// Pictures are grouped by screen in the resources' index "picture_groups.tsv"
// (made with the resources): a screen can ask for its whole group at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/PictureLoader.h"
#include "engine/PictureTexels.h"

namespace engine {

class Log;

// A picture as the scene graph sees it. Pictures made in memory (a particle
// file's own texture) carry their RGBA pixels here; those read from files
// keep theirs in the cache until a texture is made.
struct Picture {
    std::string name;
    int width = 0;  // the whole picture: boxes, anchors and positions use it
    int height = 0;
    bool missing = false;
    bool decoded = false;
    std::vector<uint8_t> rgba;  // width * height * 4 when decoded (pictures made in memory)
};

class TextureCache {
public:
    static constexpr int kPlaceholderSize = 64;
    static constexpr size_t kMostPictureFileBytes = engine::kMostPictureFileBytes;
    static constexpr const char* kGroupIndex = "picture_groups.tsv";

    TextureCache(Log& log, std::string resourceDir, PictureLoader::Mode mode = PictureLoader::Mode::WorkerThread);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The picture's size (read from its file's header the first time).
    const Picture& get(std::string_view name);
    // Texels to make a texture from now: a prepared picture's at once, any
    // other's loaded (or waited for) here. Null for a missing picture.
    const PictureTexels* texels(const std::string& name);
    // Its texture exists: the texels go (they are read again if ever needed).
    void releaseTexels(const std::string& name);

    // ---- ahead of need ----
    // Preparing is on while some renderer makes textures (each one counts):
    // without one nothing would ever take the texels, and nothing is loaded.
    void setPreparing(bool on);
    bool preparing() const { return preparing_ > 0; }
    void prepare(const std::string& name);
    void prepareGroup(const std::string& group);
    // The pictures of a screen's group, from the index (empty when unknown).
    const std::vector<std::string>& group(const std::string& group);
    // Once a frame: takes in the pictures loaded since the last call.
    void collect();
    // Prepared pictures whose texels wait for a texture, oldest first (each the
    // name its entry keeps, which lives as long as the cache: handing a picture
    // over copies no name).
    const std::vector<std::string_view>& readyForTexture() const { return ready_; }
    // Lets go of the texels and pending loads of every picture not wanted.
    void keepOnly(const std::function<bool(const std::string& name)>& wanted);

    std::string pathOf(const std::string& name) const { return resourceDir_ + "/" + name; }
    const std::string& resourceDir() const { return resourceDir_; }
    // Texels held now, in bytes (for measuring).
    size_t decodedBytes() const;

private:
    struct Entry {
        Picture info;
        bool sized = false;      // info holds the picture's size (or its placeholder's)
        bool requested = false;  // loading ahead of need
        bool ready = false;      // texels hold the picture's
        PictureTexels texels;
    };
    Entry& slot(std::string_view name);
    Entry& sized(std::string_view name);
    void absorb(Entry& e, LoadedPicture&& loaded, bool keep);
    void refuse(Entry& e, const std::string& why);
    void dropTexels(Entry& e);
    void loadIndex();

    Log& log_;
    std::string resourceDir_;
    PictureLoader::Mode mode_;
    std::unique_ptr<PictureLoader> loader_;  // made when something is first prepared
    int preparing_ = 0;
    // Looked up by any string, so naming a known picture copies no name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::unique_ptr<Entry>, NameHash, std::equal_to<>> entries_;
    std::vector<std::string_view> ready_;
    std::vector<LoadedPicture> arrived_;  // reused: collect() allocates only for what arrives
    bool indexLoaded_ = false;
    std::unordered_map<std::string, std::vector<std::string>> groups_;
};

}  // namespace engine
