#pragma once
// Plays parsed script commands on a running game, frame by frame on the
// virtual clock (exactly 1/60 s a frame). The scripted runner plays a whole
// file with it; the monkey plays the lines it makes up one by one, so what it
// writes down replays exactly.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/Renderer.h"
#include "host/Script.h"

namespace engine {
class Engine;
}

namespace host {

class GameSession;

// Called after every frame a script runs (QA checks in tests look at the game there).
using FrameObserver = std::function<void(engine::Engine&)>;

class ScriptPlayer {
public:
    ScriptPlayer(GameSession& session, std::ostream& err, FrameObserver afterEachFrame = {},
                 bool showTouchAreas = false);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Runs one command; false when the script stops there (quit, or the game ended).
    // "at" times count from the frame the player was made on (several scripts
    // can play one after the other in one session).
    bool execute(const Command& c);
    bool ended() const;

private:
    void frames(int64_t n);
    void shot(const Command& c);
    void dump();

    GameSession& session_;
    std::ostream& err_;
    FrameObserver afterEachFrame_;
    bool showTouchAreas_;  // drawn over screenshots
    uint64_t origin_;      // the session's frame when the player was made
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace host
