#pragma once
// Timed actions that animate a node: the building blocks of every timeline in
// the game. An action is advanced by the frame time and reports the time it
// did not use once it has finished, so a sequence hands that leftover to its
// next step and a long timeline stays on time to the frame.

#include <memory>

namespace engine {

class Node;

class Action {
public:
    // advance() returns this while the action still runs.
    static constexpr double kRunning = -1.0;

    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    // Starts the action on the first call (or after reset()), then advances it
    // by dt seconds. Returns the unused part of dt (>= 0) once finished.
    double advance(Node& target, double dt);

    // The next advance() starts the action afresh (repeats use this).
    void reset() { started_ = false; }
    bool isStarted() const { return started_; }

    virtual double duration() const = 0;

    // Composite actions check this flag after each child step: a callback may
    // stop its own node's actions (or destroy the node) in the middle of a step.
    virtual void bindCancelFlag(const bool* flag) { cancel_ = flag; }

protected:
    virtual void start(Node& target) = 0;
    virtual double step(Node& target, double dt) = 0;
    bool cancelled() const { return cancel_ != nullptr && *cancel_; }

private:
    bool started_ = false;
    const bool* cancel_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

// An action with a duration that maps its progress t in [0, 1] onto the node.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration) {}
    double duration() const override { return duration_; }

protected:
    void start(Node& target) final;
    double step(Node& target, double dt) final;
    virtual void begin(Node& target) = 0;
    virtual void update(Node& target, double t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
};

// An action that happens at once and consumes no time.
class InstantAction : public Action {
public:
    double duration() const override { return 0; }

protected:
    void start(Node&) override {}
    double step(Node& target, double dt) final;
    virtual void fire(Node& target) = 0;
};

}  // namespace engine
