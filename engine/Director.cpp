/*
 * Queues scene changes and carries them out in order at the end of a tick or of a delivered input
 * event, so a handler that asks for another screen returns before its own scene is destroyed.
 * stack_ owns the scenes, the running one at its back; a scene replaced with a transition moves
 * into transition_, which keeps it alive until the transition ends. Input is counted but not
 * delivered while a transition plays or after end().
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Trace.h"

namespace engine {

namespace {
// Summed frame times can fall a rounding error short of the duration; without this margin the
// transition would last one frame more.
constexpr double kTimeEpsilon = 1e-7;
}

Director::Director(ActionManager& actions, EventDispatcher& events, Trace& trace)
    : actions_(actions), events_(events), trace_(trace) {}

Director::~Director() {
    // Scenes go first, while the action manager and dispatcher they unregister from still exist.
    transition_.outgoingOwned.reset();
    // Scenes still queued were never entered, so they are simply dropped.
    pending_.clear();
    while (!stack_.empty()) stack_.pop_back();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) { pending_.push_back({Op::Run, std::move(scene), {}}); }

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition t) {
    pending_.push_back({Op::Replace, std::move(scene), t});
}

void Director::pushScene(std::unique_ptr<Scene> scene, Transition t) {
    pending_.push_back({Op::Push, std::move(scene), t});
}

void Director::popScene() { pending_.push_back({Op::Pop, nullptr, {}}); }

void Director::end() {
    ended_ = true;
    trace_.emit("exit", [](JsonWriter& w) { w.field("status", 0); });
}

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

Scene* Director::sceneBelow() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].get(); }

Director::TransitionView Director::transitionView() const {
    if (!transition_.active) return {Transition{}, 1.0, nullptr, runningScene()};
    const double d = transition_.kind.duration;
    // With a duration of 0.5 and 0.125 elapsed this gives 0.25; the cap holds it at 1 when a long
    // frame overshoots.
    const double p = d > 0 ? std::min(1.0, transition_.elapsed / d) : 1.0;
    return {transition_.kind, p, transition_.outgoing, runningScene()};
}

void Director::traceScene(const char* op, const Scene* scene, const Transition& t) {
    trace_.emit("scene", [&](JsonWriter& w) {
        w.field("op", op);
        w.field("scene", scene != nullptr ? scene->screenName() : std::string("none"));
        w.field("transition", t.kindName());
        w.key("duration").number(t.duration, 3);
    });
}

// Pending changes come last, so a scene change queued by an action takes effect in the same tick,
// and its transition gets its first dt in the next one.
void Director::tick(double dt) {
    if (!animating_ || ended_) return;
    time_ += dt;
    actions_.update(dt);
    if (transition_.active) {
        transition_.elapsed += dt;
        if (transition_.elapsed + kTimeEpsilon >= transition_.kind.duration) finishTransition();
    }
    applyPendingChanges();
}

void Director::applyPendingChanges() {
    // Index loop: entering a scene may queue another change.
    for (size_t i = 0; i < pending_.size(); ++i) apply(std::move(pending_[i]));
    // Cleared only after the loop, whose bound is read again on each pass to pick up entries added
    // meanwhile.
    pending_.clear();
}

void Director::finishTransition() {
    if (!transition_.active) return;
    // A replaced scene is owned here and is destroyed; a scene under a pushed one still belongs to
    // stack_ and is only paused.
    if (transition_.outgoingOwned) {
        transition_.outgoingOwned->exitTree();
        transition_.outgoingOwned.reset();
        ++screensGone_;
    } else if (transition_.pausesOutgoing && transition_.outgoing != nullptr) {
        transition_.outgoing->pauseTree();
    }
    transition_.active = false;
    transition_.outgoing = nullptr;
    transition_.pausesOutgoing = false;
    transition_.elapsed = 0;
}

void Director::apply(Pending p) {
    // transition_ has room for one transition, so the earlier one is settled before a replace,
    // push or pop starts.
    if (transition_.active && p.op != Op::Run) finishTransition();
    // A transition with a duration of zero counts as none: the scenes change at once.
    const bool hasTransition = p.transition.kind != Transition::Kind::None && p.transition.duration > 0;
    if (hasTransition || p.op == Op::Pop) {
        events_.cancelTouch();
        touchActive_ = false;
    }

    switch (p.op) {
        case Op::Run:
        case Op::Replace: {
            if (!p.scene) return;
            std::unique_ptr<Scene> old;
            // With A under B on the stack and C coming in, B becomes old, A exits and is
            // destroyed, and C ends up alone on the stack.
            if (!stack_.empty()) {
                old = std::move(stack_.back());
                stack_.pop_back();
            }
            // A new screen replaces the whole stack: a paused parent under a pushed
            // screen that leaves for another screen would never run again.
            while (!stack_.empty()) {
                stack_.back()->exitTree();
                stack_.pop_back();
                ++screensGone_;
            }
            // Taken before the move, which leaves p.scene null.
            Scene* incoming = p.scene.get();
            stack_.push_back(std::move(p.scene));
            // The trace names what happened, not what was asked: a replace on an empty stack is
            // logged as "run".
            traceScene(old ? "replace" : "run", incoming, p.transition);
            incoming->enterTree();
            ++screensStarted_;
            if (!old) return;
            if (hasTransition) {
                transition_.active = true;
                transition_.kind = p.transition;
                transition_.elapsed = 0;
                // The raw pointer is read before the move empties old.
                transition_.outgoing = old.get();
                transition_.outgoingOwned = std::move(old);
            } else {
                old->exitTree();
                ++screensGone_;
            }
            return;  // a replaced scene without transition is destroyed here, between frames
        }
        case Op::Push: {
            if (!p.scene) return;
            // Read before the push, after which runningScene() would return the incoming scene.
            Scene* below = runningScene();
            Scene* incoming = p.scene.get();
            stack_.push_back(std::move(p.scene));
            traceScene("push", incoming, p.transition);
            incoming->enterTree();
            ++screensStarted_;
            if (below == nullptr) return;
            if (hasTransition) {
                transition_.active = true;
                transition_.kind = p.transition;
                transition_.elapsed = 0;
                // Not owned here: the scene beneath stays in stack_ and keeps running until
                // finishTransition() pauses it.
                transition_.outgoing = below;
                transition_.pausesOutgoing = true;
            } else {
                below->pauseTree();
            }
            return;
        }
        case Op::Pop: {
            if (stack_.size() < 2) return;  // the last scene stays: popping it would leave nothing to show
            std::unique_ptr<Scene> top = std::move(stack_.back());
            // Off the stack before exitTree(), so runningScene() already gives the parent while
            // the top scene leaves.
            stack_.pop_back();
            top->exitTree();
            top.reset();
            ++screensGone_;
            // Not null, since at least two scenes were on the stack. The trace line names this
            // scene, not the one popped.
            Scene* again = runningScene();
            traceScene("pop", again, Transition{});
            again->resumeTree();
            return;
        }
    }
}

// Halts tick(), and with it the clock, actions and any transition; input is still delivered, and
// the scene changes it queues are still applied.
void Director::stopAnimation() {
    if (!animating_) return;
    animating_ = false;
    trace_.emit("animation", [](JsonWriter& w) { w.field("op", "stop"); });
}

void Director::startAnimation() {
    if (animating_) return;
    animating_ = true;
    trace_.emit("animation", [](JsonWriter& w) { w.field("op", "start"); });
}

void Director::touchDown(Vec2 p) {
    ++inputs_;
    // A touch that starts during a transition stays ignored to its end, even if the transition
    // finishes before the finger lifts.
    touchActive_ = false;
    Scene* scene = runningScene();
    if (scene == nullptr || transition_.active || ended_) return;
    touchActive_ = true;
    events_.touchBegan(*scene, p);
    applyPendingChanges();
}

void Director::touchMove(Vec2 p) {
    ++inputs_;
    if (!touchActive_ || transition_.active || ended_) return;
    events_.touchMoved(p);
    applyPendingChanges();
}

void Director::touchUp(Vec2 p) {
    ++inputs_;
    if (!touchActive_ || transition_.active || ended_) return;
    // Cleared before delivery, so a further move or end without a new touchDown() is ignored.
    touchActive_ = false;
    events_.touchEnded(p);
    applyPendingChanges();
}

void Director::keyReleased(int keyCode) {
    ++inputs_;
    Scene* scene = runningScene();
    if (scene == nullptr || transition_.active || ended_) return;
    events_.keyReleased(*scene, keyCode);
    applyPendingChanges();
}

}  // namespace engine
