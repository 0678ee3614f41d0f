#pragma once
// A node of the scene graph. A node owns its children; everything else (screens,
// actions, listeners) holds plain pointers that the node's destructor makes safe:
// destroying a node cancels its actions, timers and listeners.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class Engine;
class JsonWriter;
struct Touch;

struct TouchListener {
    std::function<bool(const Touch&)> onBegan;  // true claims the touch
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    bool swallow = false;  // a claimed touch is hidden from the listeners below
};

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // ---- hierarchy ----
    Node* addChild(std::unique_ptr<Node> child, int z = 0);
    template <class T>
    T* add(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        addChild(std::move(child), z);
        return raw;
    }
    void removeChild(Node* child);  // destroys it
    void removeFromParent();        // destroys this node
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // Children in drawing order: by z-order, equal z in insertion order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }

    // ---- properties ----
    void setPosition(Vec2 p) { position_ = p; }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float rotation() const { return rotation_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    bool isShown() const;  // it and every ancestor visible
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& name() const { return name_; }

    // ---- geometry ----
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle transformed into the parent's coordinates.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // ---- actions and timers ----
    void runAction(ActionPtr action);
    void stopAllActions();
    size_t numberOfRunningActions() const;
    // Calls fn every interval seconds of running time; returns a handle for unschedule.
    int schedule(std::function<void(float)> fn, double interval);
    void unschedule(int handle);
    void unscheduleAllTimers();
    // Every action and timer of this node and all its descendants.
    void stopActionsAndTimersRecursively();
    // Per-frame update (particle systems); not affected by stopping actions.
    void scheduleUpdate();
    virtual void update(double /*dt*/) {}

    // ---- input ----
    void addTouchListener(TouchListener listener);
    void setKeyReleasedHandler(std::function<void(int keyCode)> handler);
    const std::function<void(int)>& keyReleasedHandler() const { return keyHandler_; }

    // ---- lifecycle, driven by the director ----
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    bool isActive() const { return running_ && !paused_; }
    void enterTree();  // becomes part of the running scene
    void exitTree();
    void pauseTree();  // a scene pushed over this one
    void resumeTree();

    // ---- introspection (scene dumps, rendering) ----
    virtual const char* typeName() const { return "Node"; }
    // Adds the names of the pictures this node may show (not its children's).
    virtual void addPictureNames(std::unordered_set<std::string>& /*out*/) const {}
    virtual void describe(JsonWriter&) const {}
    Engine& engine() const { return *engine_; }
    // Nodes made since the program started (for measuring which frames build something).
    static uint64_t createdCount();

private:
    void activationChanged();
    template <class Pending, class Start>
    void forEachChildToStart(Pending pending, Start start);

    Engine* engine_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    uint64_t arrival_ = 0;
    int z_ = 0;

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    std::string name_;

    bool running_ = false;
    bool paused_ = false;
    bool hasListeners_ = false;
    std::function<void(int)> keyHandler_;
};

}  // namespace engine
