#pragma once
// The simulation behind a particle system: loads a particle-designer
// property list and steps its particles.

#include <memory>
#include <string>

namespace engine {

class Log;

class ParticleEmitter {
public:
    // Null (with a warning) when the file is missing or not a particle definition.
    static std::unique_ptr<ParticleEmitter> load(const std::string& path, Log& log);

    void restart();
    // Advances live particles; emits new ones while emitting is true.
    void update(double dt, bool emitting);
};

}  // namespace engine
