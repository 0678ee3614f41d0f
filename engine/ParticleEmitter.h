#pragma once
// The simulation behind a particle system: loads a particle-designer property
// list (XML plist) and steps its particles on the engine clock.
//
// Particles are emitted at the system's place in the scene and stay where they
// were emitted: moving the system (a finger trail, a shower spout being
// dragged) leaves the older particles behind. Each emitter has its own fixed
// random sequence, so a run always looks the same, and the C library's rand()
// that the game uses is never touched.
//
//   auto e = ParticleEmitter::load(path, log);   // null with a warning when broken
//   e->setOrigin({548, 320});
//   e->update(1.0 / 60, true);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ParticleDefinition.h"
#include "engine/TextureCache.h"

namespace engine {

class Log;

struct Particle {
    Vec2 origin;    // where the emitter stood in the scene when it was emitted
    Vec2 position;  // offset from the origin
    Vec2 velocity;  // gravity mode
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, radiusDelta = 0;  // radius mode
    ParticleColor color, colorDelta;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;
    float timeToLive = 0;

    Vec2 scenePosition() const { return origin + position; }
};

class ParticleEmitter {
public:
    // Null (with a warning) when the file is missing or not a particle definition.
    static std::unique_ptr<ParticleEmitter> load(const std::string& path, Log& log);
    // The same from the file's text; name is used in warnings and as the random seed.
    static std::unique_ptr<ParticleEmitter> parse(std::string_view xml, const std::string& name, Log& log);

    ParticleEmitter(ParticleDefinition definition, std::string name);

    // Clears live particles and starts emitting from the beginning of the duration.
    void restart();
    // Where new particles start, in scene coordinates.
    void setOrigin(Vec2 scenePoint) { origin_ = scenePoint; }
    Vec2 origin() const { return origin_; }
    // Advances live particles; emits new ones while emitting is true and the duration lasts.
    void update(double dt, bool emitting);

    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleDefinition& definition() const { return definition_; }
    ParticleBlend blend() const;
    // Whether the duration still allows emission (always true for endless systems).
    bool withinDuration() const { return definition_.duration < 0 || elapsed_ + 1e-7 < definition_.duration; }

    // The picture to draw each particle with: the pixels stored in the file when
    // it has them, otherwise the picture named by textureFileName.
    const Picture* embeddedPicture() const { return embedded_.get(); }
    const std::string& textureName() const { return definition_.textureFileName; }
    // A cache key for the embedded pixels, unique to this definition file.
    const std::string& embeddedKey() const { return embeddedKey_; }
    // Whether a picture name is such a key (no file to load it from).
    static bool isEmbeddedKey(std::string_view name) { return name.ends_with(kEmbeddedSuffix); }

    void setEmbeddedPicture(std::unique_ptr<Picture> picture);

private:
    static constexpr std::string_view kEmbeddedSuffix = "#embedded";
    void emitOne();
    float random11();  // uniform in [-1, 1]

    ParticleDefinition definition_;
    std::string embeddedKey_;
    std::unique_ptr<Picture> embedded_;
    std::vector<Particle> particles_;
    Vec2 origin_;
    double elapsed_ = 0;
    double emitBacklog_ = 0;  // fractional particles owed to the emission rate
    uint64_t randomState_;
};

}  // namespace engine
