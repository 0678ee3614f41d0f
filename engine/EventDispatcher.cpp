/*
 * Offers a new touch to the listeners from front to back and remembers those that claim it, so
 * that moves and the end go to them alone. Listeners are tracked by id, because callbacks may add
 * or remove some while a dispatch runs. Removal then only marks an entry, and the sweep waits
 * until the outermost dispatch is done.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// Visits nodes in drawing order: children below z 0, the node, then the rest.
template <class Fn>
void visitInDrawOrder(Node& node, const Fn& fn) {
    // Relies on the children being sorted by z, as the first loop stops at the first one not below
    // 0. Children at -1, 0 and 2 give -1, the node, 0, 2.
    const auto& kids = node.children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visitInDrawOrder(*kids[i], fn);
    fn(node);
    for (; i < kids.size(); ++i) visitInDrawOrder(*kids[i], fn);
}

}  // namespace

void EventDispatcher::addTouchListener(Node& node, TouchListener listener) {
    listeners_.push_back(Registered{&node, std::move(listener), nextId_++});
}

void EventDispatcher::removeListenersOf(const Node& node) {
    for (auto& r : listeners_)
        if (r.node == &node) r.alive = false;
    if (dispatchDepth_ == 0) sweep();
}

void EventDispatcher::sweep() {
    std::erase_if(listeners_, [](const Registered& r) { return !r.alive; });
}

// The pointer holds only until listeners_ next changes, so callers look it up again for each id.
EventDispatcher::Registered* EventDispatcher::find(uint64_t id) {
    for (auto& r : listeners_)
        if (r.id == id && r.alive) return &r;
    return nullptr;
}

// The reversal also applies within a node: of two listeners on it, the one added later is asked
// first.
void EventDispatcher::collectInPriorityOrder(Node& scene) {
    ordered_.clear();
    visitInDrawOrder(scene, [this](Node& n) {
        for (const auto& r : listeners_)
            if (r.alive && r.node == &n && n.isActive()) ordered_.push_back(r.id);
    });
    std::reverse(ordered_.begin(), ordered_.end());
}

void EventDispatcher::touchBegan(Node& scene, Vec2 location) {
    touch_ = Touch{location, location, location};
    claimers_.clear();
    collectInPriorityOrder(scene);
    ++dispatchDepth_;
    for (uint64_t id : ordered_) {
        Registered* r = find(id);
        if (r == nullptr || !r->listener.onBegan) continue;
        // Copied before the call, because a callback that adds a listener may reallocate
        // listeners_ and leave r dangling.
        const bool swallow = r->listener.swallow;
        const auto onBegan = r->listener.onBegan;  // the listener may go away inside
        if (!onBegan(touch_)) continue;
        claimers_.push_back(id);
        if (swallow) break;
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) sweep();
}

void EventDispatcher::touchMoved(Vec2 location) {
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    ++dispatchDepth_;
    for (uint64_t id : claimers_) {
        Registered* r = find(id);
        // An inactive claimer misses this move but keeps its claim, so it gets later ones if it
        // becomes active again.
        if (r == nullptr || !r->node->isActive()) continue;
        const bool swallow = r->listener.swallow;
        if (r->listener.onMoved) {
            const auto onMoved = r->listener.onMoved;
            onMoved(touch_);
        }
        if (swallow) break;
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) sweep();
}

void EventDispatcher::touchEnded(Vec2 location) {
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    std::vector<uint64_t> claimers;
    // The claims are taken out before any callback runs, so one that starts or cancels a touch
    // cannot alter the list being walked.
    claimers.swap(claimers_);
    ++dispatchDepth_;
    for (uint64_t id : claimers) {
        Registered* r = find(id);
        if (r == nullptr || !r->node->isActive()) continue;
        const bool swallow = r->listener.swallow;
        if (r->listener.onEnded) {
            const auto onEnded = r->listener.onEnded;
            onEnded(touch_);
        }
        if (swallow) break;
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) sweep();
    claimers.clear();
    // If a callback began a new touch, claimers_ already holds its claims and must not be swapped
    // away.
    if (claimers_.empty()) claimers_.swap(claimers);  // keep the capacity
}

// Keys cannot be claimed or swallowed. The nodes are gathered first, so no handler runs while the
// tree is being walked.
void EventDispatcher::keyReleased(Node& scene, int keyCode) {
    keyNodes_.clear();
    visitInDrawOrder(scene, [this](Node& n) {
        if (n.keyReleasedHandler() && n.isActive()) keyNodes_.push_back(&n);
    });
    // Handlers may replace the scene; that is queued, so the nodes stay alive
    // for this loop. Copy the handler in case the node drops it.
    std::vector<Node*> nodes;
    nodes.swap(keyNodes_);
    for (Node* n : nodes) {
        const auto handler = n->keyReleasedHandler();
        if (handler) handler(keyCode);
    }
    nodes.clear();
    keyNodes_.swap(nodes);
}

void EventDispatcher::cancelTouch() { claimers_.clear(); }

}  // namespace engine
