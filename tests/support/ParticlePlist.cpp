/*
 * Builds particle test input in memory: a default set of values, optionally with one key changed,
 * is turned into plist text, and a tiny texture is encoded as PNG bytes.
 */
#include "support/ParticlePlist.h"

#include <stb/stb_image_write.h>

#include <cstdlib>
#include <sstream>

namespace testing_support {

std::string plist(const PlistValues& values) {
    std::ostringstream out;
    out << R"(<?xml version="1.0" encoding="UTF-8"?>)"
        << "\n<plist version=\"1.0\">\n<dict>\n";
    // The map iterates in key order, so equal values give identical text.
    for (const auto& [key, value] : values) {
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        // strtod must consume the whole text: "-100" becomes a real, "p_dot.png" a string. Empty
        // text also leaves end at the terminator, hence the separate check.
        const bool number = !value.empty() && end != nullptr && *end == '\0';
        out << "\t<key>" << key << "</key>\n\t" << (number ? "<real>" : "<string>") << value
            << (number ? "</real>" : "</string>") << "\n";
    }
    out << "</dict>\n</plist>\n";
    return out.str();
}

PlistValues oneParticle() {
    return {{"maxParticles", "1"},
            {"particleLifespan", "10"},
            {"emissionRate", "60"},
            {"duration", "-1"},
            {"speed", "100"},
            {"angle", "0"},
            {"gravityx", "0"},
            {"gravityy", "-100"},
            {"startParticleSize", "40"},
            {"finishParticleSize", "10"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"finishColorRed", "1"},
            {"finishColorAlpha", "0"},
            {"rotationStart", "0"},
            {"rotationEnd", "90"},
            {"textureFileName", "p_dot.png"}};
}

std::string withValue(const char* key, const std::string& value) {
    PlistValues v = oneParticle();
    // Replaces a default or adds a key that has none; an empty value keeps the key, written as an
    // empty string.
    v[key] = value;
    return plist(v);
}

std::string tinyPng() {
    const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string file;
    // The writer hands its bytes to the callback, which appends them to file through ctx. The last
    // argument is the row stride: 2 pixels × 4 channels = 8 bytes.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &file, 2, 2, 4, px, 8);
    return file;
}

}  // namespace testing_support
