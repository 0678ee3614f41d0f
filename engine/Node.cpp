#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"

namespace engine {

namespace {
uint64_t nextArrival = 0;
int nextTimerHandle = 1;

// The nodes whose subtree is being started or resumed, innermost first.
// Starting a node runs the instant head steps of its actions, and such a
// callback may destroy any of them (or their children): the walk must stop
// for a node that is gone.
struct Activation {
    const Node* node;
    bool destroyed;
    Activation* outer;
};
Activation* activations = nullptr;

class ActivationScope {
public:
    explicit ActivationScope(const Node* node) : self_{node, false, activations} { activations = &self_; }
    ~ActivationScope() { activations = self_.outer; }
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;
    bool destroyed() const { return self_.destroyed; }

private:
    Activation self_;
};
}  // namespace

Node::Node() : engine_(&Engine::current()), arrival_(nextArrival++) {}

uint64_t Node::createdCount() { return nextArrival; }

Node::~Node() {
    for (Activation* a = activations; a != nullptr; a = a->outer)
        if (a->node == this) a->destroyed = true;
    // Children first, so a child's cleanup never sees a half-destroyed parent.
    children_.clear();
    engine_->actions().removeAll(*this);
    if (hasListeners_) engine_->events().removeListenersOf(*this);
}

Node* Node::addChild(std::unique_ptr<Node> child, int z) {
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    // After every sibling with the same or a lower z: equal z keeps insertion order.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const std::unique_ptr<Node>& n) { return value < n->z_; });
    children_.insert(at, std::move(child));
    if (paused_) raw->pauseTree();
    if (running_) raw->enterTree();
    return raw;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    if (parent_ == nullptr) return;
    std::stable_sort(parent_->children_.begin(), parent_->children_.end(),
                     [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                         if (a->z_ != b->z_) return a->z_ < b->z_;
                         return a->arrival_ < b->arrival_;
                     });
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->exitTree();
    owned->parent_ = nullptr;
    // owned is destroyed here, cancelling its actions and listeners
}

void Node::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    // From the back, each child taken straight off the end: one pass however many there are.
    while (!children_.empty()) {
        std::unique_ptr<Node> owned = std::move(children_.back());
        children_.pop_back();
        owned->exitTree();
        owned->parent_ = nullptr;
    }
}

bool Node::isShown() const {
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Affine Node::nodeToParentTransform() const {
    const double rad = rotation_ * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad));
    const float s = static_cast<float>(std::sin(rad));
    // translate(position) * rotate(clockwise) * scale * translate(-anchor in points)
    Affine m;
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    const float ax = anchor_.x * contentSize_.width;
    const float ay = anchor_.y * contentSize_.height;
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverted().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

void Node::runAction(ActionPtr action) { engine_->actions().add(*this, std::move(action)); }

void Node::stopAllActions() { engine_->actions().remove(*this, ActionManager::Kind::Action); }

size_t Node::numberOfRunningActions() const { return engine_->actions().count(*this, ActionManager::Kind::Action); }

int Node::schedule(std::function<void(float)> fn, double interval) {
    const int handle = nextTimerHandle++;
    auto tick = [fn = std::move(fn), interval] { fn(static_cast<float>(interval)); };
    engine_->actions().add(*this, repeatForever(sequence(delay(interval), call(std::move(tick)))),
                           ActionManager::Kind::Timer, handle);
    return handle;
}

void Node::unschedule(int handle) { engine_->actions().removeHandle(*this, handle); }

void Node::unscheduleAllTimers() { engine_->actions().remove(*this, ActionManager::Kind::Timer); }

void Node::stopActionsAndTimersRecursively() {
    stopAllActions();
    unscheduleAllTimers();
    for (auto& c : children_) c->stopActionsAndTimersRecursively();
}

void Node::scheduleUpdate() {
    // An endless per-frame step; the manager's Update kind survives stopAllActions.
    class PerFrame final : public Action {
    public:
        double duration() const override { return -1; }

    protected:
        void start(Node&) override {}
        double step(Node& n, double dt) override {
            if (dt > 0) n.update(dt);
            return kRunning;
        }
    };
    engine_->actions().add(*this, std::make_unique<PerFrame>(), ActionManager::Kind::Update);
}

void Node::addTouchListener(TouchListener listener) {
    hasListeners_ = true;
    engine_->events().addTouchListener(*this, std::move(listener));
}

void Node::setKeyReleasedHandler(std::function<void(int)> handler) { keyHandler_ = std::move(handler); }

void Node::activationChanged() {
    if (isActive()) engine_->actions().nodeActivated(*this);
}

template <class Pending, class Start>
void Node::forEachChildToStart(Pending pending, Start start) {
    // Starting a child may add, remove or destroy children (or this node):
    // children already started are skipped, and the list is scanned again
    // when it moved under the loop.
    ActivationScope self(this);
    activationChanged();
    for (size_t i = 0; !self.destroyed() && i < children_.size(); ++i) {
        Node* child = children_[i].get();
        if (!pending(*child)) continue;
        start(*child);
        if (!self.destroyed() && (i >= children_.size() || children_[i].get() != child)) i = static_cast<size_t>(-1);
    }
}

void Node::enterTree() {
    running_ = true;
    forEachChildToStart([](const Node& c) { return !c.running_; }, [](Node& c) { c.enterTree(); });
}

void Node::exitTree() {
    running_ = false;
    for (auto& c : children_) c->exitTree();
}

void Node::pauseTree() {
    paused_ = true;
    for (auto& c : children_) c->pauseTree();
}

void Node::resumeTree() {
    paused_ = false;
    forEachChildToStart([](const Node& c) { return c.paused_; }, [](Node& c) { c.resumeTree(); });
}

}  // namespace engine
