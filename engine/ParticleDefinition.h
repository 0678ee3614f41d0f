#pragma once
// The values of a particle effect, as a particle-designer property list
// gives them (see ParticleFile.h for reading one).

#include <string>

#include "engine/Geometry.h"

namespace engine {

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const ParticleColor&) const = default;
};

enum class ParticleBlend { Normal, Additive };

// Every value the game's particle files use, as read from the property list.
struct ParticleDefinition {
    enum class Mode { Gravity, Radius };
    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float duration = -1;     // seconds of emission after a restart; -1 is endless
    float emissionRate = 0;  // particles per second (maxParticles / particleLifespan when the file has none)
    float life = 0, lifeVariance = 0;
    float angle = 0, angleVariance = 0;  // degrees, 0 right, 90 up
    float speed = 0, speedVariance = 0;
    Vec2 positionVariance;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    // Radius mode: a particle starts maxRadius from the emitter and ends minRadius from it.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float endSize = 0, endSizeVariance = 0;  // -1: the start size throughout
    ParticleColor startColor, startColorVariance;
    ParticleColor endColor, endColorVariance;
    float startSpin = 0, startSpinVariance = 0;  // degrees, clockwise
    float endSpin = 0, endSpinVariance = 0;
    int blendSource = 770, blendDestination = 771;  // GL blend constants
    std::string textureFileName;                    // a picture in the resources
    bool embeddedTexture = false;                   // the file carries its own pixels (textureImageData)
};

}  // namespace engine
