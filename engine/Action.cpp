#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of 1/60; this absorbs their rounding so a step that is
// due on a frame finishes on that frame and not one later.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

double Action::advance(Node& target, double dt) {
    if (!started_) {
        started_ = true;
        start(target);
    }
    return step(target, dt);
}

void IntervalAction::start(Node& target) {
    elapsed_ = 0;
    begin(target);
}

double IntervalAction::step(Node& target, double dt) {
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(target, 1.0);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(target, duration_ > 0 ? elapsed_ / duration_ : 1.0);
    return kRunning;
}

double InstantAction::step(Node& target, double dt) {
    fire(target);
    return dt;
}

}  // namespace engine
