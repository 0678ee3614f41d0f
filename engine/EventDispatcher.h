#pragma once
// Delivers single touches and key releases to the listeners of the running
// scene, front-most node first (the reverse of drawing order). A listener that
// claims a touch when it begins receives its moves and its end; a swallowing
// claimer hides the touch from the listeners behind it.

#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class EventDispatcher {
public:
    void addTouchListener(Node& node, TouchListener listener);
    void removeListenersOf(const Node& node);

    void touchBegan(Node& scene, Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void keyReleased(Node& scene, int keyCode);
    // Forgets the current touch (a transition started, or the scene went away).
    void cancelTouch();

private:
    struct Registered {
        Node* node;
        TouchListener listener;
        uint64_t id;
        bool alive = true;
    };
    void collectInPriorityOrder(Node& scene);
    Registered* find(uint64_t id);
    void sweep();

    std::vector<Registered> listeners_;
    std::vector<uint64_t> ordered_;   // scratch, reused between touches
    std::vector<uint64_t> claimers_;
    std::vector<Node*> keyNodes_;     // scratch
    Touch touch_;
    uint64_t nextId_ = 1;
    int dispatchDepth_ = 0;
};

}  // namespace engine
