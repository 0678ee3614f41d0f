#pragma once
// The root of one screen's scene graph, as the director runs it.

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class Scene final : public Node {
public:
    explicit Scene(std::string screenName = "Scene");
    const std::string& screenName() const { return screenName_; }
    const char* typeName() const override { return "Scene"; }

private:
    std::string screenName_;
};

}  // namespace engine
