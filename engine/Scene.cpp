/*
 * Gives a scene the director's design size as its content size.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

Scene::Scene(std::string screenName) : screenName_(std::move(screenName)) {
    setContentSize(Engine::current().director().designSize());
}

}  // namespace engine
