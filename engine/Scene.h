#pragma once
// The root of one screen's scene graph, as the director runs it.

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Scene final : public Node {
public:
    explicit Scene(std::string screenName = "Scene");
    const std::string& screenName() const { return screenName_; }

    // Keeps the pictures of a group (a screen's, from the resources' index)
    // while this scene lives, and has them loaded ahead of need from now on:
    // a screen keeps its own group, and the group of the screen it opens next.
    void keepPictureGroup(const std::string& group);
    const std::vector<std::string>& pictureGroups() const { return pictureGroups_; }
    const char* typeName() const override { return "Scene"; }

private:
    std::string screenName_;
    std::vector<std::string> pictureGroups_;
};

}  // namespace engine
