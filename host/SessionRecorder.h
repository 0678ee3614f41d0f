#pragma once
// Writes a session played in a window as a script of the scripted runner, so that
// `pupcare --headless --script FILE` replays it: the starting screen and the stored
// values the game started with at the top, then every touch, key and trip to the
// background with its `at` time on the game clock, and a closing `quit`.
//
// The game clock counts whole frames of 1/60 s in the window as in the runner, and
// an input given after n frames is written as `at n/60`, so the replay gives the
// same input between the same two frames. Each line is flushed as it is written:
// a session that ends badly still leaves its recording.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/SettingsStore.h"

namespace host {

using StoredValues = std::map<std::string, engine::SettingsStore::Value>;

// The values saved in a data folder, as the game will find them (none when there is no
// valid store there).
StoredValues storedValuesIn(const std::string& dataDir);

class SessionRecorder {
public:
    explicit SessionRecorder(std::ostream& out) : out_(out) {}

    // The head of the script: what the session starts from (firstScene empty: the home screen).
    void start(std::string_view firstScene, const StoredValues& stored);

    // What reached the game after `frame` frames of the game clock.
    void touchDown(uint64_t frame, engine::Vec2 p) { touch(frame, "down", p); }
    void touchMove(uint64_t frame, engine::Vec2 p) { touch(frame, "move", p); }
    void touchUp(uint64_t frame, engine::Vec2 p) { touch(frame, "up", p); }
    void keyReleased(uint64_t frame, int keyCode);
    void background(uint64_t frame) { line(frame, "background"); }
    void foreground(uint64_t frame) { line(frame, "foreground"); }
    // The session ended after `frame` frames; nothing is written after this.
    void finish(uint64_t frame);

private:
    void touch(uint64_t frame, std::string_view command, engine::Vec2 p);
    void line(uint64_t frame, std::string_view text);

    std::ostream& out_;
    uint64_t lastAt_ = 0;
    bool finished_ = false;
};

}  // namespace host
