#include "engine/ParticleEmitter.h"

#include <stb/stb_image.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kMostParticles = 10000;  // a guard against a damaged file asking for millions
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Frame steps of 1/60 s do not add up exactly; a particle due on this frame is emitted on it.
constexpr double kTimeEpsilon = 1e-7;

// ---- reading the property list ------------------------------------------------------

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

// Reads the numbers and strings of a definition, remembering the first bad value.
class DefinitionReader {
public:
    explicit DefinitionReader(const PlistValues& values) : values_(values) {}

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }

    float number(std::string_view key, float fallback) {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        std::string_view text = it->second;
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        float v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
            if (error_.empty()) error_ = "the value of " + std::string(key) + " is not a number";
            return fallback;
        }
        return v;
    }
    Vec2 pair(std::string_view x, std::string_view y) { return {number(x, 0), number(y, 0)}; }
    ParticleColor color(const std::string& prefix) {
        return {number(prefix + "Red", 0), number(prefix + "Green", 0), number(prefix + "Blue", 0),
                number(prefix + "Alpha", 0)};
    }
    std::string text(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    const std::string& error() const { return error_; }

private:
    const PlistValues& values_;
    std::string error_;
};

std::optional<ParticleDefinition> readDefinition(const PlistValues& values, std::string& error) {
    DefinitionReader in(values);
    if (!in.has("maxParticles") || !in.has("particleLifespan")) {
        error = "it has no maxParticles or particleLifespan, so it is not a particle definition";
        return std::nullopt;
    }
    ParticleDefinition d;
    const float type = in.number("emitterType", 0);
    if (type != 0 && type != 1) {
        error = "emitterType " + in.text("emitterType") + " is neither 0 (gravity) nor 1 (radius)";
        return std::nullopt;
    }
    d.mode = type == 1 ? ParticleDefinition::Mode::Radius : ParticleDefinition::Mode::Gravity;
    d.maxParticles =
        static_cast<int>(std::clamp(in.number("maxParticles", 0), 0.0f, static_cast<float>(kMostParticles)));
    d.duration = in.number("duration", -1);
    d.life = in.number("particleLifespan", 0);
    d.lifeVariance = in.number("particleLifespanVariance", 0);
    const float fullSystemRate = d.life > 0 ? static_cast<float>(d.maxParticles) / d.life : 0;
    d.emissionRate = std::max(0.0f, in.number("emissionRate", fullSystemRate));
    d.angle = in.number("angle", 0);
    d.angleVariance = in.number("angleVariance", 0);
    d.speed = in.number("speed", 0);
    d.speedVariance = in.number("speedVariance", 0);
    d.positionVariance = in.pair("sourcePositionVariancex", "sourcePositionVariancey");
    d.gravity = in.pair("gravityx", "gravityy");
    d.radialAccel = in.number("radialAcceleration", 0);
    d.radialAccelVariance = in.number("radialAccelVariance", 0);
    d.tangentialAccel = in.number("tangentialAcceleration", 0);
    d.tangentialAccelVariance = in.number("tangentialAccelVariance", 0);
    d.maxRadius = in.number("maxRadius", 0);
    d.maxRadiusVariance = in.number("maxRadiusVariance", 0);
    d.minRadius = in.number("minRadius", 0);
    d.minRadiusVariance = in.number("minRadiusVariance", 0);
    d.rotatePerSecond = in.number("rotatePerSecond", 0);
    d.rotatePerSecondVariance = in.number("rotatePerSecondVariance", 0);
    d.startSize = in.number("startParticleSize", 0);
    d.startSizeVariance = in.number("startParticleSizeVariance", 0);
    d.endSize = in.number("finishParticleSize", d.startSize);
    d.endSizeVariance = in.number("finishParticleSizeVariance", 0);
    d.startColor = in.color("startColor");
    d.startColorVariance = in.color("startColorVariance");
    d.endColor = in.color("finishColor");
    d.endColorVariance = in.color("finishColorVariance");
    d.startSpin = in.number("rotationStart", 0);
    d.startSpinVariance = in.number("rotationStartVariance", 0);
    d.endSpin = in.number("rotationEnd", d.startSpin);
    d.endSpinVariance = in.number("rotationEndVariance", 0);
    d.blendSource = static_cast<int>(in.number("blendFuncSource", 770));
    d.blendDestination = static_cast<int>(in.number("blendFuncDestination", 771));
    d.textureFileName = in.text("textureFileName");
    d.embeddedTexture = !in.text("textureImageData").empty();
    if (!in.error().empty()) {
        error = in.error();
        return std::nullopt;
    }
    return d;
}

// ---- the embedded texture: base64 of a gzip (or zlib) packed picture file ----------------

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> out;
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
            out.push_back(static_cast<uint8_t>((bits >> count) & 0xff));
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> inflatePacked(const std::vector<uint8_t>& packed) {
    z_stream z{};
    // 15 + 32: a zlib or gzip header, whichever the file has.
    if (inflateInit2(&z, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out(std::max<size_t>(packed.size() * 4, 4096));
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        status = inflate(&z, Z_NO_FLUSH);
    }
    const size_t produced = z.total_out;
    inflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    out.resize(produced);
    return out;
}

std::unique_ptr<Picture> decodeEmbeddedPicture(std::string_view base64, const std::string& name, std::string& error) {
    auto packed = decodeBase64(base64);
    if (!packed || packed->empty()) {
        error = "its textureImageData is not base64";
        return nullptr;
    }
    // Packed data starts with the gzip (1f 8b) or zlib (78 xx) marker; anything else is taken as the file itself.
    const bool isPacked = (*packed)[0] == 0x1f || (*packed)[0] == 0x78;
    std::optional<std::vector<uint8_t>> file = isPacked ? inflatePacked(*packed) : packed;
    if (!file) {
        error = "its textureImageData does not unpack";
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(file->data(), static_cast<int>(file->size()), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        error = "its textureImageData is not a picture";
        return nullptr;
    }
    auto pic = std::make_unique<Picture>();
    pic->name = name;
    pic->width = w;
    pic->height = h;
    pic->decoded = true;
    pic->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return pic;
}

// ---- simulation helpers ---------------------------------------------------------------

uint64_t seedFor(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a: the same file always draws the same sequence
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h == 0 ? 1 : h;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// ---- ParticleEmitter ----------------------------------------------------------------------

std::unique_ptr<ParticleEmitter> ParticleEmitter::load(const std::string& path, Log& log) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.warnOnce(path, "particle definition " + path + " is missing; the effect stays empty");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, log);
}

std::unique_ptr<ParticleEmitter> ParticleEmitter::parse(std::string_view xml, const std::string& name, Log& log) {
    std::string error;
    std::optional<PlistValues> values = readPlistDict(xml, error);
    std::optional<ParticleDefinition> definition;
    if (values) definition = readDefinition(*values, error);
    if (!definition) {
        log.warnOnce(name, "particle definition " + name + " is broken: " + error + "; the effect stays empty");
        return nullptr;
    }
    auto emitter = std::make_unique<ParticleEmitter>(std::move(*definition), name);
    if (!emitter->definition().embeddedTexture && emitter->textureName().empty())
        log.warnOnce(name + "#texture", "particle definition " + name + " names no texture; a placeholder is drawn");
    if (emitter->definition().embeddedTexture) {
        std::string why;
        auto picture = decodeEmbeddedPicture(values->at("textureImageData"), emitter->embeddedKey(), why);
        if (picture) {
            emitter->setEmbeddedPicture(std::move(picture));
        } else {
            const std::string& file = emitter->textureName();
            log.warnOnce(name + "#texture",
                         "particle definition " + name + ": " + why + "; " +
                             (file.empty() ? "a placeholder is drawn" : "drawing " + file + " instead"));
        }
    }
    return emitter;
}

ParticleEmitter::ParticleEmitter(ParticleDefinition definition, std::string name)
    : definition_(std::move(definition)), embeddedKey_(name + "#embedded"), randomState_(seedFor(name)) {
    particles_.reserve(static_cast<size_t>(definition_.maxParticles));
}

void ParticleEmitter::setEmbeddedPicture(std::unique_ptr<Picture> picture) { embedded_ = std::move(picture); }

ParticleBlend ParticleEmitter::blend() const {
    // GL_ONE (1) or GL_SRC_ALPHA (770) onto GL_ONE: light adds up (sparkles, glows).
    return definition_.blendDestination == 1 ? ParticleBlend::Additive : ParticleBlend::Normal;
}

void ParticleEmitter::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitBacklog_ = 0;
}

float ParticleEmitter::random11() {
    // xorshift64*: small, fast and the same on every platform.
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    const uint64_t r = randomState_ * 2685821657736338717ull;
    const double unit = static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
    return static_cast<float>(unit * 2.0 - 1.0);
}

void ParticleEmitter::emitOne() {
    const ParticleDefinition& d = definition_;
    Particle p;
    p.origin = origin_;
    p.position = {d.positionVariance.x * random11(), d.positionVariance.y * random11()};
    p.timeToLive = std::max(0.0f, d.life + d.lifeVariance * random11());
    const float life = std::max(p.timeToLive, 1e-4f);

    const ParticleColor start{clamp01(d.startColor.r + d.startColorVariance.r * random11()),
                              clamp01(d.startColor.g + d.startColorVariance.g * random11()),
                              clamp01(d.startColor.b + d.startColorVariance.b * random11()),
                              clamp01(d.startColor.a + d.startColorVariance.a * random11())};
    const ParticleColor end{clamp01(d.endColor.r + d.endColorVariance.r * random11()),
                            clamp01(d.endColor.g + d.endColorVariance.g * random11()),
                            clamp01(d.endColor.b + d.endColorVariance.b * random11()),
                            clamp01(d.endColor.a + d.endColorVariance.a * random11())};
    p.color = start;
    p.colorDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * random11());
    const float endSize = d.endSize < 0 ? p.size : std::max(0.0f, d.endSize + d.endSizeVariance * random11());
    p.sizeDelta = (endSize - p.size) / life;

    p.rotation = d.startSpin + d.startSpinVariance * random11();
    const float endSpin = d.endSpin + d.endSpinVariance * random11();
    p.rotationDelta = (endSpin - p.rotation) / life;

    const float direction = (d.angle + d.angleVariance * random11()) * kDegrees;
    if (d.mode == ParticleDefinition::Mode::Gravity) {
        const float speed = d.speed + d.speedVariance * random11();
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.radialAccel = d.radialAccel + d.radialAccelVariance * random11();
        p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * random11();
    } else {
        p.angle = direction;
        p.radius = d.maxRadius + d.maxRadiusVariance * random11();
        const float endRadius = d.minRadius + d.minRadiusVariance * random11();
        p.radiusDelta = (endRadius - p.radius) / life;
        p.degreesPerSecond = (d.rotatePerSecond + d.rotatePerSecondVariance * random11()) * kDegrees;
        p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    particles_.push_back(p);
}

void ParticleEmitter::update(double dt, bool emitting) {
    if (dt <= 0) return;
    const ParticleDefinition& d = definition_;
    const size_t most = static_cast<size_t>(d.maxParticles);
    if (emitting && withinDuration() && d.emissionRate > 0) {
        emitBacklog_ += dt * d.emissionRate;
        while (emitBacklog_ >= 1.0 - kTimeEpsilon && particles_.size() < most) {
            emitOne();
            emitBacklog_ -= 1.0;
        }
        // A full system does not save up particles for a burst later.
        if (particles_.size() >= most) emitBacklog_ = std::min(emitBacklog_, 1.0);
        elapsed_ += dt;
    } else if (!emitting) {
        emitBacklog_ = 0;
    }

    const float step = static_cast<float>(dt);
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= step;
        if (p.timeToLive <= 0) continue;
        if (d.mode == ParticleDefinition::Mode::Gravity) {
            const float length = p.position.length();
            const Vec2 radial = length > 0 ? p.position * (1.0f / length) : Vec2{};
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + d.gravity;
            p.velocity = p.velocity + accel * step;
            p.position = p.position + p.velocity * step;
        } else {
            p.angle += p.degreesPerSecond * step;
            p.radius += p.radiusDelta * step;
            p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
        }
        p.color = {clamp01(p.color.r + p.colorDelta.r * step), clamp01(p.color.g + p.colorDelta.g * step),
                   clamp01(p.color.b + p.colorDelta.b * step), clamp01(p.color.a + p.colorDelta.a * step)};
        p.size = std::max(0.0f, p.size + p.sizeDelta * step);
        p.rotation += p.rotationDelta * step;
        // Compact in place: drawing order stays the order of emission.
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

}  // namespace engine
