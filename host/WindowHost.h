#pragma once
// The game in a window: SDL2 window, renderer, audio and input at 60 frames a second.

#include <ostream>

#include "engine/sdl/WindowEvents.h"
#include "host/GameSession.h"
#include "host/Options.h"

namespace host {

class SessionRecorder;

// Opens the window and plays until it is closed or the game ends. Returns the
// exit status: 0 when the game ended, 1 without a display, 2 for a bad setting.
int runWindow(const Options& options, std::ostream& err);

// What the window's events do to a running game: touches and the back key go
// to the director (the back key on release); minimising sends the app to the
// background and restoring brings it back, once each; closing the window ends
// the game the way the exit dialog's yes button does.
class WindowGame {
public:
    // With a recorder, every input that reaches the game is also written down.
    explicit WindowGame(GameSession& session, SessionRecorder* recorder = nullptr)
        : session_(session), recorder_(recorder) {}

    void apply(const engine::sdl::WindowEvent& event);
    bool inBackground() const { return session_.inBackground(); }
    // True once after the app came back: the frame clock starts again from then.
    bool takeResumed() {
        const bool r = resumed_;
        resumed_ = false;
        return r;
    }

private:
    GameSession& session_;
    SessionRecorder* recorder_;
    bool resumed_ = false;
};

}  // namespace host
