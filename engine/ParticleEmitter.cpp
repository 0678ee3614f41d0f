/*
 * Builds a particle emitter from a definition file and steps its particles. Loading reads the
 * file, parsing turns its text into a definition, and the constructor seeds the random state from
 * the name. Each update first emits the particles that are due, then ages and moves all live ones,
 * dropping the expired. A particle's random choices and rates of change are fixed at emission, so
 * stepping draws no random numbers.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/ParticleFile.h"

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Frame steps of 1/60 s do not add up exactly; a particle due on this frame is emitted on it.
constexpr double kTimeEpsilon = 1e-7;

// ---- simulation helpers ---------------------------------------------------------------

// Seeded from the file's own name, not its folder: the same effect draws the same sequence
// wherever the game is installed or its resources are read from.
uint64_t seedFor(std::string_view path) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is the
    // name.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // The xorshift steps in random11 would keep a zero state at zero for good.
    return h == 0 ? 1 : h;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// ---- ParticleEmitter ----------------------------------------------------------------------

std::unique_ptr<ParticleEmitter> ParticleEmitter::load(const std::string& path, Log& log) {
    const FileRead file = readRegularFile(path, kMostParticleFileBytes);
    if (file.status == FileRead::Status::Missing) {
        log.warnOnce(path, "particle definition " + path + " is missing; the effect stays empty");
        return nullptr;
    }
    if (!file.ok()) {
        log.warnOnce(path, "particle definition " + path + " is refused (" + file.reason + "); the effect stays empty");
        return nullptr;
    }
    return parse(file.data, path, log);
}

// Returns null when the text yields no definition. The name ends up in the embedded picture's key
// as well as in the seed.
std::unique_ptr<ParticleEmitter> ParticleEmitter::parse(std::string_view xml, const std::string& name, Log& log) {
    std::optional<ParticleFile> file = readParticleFile(xml, name, log);
    if (!file) return nullptr;
    auto emitter = std::make_unique<ParticleEmitter>(std::move(file->definition), name);
    if (file->embedded) emitter->setEmbeddedPicture(std::move(file->embedded));
    return emitter;
}

ParticleEmitter::ParticleEmitter(ParticleDefinition definition, std::string name)
    : definition_(std::move(definition)), embeddedKey_(name + std::string(kEmbeddedSuffix)), randomState_(seedFor(name)) {
    // maxParticles must not be negative, as the cast would make it a huge count. update never
    // exceeds it, so emission does not reallocate.
    particles_.reserve(static_cast<size_t>(definition_.maxParticles));
}

void ParticleEmitter::setEmbeddedPicture(std::unique_ptr<Picture> picture) { embedded_ = std::move(picture); }

ParticleBlend ParticleEmitter::blend() const {
    // GL_ONE (1) or GL_SRC_ALPHA (770) onto GL_ONE: light adds up (sparkles, glows).
    return definition_.blendDestination == 1 ? ParticleBlend::Additive : ParticleBlend::Normal;
}

// The random state is left alone, so a second run continues the sequence instead of replaying the
// first.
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
    // The top 53 bits fill a double's precision exactly: a shifted value of 2^52 gives 0.5, which
    // becomes 0 below. The final cast to float can round up to 1.
    const double unit = static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
    return static_cast<float>(unit * 2.0 - 1.0);
}

// The order and number of random11 calls are part of the effect's look: adding, dropping or moving
// one changes every later particle. Braced lists evaluate left to right, so the draws inside them
// have a fixed order too.
void ParticleEmitter::emitOne() {
    const ParticleDefinition& d = definition_;
    Particle p;
    p.origin = origin_;
    p.position = {d.positionVariance.x * random11(), d.positionVariance.y * random11()};
    p.timeToLive = std::max(0.0f, d.life + d.lifeVariance * random11());
    // Divisor for the rates below, kept above zero for particles with no lifetime. timeToLive
    // itself stays 0, so such a particle goes in its first step.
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
    // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.colorDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * random11());
    // A negative end size keeps the start size, making sizeDelta 0, and takes no random draw.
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
        // Holds radians per second, despite the field's name, because update adds it straight to
        // the angle.
        p.degreesPerSecond = (d.rotatePerSecond + d.rotatePerSecondVariance * random11()) * kDegrees;
        // Replaces the offset drawn from positionVariance above, which therefore has no effect in
        // radius mode.
        p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    particles_.push_back(p);
}

void ParticleEmitter::update(double dt, bool emitting) {
    if (dt <= 0) return;
    const ParticleDefinition& d = definition_;
    const size_t most = static_cast<size_t>(d.maxParticles);
    if (emitting && withinDuration() && d.emissionRate > 0) {
        // At 30 particles a second, a 1/60 s frame adds 0.5, so one is emitted every second frame.
        // The fraction carries over between frames.
        emitBacklog_ += dt * d.emissionRate;
        while (emitBacklog_ >= 1.0 - kTimeEpsilon && particles_.size() < most) {
            // A new particle is also stepped by the whole dt in the loop below.
            emitOne();
            emitBacklog_ -= 1.0;
        }
        // A full system does not save up particles for a burst later.
        if (particles_.size() >= most) emitBacklog_ = std::min(emitBacklog_, 1.0);
        // Counts only time spent emitting, so switching emission off does not use up the duration.
        elapsed_ += dt;
    } else if (!emitting) {
        emitBacklog_ = 0;
    }

    const float step = static_cast<float>(dt);
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= step;
        // Not counted in kept, so a later survivor or the final resize overwrites or drops it.
        if (p.timeToLive <= 0) continue;
        if (d.mode == ParticleDefinition::Mode::Gravity) {
            const float length = p.position.length();
            // Exactly at the origin there is no outward direction; zero avoids a division by zero
            // and leaves gravity alone to act.
            const Vec2 radial = length > 0 ? p.position * (1.0f / length) : Vec2{};
            // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + d.gravity;
            p.velocity = p.velocity + accel * step;
            // Uses the velocity just updated: from rest, an acceleration of 100 over 0.1 s gives
            // speed 10 and a move of 1 in that same step.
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
    // kept never exceeds the current size, so this only cuts off the leftover tail.
    particles_.resize(kept);
}

}  // namespace engine
