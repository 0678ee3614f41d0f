/*
 * Sizes a scene to the director's design size and records the picture groups it keeps.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::Scene(std::string screenName) : screenName_(std::move(screenName)) {
    setContentSize(Engine::current().director().designSize());
}

void Scene::keepPictureGroup(const std::string& group) {
    // A group already listed is not prepared again.
    if (std::find(pictureGroups_.begin(), pictureGroups_.end(), group) != pictureGroups_.end()) return;
    pictureGroups_.push_back(group);
    Engine::current().textures().prepareGroup(group);
}

}  // namespace engine
