#pragma once
// A particle effect loaded from a particle-designer property list. The game
// restarts it for a burst and stops it to end emission; particles already
// emitted live out their life. The simulation steps on the engine clock.

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class ParticleEmitter;

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string file);
    ~ParticleSystem() override;
    static std::unique_ptr<ParticleSystem> create(std::string file) {
        return std::make_unique<ParticleSystem>(std::move(file));
    }

    void resetSystem();  // restart: clears live particles and emits again
    void stopSystem();   // ends emission
    bool isActive() const { return active_; }
    const std::string& file() const { return file_; }

    // The simulation (null until a definition has been loaded).
    ParticleEmitter* emitter() const { return emitter_.get(); }

    void update(double dt) override;
    const char* typeName() const override { return "ParticleSystem"; }
    void addPictureNames(std::unordered_set<std::string>& out) const override;
    void describe(JsonWriter& w) const override;

private:
    std::string file_;
    bool active_ = true;
    std::unique_ptr<ParticleEmitter> emitter_;
};

}  // namespace engine
