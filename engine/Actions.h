/*
 * Declares the actions that change a node's place, size, angle, opacity, colour or visibility,
 * those that wait or call back, and the composites that combine them. Interval actions get their
 * timing from IntervalAction and supply only begin() and update(); instant ones supply only
 * fire(). The factories wrap each in an ActionPtr, and a composite owns the actions moved into it,
 * so a timeline is a tree with a single owner. Targets are fixed at construction, while starting
 * values are read from the node when the action starts.
 */
#pragma once
// The concrete actions and the factory functions screens build timelines with:
//
//   node->runAction(sequence(delay(1.0), call([this] { start(); })));

#include <functional>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

// Writes an absolute position every frame, so moves made by anything else while it runs are lost.
class MoveTo final : public IntervalAction {
public:
    MoveTo(double d, Vec2 to) : IntervalAction(d), to_(to) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    Vec2 from_, to_;
};

// Relative to where the node is when the step starts. Moves made meanwhile by
// anything else (setPosition, another move) are kept: an arrow moved while it
// bobs goes on bobbing around its new place.
class MoveBy final : public IntervalAction {
public:
    MoveBy(double d, Vec2 by) : IntervalAction(d), by_(by) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    // last_ is the position this action itself set on the previous frame; any difference from the
    // node's current position is a move made by others.
    Vec2 from_, by_, last_;
};

class ScaleTo final : public IntervalAction {
public:
    ScaleTo(double d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Turns to an absolute angle the shorter way round.
class RotateTo final : public IntervalAction {
public:
    RotateTo(double d, float angle) : IntervalAction(d), to_(angle) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    // delta_ is the signed turn chosen in begin(); to_ is kept unchanged, so a repeat works out
    // the turn again from the node's angle at that time.
    float from_ = 0, delta_ = 0, to_;
};

// The angle is not wrapped, so 720 makes two full turns and a negative value turns the other way.
class RotateBy final : public IntervalAction {
public:
    RotateBy(double d, float angle) : IntervalAction(d), by_(angle) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    float from_ = 0, by_;
};

class FadeTo final : public IntervalAction {
public:
    FadeTo(double d, int opacity) : IntervalAction(d), to_(opacity) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    int from_ = 255, to_;
};

class TintTo final : public IntervalAction {
public:
    TintTo(double d, Color3B to) : IntervalAction(d), to_(to) {}
protected:
    void begin(Node& n) override;
    void update(Node& n, double t) override;
private:
    Color3B from_, to_;
};

// Both hooks are empty because the waiting is done by the elapsed time in IntervalAction, which
// also returns the overshoot to the sequence.
class Delay final : public IntervalAction {
public:
    explicit Delay(double d) : IntervalAction(d) {}
protected:
    void begin(Node&) override {}
    void update(Node&, double) override {}
};

// The callback may stop the node's actions or destroy the node, so nothing may use the node after
// it; composites look at the cancel flag first. An empty function is allowed and does nothing.
class CallFunc final : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
protected:
    void fire(Node&) override;
private:
    std::function<void()> fn_;
};

class SetVisible final : public InstantAction {
public:
    explicit SetVisible(bool v) : visible_(v) {}
protected:
    void fire(Node& n) override;
private:
    bool visible_;
};

// Runs its steps one after another, carrying leftover time into the next.
class Sequence final : public Action {
public:
    // No step may be null: bindCancelFlag() and start() call into every one without a check.
    explicit Sequence(std::vector<ActionPtr> steps);
    double duration() const override;
    void bindCancelFlag(const bool* flag) override;
protected:
    void start(Node& n) override;
    double step(Node& n, double dt) override;
private:
    std::vector<ActionPtr> steps_;
    // Stays on the unfinished step between frames, so finished steps are not run again until
    // start() sets it back to 0.
    size_t index_ = 0;
};

// Runs its actions at the same time; finishes with the longest.
class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions);
    double duration() const override;
    void bindCancelFlag(const bool* flag) override;
protected:
    void start(Node& n) override;
    double step(Node& n, double dt) override;
private:
    std::vector<ActionPtr> actions_;
    std::vector<double> leftover_;  // < 0 while the action still runs
};

// Repeats its action without end, carrying leftover time into the next round.
class RepeatForever final : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    // Negative because there is no finite length. Spawn::duration() takes its maximum from 0
    // upwards, so an endless child does not affect it.
    double duration() const override { return -1; }
    void bindCancelFlag(const bool* flag) override;
protected:
    // Only marks the inner action for a fresh start; it actually starts in the first advance()
    // made by step().
    void start(Node&) override { inner_->reset(); }
    double step(Node& n, double dt) override;
private:
    ActionPtr inner_;
};

// ---- factories ------------------------------------------------------------

inline ActionPtr moveTo(double d, Vec2 p) { return std::make_unique<MoveTo>(d, p); }
inline ActionPtr moveBy(double d, Vec2 p) { return std::make_unique<MoveBy>(d, p); }
inline ActionPtr scaleTo(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
inline ActionPtr scaleTo(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
inline ActionPtr rotateTo(double d, float a) { return std::make_unique<RotateTo>(d, a); }
inline ActionPtr rotateBy(double d, float a) { return std::make_unique<RotateBy>(d, a); }
// Fades from whatever opacity the node has when it starts, so a node that should appear from
// nothing must be set to 0 beforehand.
inline ActionPtr fadeIn(double d) { return std::make_unique<FadeTo>(d, 255); }
inline ActionPtr fadeOut(double d) { return std::make_unique<FadeTo>(d, 0); }
inline ActionPtr fadeTo(double d, int opacity) { return std::make_unique<FadeTo>(d, opacity); }
inline ActionPtr tintTo(double d, Color3B c) { return std::make_unique<TintTo>(d, c); }
inline ActionPtr delay(double d) { return std::make_unique<Delay>(d); }
inline ActionPtr call(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
inline ActionPtr show() { return std::make_unique<SetVisible>(true); }
inline ActionPtr hide() { return std::make_unique<SetVisible>(false); }
inline ActionPtr repeatForever(ActionPtr a) { return std::make_unique<RepeatForever>(std::move(a)); }

template <class... A>
ActionPtr sequence(A&&... steps) {
    // Filled by push_back() because an initializer list can only copy, and an ActionPtr can only
    // be moved. The comma fold runs left to right, which keeps the steps in the order written.
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(steps));
    (v.push_back(std::forward<A>(steps)), ...);
    return std::make_unique<Sequence>(std::move(v));
}
// For step lists built at run time; being no template, it is preferred over the one above when
// given a vector.
inline ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

// Takes actions, not a vector: each argument has to convert to an ActionPtr.
template <class... A>
ActionPtr spawn(A&&... actions) {
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(actions));
    (v.push_back(std::forward<A>(actions)), ...);
    return std::make_unique<Spawn>(std::move(v));
}

}  // namespace engine
