#pragma once
// Runs one scene at a time (plus the scenes pushed under it), steps the clock
// frame by frame and hands screens over. Scene changes are queued and applied
// between frames; during a transition both scenes' actions run, touches and
// keys are ignored, and the outgoing scene is destroyed after the transition
// has ended and that frame's actions have run.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Trace;

class Director {
public:
    enum class ResolutionPolicy { ExactFit };

    Director(ActionManager& actions, EventDispatcher& events, Trace& trace);
    ~Director();

    void runWithScene(std::unique_ptr<Scene> scene);
    // The new scene takes the place of the running one and of any scenes paused under it.
    void replaceScene(std::unique_ptr<Scene> scene, Transition t = {});
    void pushScene(std::unique_ptr<Scene> scene, Transition t = {});
    void popScene();
    void end();  // ends the engine: the host closes the program
    bool hasEnded() const { return ended_; }

    Scene* runningScene() const;
    // The scene beneath the running one (a pushed scene's parent), or null.
    Scene* sceneBelow() const;
    bool isTransitioning() const { return transition_.active; }
    // Every scene alive: the stack from the bottom, then the one leaving in a transition.
    template <class Fn>
    void forEachLiveScene(Fn fn) const {
        for (const auto& s : stack_) fn(*s);
        if (transition_.outgoingOwned) fn(*transition_.outgoingOwned);
    }
    // Scenes destroyed so far: what they used may be let go when it changes.
    uint64_t screensGone() const { return screensGone_; }
    // Scenes started so far (run, replacing or pushed): their pictures may be loaded ahead.
    uint64_t screensStarted() const { return screensStarted_; }

    struct TransitionView {
        Transition kind;
        double progress;  // 0 to 1
        Scene* outgoing;
        Scene* incoming;
    };
    // The transition being played, for rendering (nullopt-like: outgoing null when none).
    TransitionView transitionView() const;

    // One frame: the clock advances by dt, actions and timers run, then queued
    // scene changes are applied. Nothing happens while the animation is stopped.
    void tick(double dt);
    void applyPendingChanges();
    double time() const { return time_; }

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Input from the host, in design coordinates.
    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);
    void keyReleased(int keyCode);
    // Touches and keys received so far (for measuring which frames had input).
    uint64_t inputCount() const { return inputs_; }

    void setDesignResolution(Size s, ResolutionPolicy p) {
        designSize_ = s;
        policy_ = p;
    }
    Size designSize() const { return designSize_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }

private:
    enum class Op { Run, Replace, Push, Pop };
    struct Pending {
        Op op;
        std::unique_ptr<Scene> scene;
        Transition transition;
    };
    void apply(Pending p);
    void finishTransition();
    void traceScene(const char* op, const Scene* scene, const Transition& t);

    ActionManager& actions_;
    EventDispatcher& events_;
    Trace& trace_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Pending> pending_;
    struct {
        bool active = false;
        Transition kind;
        double elapsed = 0;
        Scene* outgoing = nullptr;
        std::unique_ptr<Scene> outgoingOwned;  // a replaced scene, destroyed at the end
        bool pausesOutgoing = false;           // a push: the scene beneath waits
    } transition_;
    double time_ = 0;
    bool animating_ = true;
    bool ended_ = false;
    bool touchActive_ = false;
    uint64_t inputs_ = 0;
    uint64_t screensGone_ = 0;
    uint64_t screensStarted_ = 0;
    Size designSize_{1096, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
};

}  // namespace engine
