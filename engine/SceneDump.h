#pragma once
// Writes a node and its subtree as JSON: type, picture or text, transform,
// visibility and the bounding box in screen design units.

namespace engine {

class JsonWriter;
class Node;

void dumpTree(const Node& node, JsonWriter& w);

}  // namespace engine
