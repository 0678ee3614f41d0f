#include "engine/ParticleEmitter.h"

#include <filesystem>

#include "engine/Log.h"

namespace engine {

std::unique_ptr<ParticleEmitter> ParticleEmitter::load(const std::string& path, Log& log) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        log.warnOnce(path, "particle definition " + path + " is missing; the effect stays empty");
        return nullptr;
    }
    return std::make_unique<ParticleEmitter>();
}

void ParticleEmitter::restart() {}

void ParticleEmitter::update(double, bool) {}

}  // namespace engine
