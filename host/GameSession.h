#pragma once
// One run of the game, shared by the window host and the scripted runner:
// the engine with its backends, the native library initialised, launch finished.

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/Engine.h"

namespace host {

struct SessionConfig {
    engine::EngineConfig engine;
    std::string firstScene;         // empty: the home screen
    std::ostream* trace = nullptr;  // where trace lines go, if anywhere
    // Values written to the store before the first screen is built (screens read the saved
    // game when they are created): the state a recorded session starts from, in the live
    // session and in its replay alike, so both traces begin with the same store writes.
    std::vector<std::pair<std::string, engine::SettingsStore::Value>> storedAtStart;
};

class GameSession {
public:
    // Fails (returns null, with a message in error) when firstScene names no screen.
    static std::unique_ptr<GameSession> launch(SessionConfig config, std::string& error);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    AppDelegate& app() { return *application(); }

    // One host frame: the trace clock moves on; the game moves only while animating.
    void frame(double dt);
    uint64_t frameCount() const { return frames_; }

    // The app leaves the screen or comes back; a second report of the same is
    // ignored. Each returns whether the game was told.
    bool enterBackground();
    bool enterForeground();
    bool inBackground() const { return background_; }

    // Input from the host, in design coordinates. As on a phone, a game that
    // is not on screen gets no touches and no keys: they are dropped here, so
    // that the window and the scripted runner behave alike.
    void touchDown(engine::Vec2 p);
    void touchMove(engine::Vec2 p);
    void touchUp(engine::Vec2 p);
    void keyReleased(int keyCode);

private:
    GameSession() = default;
    std::unique_ptr<engine::Engine> engine_;
    uint64_t frames_ = 0;
    bool background_ = false;
};

}  // namespace host
