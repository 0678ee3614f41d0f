#pragma once
// The pictures the live screens use: the running screen, the screens paused
// beneath it and the one leaving in a transition. Every picture their nodes
// name (a button's pressed picture too) and every picture of the groups they
// keep count; what is not among them can be let go.

#include <string>
#include <unordered_set>

namespace engine {

class Director;
class Node;
class TextureCache;

void collectLivePictures(const Director& director, TextureCache& pictures, std::unordered_set<std::string>& out);
// The pictures a node and its descendants name now.
void collectNodePictures(const Node& node, std::unordered_set<std::string>& out);

}  // namespace engine
