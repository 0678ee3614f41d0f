#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/ParticleEmitter.h"
#include "engine/TextureCache.h"

namespace engine {

ParticleSystem::ParticleSystem(std::string file) : file_(std::move(file)) {
    setAnchorPoint({0.5f, 0.5f});
    emitter_ = ParticleEmitter::load(engine().textures().pathOf(file_), engine().log());
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::resetSystem() {
    active_ = true;
    if (emitter_) emitter_->restart();
}

// Only emission ends; update() goes on stepping the live particles until they expire.
void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::update(double dt) {
    if (!emitter_) return;
    // New particles start where the system stands in the scene now; older ones stay put.
    const Vec2 anchor{anchorPoint().x * contentSize().width, anchorPoint().y * contentSize().height};
    emitter_->setOrigin(convertToWorldSpace(anchor));
    emitter_->update(dt, active_);
}

void ParticleSystem::describe(JsonWriter& w) const {
    w.field("file", file_);
    w.field("active", active_);
}

void ParticleSystem::addPictureNames(std::unordered_set<std::string>& out) const {
    if (!emitter_) return;
    if (emitter_->embeddedPicture() != nullptr)
        out.insert(emitter_->embeddedKey());  // its texture is made from the file's own pixels
    else if (!emitter_->textureName().empty())
        out.insert(emitter_->textureName());
}

}  // namespace engine
