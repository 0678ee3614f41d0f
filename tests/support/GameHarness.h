#pragma once
// A fresh game for one test: an engine with a temporary data folder, the real
// resources, a silent audio backend and a recorded trace, stepped frame by
// frame on the virtual clock (exactly 1/60 s a frame).
//
//   GameHarness game;
//   game.start(Scene_Loading::createScene());
//   game.runSeconds(2.0);
//   EXPECT_EQ(game.count("sound", "m_click.mp3"), 1);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace testing_support {

struct TraceEvent {
    double t;
    std::string ev;
    std::string line;  // the whole JSON line
    bool has(std::string_view fragment) const { return line.find(fragment) != std::string::npos; }
};

class GameHarness {
public:
    explicit GameHarness(std::string dataDir = {});  // empty: a new temporary folder
    ~GameHarness();

    engine::Engine& engine() { return *engine_; }
    engine::Director& director() { return engine_->director(); }
    engine::SettingsStore& store() { return engine_->store(); }
    const std::string& dataDir() const { return dataDir_; }

    // Runs a first scene as the app would at launch (no transition), at time 0.
    void start(std::unique_ptr<engine::Scene> scene);
    // Launches the whole app the way the platform does (home screen first).
    void launchApp();

    void runFrames(int n);
    void runSeconds(double s);  // round(s * 60) frames
    void runUntil(double t);    // until the clock reads t seconds
    double now() const { return static_cast<double>(frames_) / 60.0; }

    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void tap(float x, float y);  // down, one frame, up
    void pressBack();

    engine::Scene* scene() { return director().runningScene(); }
    std::string sceneName();
    // The screen layer of the running scene, cast to its class (null if it is another).
    template <class T>
    T* screen() {
        engine::Scene* s = scene();
        if (s == nullptr || s->children().empty()) return nullptr;
        return dynamic_cast<T*>(s->children().front().get());
    }

    // ---- the trace ----
    const std::vector<TraceEvent>& events() const { return events_; }
    std::vector<TraceEvent> events(std::string_view ev, std::string_view fragment = {}) const;
    int count(std::string_view ev, std::string_view fragment = {}) const;
    // Shortcut: how often a sound effect file was played.
    int sounds(std::string_view file) const;
    // Time of the first matching event, or -1.
    double firstTime(std::string_view ev, std::string_view fragment = {}) const;
    void clearEvents() { events_.clear(); }

private:
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<TraceEvent> events_;
    long frames_ = 0;
};

// A node of the running scene found by picture (sprites, menu items) — the first in drawing order.
engine::Node* findByImage(engine::Node& root, std::string_view image);
std::vector<engine::Node*> findAllByImage(engine::Node& root, std::string_view image);

}  // namespace testing_support
