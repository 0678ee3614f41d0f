/*
 * Gathers picture names by walking each live scene's node tree and adding the groups that scene
 * keeps. Names are only added to the caller's set, so earlier entries stay and duplicates merge.
 */
#include "engine/LivePictures.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

namespace engine {

void collectNodePictures(const Node& node, std::unordered_set<std::string>& out) {
    node.addPictureNames(out);
    for (const auto& child : node.children()) collectNodePictures(*child, out);
}

void collectLivePictures(const Director& director, TextureCache& pictures, std::unordered_set<std::string>& out) {
    director.forEachLiveScene([&](const Scene& scene) {
        collectNodePictures(scene, out);
        for (const std::string& group : scene.pictureGroups())
            for (const std::string& name : pictures.group(group)) out.insert(name);
    });
}

}  // namespace engine
