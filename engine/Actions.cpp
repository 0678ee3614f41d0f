/*
 * Computes what each action does to its node on a frame. Interval actions record the node's state
 * in begin() and derive the value for progress t from it in update(), so rounding does not build
 * up over frames; MoveBy also folds in outside moves. The composites drive their children through
 * advance(), pass unused time along and stop as soon as the shared cancel flag is set. Their
 * start() resets the children, which is what lets a timeline be repeated.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
float lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
}  // namespace

void MoveTo::begin(Node& n) { from_ = n.position(); }
void MoveTo::update(Node& n, double t) { n.setPosition({lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)}); }

void MoveBy::begin(Node& n) { from_ = last_ = n.position(); }
void MoveBy::update(Node& n, double t) {
    // Example: from 0 by 10, at t = 0.5 the node is at 5. If something then moves it to 25, from_
    // shifts by 20, and at t = 0.6 the node goes to 26.
    from_ = from_ + (n.position() - last_);  // carry moves made by others since the last frame
    last_ = {lerp(from_.x, from_.x + by_.x, t), lerp(from_.y, from_.y + by_.y, t)};
    n.setPosition(last_);
}

void ScaleTo::begin(Node& n) {
    fromX_ = n.scaleX();
    fromY_ = n.scaleY();
}
void ScaleTo::update(Node& n, double t) { n.setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

void RotateTo::begin(Node& n) {
    from_ = std::fmod(n.rotation(), 360.0f);
    float target = std::fmod(to_, 360.0f);
    delta_ = target - from_;
    // Going from 350 to 10 gives -340, which becomes +20, so the node turns forward and ends at
    // 370 rather than 10.
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}
void RotateTo::update(Node& n, double t) { n.setRotation(lerp(from_, from_ + delta_, t)); }

void RotateBy::begin(Node& n) { from_ = n.rotation(); }
// Each frame writes the angle from from_ alone, so a rotation set by something else meanwhile is
// overwritten, unlike in MoveBy.
void RotateBy::update(Node& n, double t) { n.setRotation(lerp(from_, from_ + by_, t)); }

void FadeTo::begin(Node& n) { from_ = n.opacity(); }
void FadeTo::update(Node& n, double t) {
    // Clamped before the cast because the target is a plain int: 300 would otherwise wrap round in
    // a uint8_t.
    n.setOpacity(static_cast<uint8_t>(std::clamp(std::lround(from_ + (to_ - from_) * t), 0L, 255L)));
}

void TintTo::begin(Node& n) { from_ = n.color(); }
void TintTo::update(Node& n, double t) {
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
    };
    n.setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

void CallFunc::fire(Node&) {
    if (fn_) fn_();
}

void SetVisible::fire(Node& n) { n.setVisible(visible_); }

// ---- Sequence ---------------------------------------------------------------

Sequence::Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

double Sequence::duration() const {
    double d = 0;
    for (const auto& s : steps_) d += s->duration();
    return d;
}

void Sequence::bindCancelFlag(const bool* flag) {
    Action::bindCancelFlag(flag);
    for (auto& s : steps_) s->bindCancelFlag(flag);
}

void Sequence::start(Node&) {
    index_ = 0;
    for (auto& s : steps_) s->reset();
}

double Sequence::step(Node& n, double dt) {
    double remaining = dt;
    while (index_ < steps_.size()) {
        const double left = steps_[index_]->advance(n, remaining);
        // Tested before index_ moves on: if the step's callback stopped the node's actions, the
        // next step must not fire. With the flag set, the node may already be gone.
        if (cancelled()) return kRunning;
        if (left < 0) return kRunning;
        remaining = left;
        ++index_;
    }
    // An empty sequence, or one made of instant steps, hands back all of dt.
    return remaining;
}

// ---- Spawn ------------------------------------------------------------------

Spawn::Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)), leftover_(actions_.size(), kRunning) {}

double Spawn::duration() const {
    double d = 0;
    for (const auto& a : actions_) d = std::max(d, a->duration());
    return d;
}

void Spawn::bindCancelFlag(const bool* flag) {
    Action::bindCancelFlag(flag);
    for (auto& a : actions_) a->bindCancelFlag(flag);
}

void Spawn::start(Node&) {
    for (auto& a : actions_) a->reset();
    std::fill(leftover_.begin(), leftover_.end(), kRunning);
}

double Spawn::step(Node& n, double dt) {
    bool running = false;
    double least = dt;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (leftover_[i] < 0) {
            leftover_[i] = actions_[i]->advance(n, dt);
            if (cancelled()) return kRunning;
        } else {
            leftover_[i] = dt;  // finished earlier: all of this frame is unused by it
        }
        // The smallest leftover belongs to the child that finished last. With dt 0.1 and leftovers
        // of 0.08 and 0.03, the spawn as a whole has 0.03 unused.
        if (leftover_[i] < 0) running = true;
        else least = std::min(least, leftover_[i]);
    }
    return running ? kRunning : least;
}

// ---- RepeatForever ------------------------------------------------------------

void RepeatForever::bindCancelFlag(const bool* flag) {
    Action::bindCancelFlag(flag);
    inner_->bindCancelFlag(flag);
}

double RepeatForever::step(Node& n, double dt) {
    double remaining = dt;
    // A round that takes no time would spin for ever; such a round runs once a frame.
    const bool instantRound = inner_->duration() <= 0;
    while (true) {
        const double left = inner_->advance(n, remaining);
        if (cancelled() || left < 0) return kRunning;
        inner_->reset();
        // With rounds of 0.25 and 0.6 to spend, two rounds finish, leaving 0.35 and then 0.1, and
        // the third starts with that 0.1. A round ending exactly on the frame leaves the next for
        // the following frame.
        if (instantRound || left <= 0) return kRunning;
        remaining = left;
    }
}

}  // namespace engine
