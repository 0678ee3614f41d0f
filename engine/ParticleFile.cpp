#include "engine/ParticleFile.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/PictureDecode.h"

namespace engine {

namespace {

// ---- the property list ------------------------------------------------------------------

// The <dict> of a plist as key → value text ("true"/"false" for booleans).
using PlistValues = std::map<std::string, std::string, std::less<>>;

std::optional<PlistValues> readPlistDict(std::string_view xml, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not valid XML (") + doc.ErrorStr() + ")";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
    if (dict == nullptr) {
        error = "not a property list with a <dict>";
        return std::nullopt;
    }
    PlistValues values;
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value == nullptr) break;
        const std::string kind = value->Name();
        const char* keyText = key->GetText();
        if (keyText == nullptr) continue;
        if (kind == "true" || kind == "false")
            values[keyText] = kind;
        else
            values[keyText] = value->GetText() != nullptr ? value->GetText() : "";
    }
    return values;
}

// ---- numbers and what they mean ------------------------------------------------------------

// The values a number may take. Generous for every real effect, and small
// enough that nothing the simulation computes from them overflows a float.
struct Range {
    double lowest, highest;
    const char* meaning;  // for the warning
};
constexpr Range kSeconds{0, 3600, "seconds from 0 to 3600"};
constexpr Range kSecondsVariance{-3600, 3600, "seconds within ±3600"};
constexpr Range kRate{0, 100000, "particles a second from 0 to 100000"};
constexpr Range kCount{0, kMostParticles, "a count from 0 to 10000"};
constexpr Range kDistance{-100000, 100000, "design units within ±100000"};  // also per second and per second²
constexpr Range kDegreeRange{-100000, 100000, "degrees within ±100000"};    // also per second
constexpr Range kSize{0, 10000, "a size from 0 to 10000"};
constexpr Range kSizeVariance{-10000, 10000, "a size within ±10000"};
constexpr Range kColour{0, 1, "a colour from 0 to 1"};
constexpr Range kColourVariance{-1, 1, "a colour within ±1"};

// GL_ZERO, GL_ONE, GL_SRC_COLOR … GL_SRC_ALPHA_SATURATE, GL_CONSTANT_COLOR … GL_ONE_MINUS_CONSTANT_ALPHA.
bool isBlendFactor(double v) {
    return v == 0 || v == 1 || (v >= 0x300 && v <= 0x308 && v == std::floor(v)) ||
           (v >= 0x8001 && v <= 0x8004 && v == std::floor(v));
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The number a text holds, if it holds nothing else. Property lists write
// numbers in plain ASCII, and the game never changes the C locale, so strtod
// reads them the same everywhere (including libraries without a floating-point
// from_chars). Overflow reads as infinity, which no range accepts.
std::optional<double> parseNumber(std::string_view text) {
    const std::string copy(trimmed(text));
    if (copy.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return v;
}

// Reads the numbers and strings of a definition: text that is not a number at
// all makes the file broken; a number outside its meaning is replaced and noted.
class DefinitionReader {
public:
    explicit DefinitionReader(const PlistValues& values) : values_(values) {}

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The number as written, unchecked (nullopt when absent or not a number).
    std::optional<double> value(std::string_view key) { return read(key); }

    // fallback when the key is absent or its value is out of range.
    float number(std::string_view key, float fallback, const Range& range) {
        const std::optional<double> v = read(key);
        if (!v) return fallback;
        if (std::isfinite(*v) && *v >= range.lowest && *v <= range.highest) return static_cast<float>(*v);
        const double safe = std::isfinite(*v) ? std::clamp(*v, range.lowest, range.highest) : fallback;
        correct(key, range.meaning, safe);
        return static_cast<float>(safe);
    }
    // A blend function: only the GL blend factors.
    int blendFactor(std::string_view key, int fallback) {
        const std::optional<double> v = read(key);
        if (!v) return fallback;
        if (isBlendFactor(*v)) return static_cast<int>(*v);
        correct(key, "a GL blend factor", fallback);
        return fallback;
    }
    Vec2 pair(std::string_view x, std::string_view y, const Range& range) {
        return {number(x, 0, range), number(y, 0, range)};
    }
    ParticleColor color(const std::string& prefix, const Range& range) {
        return {number(prefix + "Red", 0, range), number(prefix + "Green", 0, range), number(prefix + "Blue", 0, range),
                number(prefix + "Alpha", 0, range)};
    }
    std::string text(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    const std::string& error() const { return error_; }
    // What was replaced, as "key value (meaning): safe; …", empty when nothing was.
    const std::string& corrections() const { return corrections_; }

private:
    std::optional<double> read(std::string_view key) {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        std::optional<double> v = parseNumber(it->second);
        if (!v && error_.empty()) error_ = "the value of " + std::string(key) + " is not a number";
        return v;
    }
    void correct(std::string_view key, const char* meaning, double safe) {
        std::string shown(trimmed(values_.find(key)->second).substr(0, 24));
        if (!corrections_.empty()) corrections_ += "; ";
        char safeText[32];
        std::snprintf(safeText, sizeof safeText, "%g", safe);
        corrections_ += std::string(key) + " " + shown + " is not " + meaning + ", " + safeText + " is used";
    }

    const PlistValues& values_;
    std::string error_;
    std::string corrections_;
};

std::optional<ParticleDefinition> readDefinition(DefinitionReader& in, std::string& error) {
    if (!in.has("maxParticles") || !in.has("particleLifespan")) {
        error = "it has no maxParticles or particleLifespan, so it is not a particle definition";
        return std::nullopt;
    }
    ParticleDefinition d;
    // The mode decides what half of the values mean: a file naming another is not ours to guess.
    const double type = in.value("emitterType").value_or(0);
    if (!in.error().empty()) {
        error = in.error();
        return std::nullopt;
    }
    if (type != 0 && type != 1) {
        error = "emitterType " + in.text("emitterType") + " is neither 0 (gravity) nor 1 (radius)";
        return std::nullopt;
    }
    d.mode = type == 1 ? ParticleDefinition::Mode::Radius : ParticleDefinition::Mode::Gravity;
    d.maxParticles = static_cast<int>(in.number("maxParticles", 0, kCount));
    // Any negative duration means endless; a positive one is capped like every time.
    const float duration =
        in.number("duration", -1, {-std::numeric_limits<double>::max(), kSeconds.highest, "seconds up to 3600, or -1"});
    d.duration = duration < 0 ? -1 : duration;
    d.life = in.number("particleLifespan", 0, kSeconds);
    d.lifeVariance = in.number("particleLifespanVariance", 0, kSecondsVariance);
    const float fullSystemRate = d.life > 0 ? static_cast<float>(d.maxParticles) / d.life : 0;
    d.emissionRate = in.number("emissionRate", std::min(fullSystemRate, static_cast<float>(kRate.highest)), kRate);
    d.angle = in.number("angle", 0, kDegreeRange);
    d.angleVariance = in.number("angleVariance", 0, kDegreeRange);
    d.speed = in.number("speed", 0, kDistance);
    d.speedVariance = in.number("speedVariance", 0, kDistance);
    d.positionVariance = in.pair("sourcePositionVariancex", "sourcePositionVariancey", kDistance);
    d.gravity = in.pair("gravityx", "gravityy", kDistance);
    d.radialAccel = in.number("radialAcceleration", 0, kDistance);
    d.radialAccelVariance = in.number("radialAccelVariance", 0, kDistance);
    d.tangentialAccel = in.number("tangentialAcceleration", 0, kDistance);
    d.tangentialAccelVariance = in.number("tangentialAccelVariance", 0, kDistance);
    d.maxRadius = in.number("maxRadius", 0, kDistance);
    d.maxRadiusVariance = in.number("maxRadiusVariance", 0, kDistance);
    d.minRadius = in.number("minRadius", 0, kDistance);
    d.minRadiusVariance = in.number("minRadiusVariance", 0, kDistance);
    d.rotatePerSecond = in.number("rotatePerSecond", 0, kDegreeRange);
    d.rotatePerSecondVariance = in.number("rotatePerSecondVariance", 0, kDegreeRange);
    d.startSize = in.number("startParticleSize", 0, kSize);
    d.startSizeVariance = in.number("startParticleSizeVariance", 0, kSizeVariance);
    // -1 keeps the start size throughout; other negatives are out of range.
    const float endSize =
        in.number("finishParticleSize", d.startSize, {-1, kSize.highest, "a size from 0 to 10000, or -1"});
    d.endSize = endSize < 0 && endSize != -1 ? 0 : endSize;
    d.endSizeVariance = in.number("finishParticleSizeVariance", 0, kSizeVariance);
    d.startColor = in.color("startColor", kColour);
    d.startColorVariance = in.color("startColorVariance", kColourVariance);
    d.endColor = in.color("finishColor", kColour);
    d.endColorVariance = in.color("finishColorVariance", kColourVariance);
    d.startSpin = in.number("rotationStart", 0, kDegreeRange);
    d.startSpinVariance = in.number("rotationStartVariance", 0, kDegreeRange);
    d.endSpin = in.number("rotationEnd", d.startSpin, kDegreeRange);
    d.endSpinVariance = in.number("rotationEndVariance", 0, kDegreeRange);
    d.blendSource = in.blendFactor("blendFuncSource", 770);
    d.blendDestination = in.blendFactor("blendFuncDestination", 771);
    d.textureFileName = in.text("textureFileName");
    d.embeddedTexture = !in.text("textureImageData").empty();
    if (!in.error().empty()) {
        error = in.error();
        return std::nullopt;
    }
    return d;
}

// ---- the embedded texture: base64 of a gzip (or zlib) packed picture file -----------------

std::optional<std::string> decodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') break;
        const int v = value(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    return out;
}

// Unpacks at most `most` bytes: a small stream that unpacks to more is refused
// before it can take the memory it asks for.
std::optional<std::string> inflatePacked(std::string_view packed, size_t most, std::string& error) {
    z_stream z{};
    // 15 + 32: a zlib or gzip header, whichever the file has.
    if (inflateInit2(&z, 15 + 32) != Z_OK) {
        error = "its textureImageData cannot be unpacked";
        return std::nullopt;
    }
    std::string out(std::min(most + 1, std::max<size_t>(packed.size() * 4, 4096)), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.total_out == out.size()) {
            if (out.size() > most) break;
            out.resize(std::min(most + 1, out.size() * 2));
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        status = inflate(&z, Z_NO_FLUSH);
    }
    const size_t produced = z.total_out;
    inflateEnd(&z);
    if (produced > most) {
        error = "its textureImageData unpacks to more than " + std::to_string(most) + " bytes";
        return std::nullopt;
    }
    if (status != Z_STREAM_END) {
        error = "its textureImageData does not unpack";
        return std::nullopt;
    }
    out.resize(produced);
    return out;
}

std::unique_ptr<Picture> decodeEmbeddedPicture(std::string_view base64, const std::string& name, std::string& error) {
    std::optional<std::string> packed = decodeBase64(base64);
    if (!packed || packed->empty()) {
        error = "its textureImageData is not base64";
        return nullptr;
    }
    // Packed data starts with the gzip (1f 8b) or zlib (78 xx) marker; anything else is taken as the file itself.
    const unsigned char first = static_cast<unsigned char>((*packed)[0]);
    const bool isPacked = first == 0x1f || first == 0x78;
    std::optional<std::string> file =
        isPacked ? inflatePacked(*packed, kMostEmbeddedPictureBytes, error) : std::move(packed);
    if (!file) return nullptr;
    PicturePixels pixels = decodePicture(*file);
    if (!pixels.ok()) {
        error = "its textureImageData is not a picture it can use (" + pixels.error + ")";
        return nullptr;
    }
    auto pic = std::make_unique<Picture>();
    pic->name = name;
    pic->width = pixels.width;
    pic->height = pixels.height;
    pic->decoded = true;
    pic->rgba = std::move(pixels.rgba);
    return pic;
}

}  // namespace

std::optional<ParticleFile> readParticleFile(std::string_view xml, const std::string& name, Log& log) {
    std::string error;
    std::optional<PlistValues> values = readPlistDict(xml, error);
    std::optional<DefinitionReader> reader;
    std::optional<ParticleDefinition> definition;
    if (values) {
        reader.emplace(*values);
        definition = readDefinition(*reader, error);
    }
    if (!definition) {
        log.warnOnce(name, "particle definition " + name + " is broken: " + error + "; the effect stays empty");
        return std::nullopt;
    }
    if (!reader->corrections().empty())
        log.warnOnce(name + "#values", "particle definition " + name + ": " + reader->corrections());

    ParticleFile file;
    file.definition = std::move(*definition);
    const ParticleDefinition& d = file.definition;
    if (!d.embeddedTexture && d.textureFileName.empty())
        log.warnOnce(name + "#texture", "particle definition " + name + " names no texture; a placeholder is drawn");
    if (d.embeddedTexture) {
        std::string why;
        file.embedded = decodeEmbeddedPicture(values->at("textureImageData"), name + "#embedded", why);
        if (!file.embedded)
            log.warnOnce(name + "#texture",
                         "particle definition " + name + ": " + why + "; " +
                             (d.textureFileName.empty() ? "a placeholder is drawn"
                                                        : "drawing " + d.textureFileName + " instead"));
    }
    return file;
}

}  // namespace engine
