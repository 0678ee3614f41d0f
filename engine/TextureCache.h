#pragma once
// Pictures by file name, decoded in the engine core: the size is read when a
// sprite first names a picture, the pixels when a renderer first draws it. A
// missing or broken picture gets a placeholder size and one warning.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Log;

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    bool missing = false;
    bool decoded = false;
    std::vector<uint8_t> rgba;  // width * height * 4 once decoded (empty for missing pictures)
};

class TextureCache {
public:
    static constexpr int kPlaceholderSize = 64;
    // A full-screen picture is well under 1 MB; 16 MiB holds even an unpacked 2048 × 2048 one.
    static constexpr size_t kMostPictureFileBytes = 16u << 20;

    TextureCache(Log& log, std::string resourceDir);

    const Picture& get(const std::string& name);
    const Picture& decoded(const std::string& name);
    std::string pathOf(const std::string& name) const { return resourceDir_ + "/" + name; }
    const std::string& resourceDir() const { return resourceDir_; }
    void clear() { pictures_.clear(); }
    // Decoded pixels held now, in bytes (for measuring).
    size_t decodedBytes() const;

private:
    Picture& entry(const std::string& name);

    Log& log_;
    std::string resourceDir_;
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;
};

}  // namespace engine
