/*
 * Walks a node tree depth first, writing one JSON object per node with its children nested inside
 * in the order the node holds them. Hidden nodes are written too, with their flags.
 */
#include "engine/SceneDump.h"

#include "engine/JsonWriter.h"
#include "engine/Node.h"

namespace engine {

void dumpTree(const Node& node, JsonWriter& w) {
    w.beginObject();
    w.field("type", node.typeName());
    if (!node.name().empty()) w.field("name", node.name());
    // The node adds its own fields to the object still open here, so this must stay before
    // endObject.
    node.describe(w);
    w.key("x").number(node.position().x, 2);
    w.key("y").number(node.position().y, 2);
    w.field("z", node.localZOrder());
    w.key("scale").beginArray().number(node.scaleX(), 3).number(node.scaleY(), 3).endArray();
    w.key("rotation").number(node.rotation(), 2);
    w.field("opacity", static_cast<int>(node.opacity()));
    w.field("visible", node.isVisible());
    w.field("shown", node.isShown());
    const Rect box = node.worldBoundingBox();
    w.key("box").beginArray().number(box.minX(), 1).number(box.minY(), 1).number(box.size.width, 1).number(box.size.height, 1).endArray();
    w.key("children").beginArray();
    for (const auto& child : node.children()) dumpTree(*child, w);
    w.endArray();
    w.endObject();
}

}  // namespace engine
