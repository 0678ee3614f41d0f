#pragma once
// The game played live, as a person plays it: one session with its sound, links, fonts, trace
// and recording, and the frame step that the desktop window and the browser's canvas both run
// (events in, whole frames of the game clock, the frame drawn). The desktop loops over step()
// and holds the frame rate itself; the browser calls step() once per animation frame.
//
//   auto play = LivePlay::start(options, {window, renderer, accelerated}, err, status);
//   while (play->step() != LivePlay::Step::Ended) { ... }
//   play->finish();

#include <SDL.h>

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/UrlOpener.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/WindowEvents.h"
#include "engine/sdl/WindowRenderer.h"
#include "host/GameSession.h"
#include "host/Options.h"
#include "host/SessionRecorder.h"
#include "host/WindowHost.h"

namespace host {

struct LivePlaySetup {
    SDL_Window* window = nullptr;  // drawn into; stays the caller's, as does the renderer
    SDL_Renderer* renderer = nullptr;
    bool accelerated = false;                  // smooth scaling when the renderer is a GPU's
    std::unique_ptr<engine::UrlBackend> urls;  // null: links open in the desktop's browser
};

class LivePlay {
public:
    // Null when the game cannot start, with the reason in err and the exit status in status.
    static std::unique_ptr<LivePlay> start(const Options& options, LivePlaySetup setup, std::ostream& err, int& status);
    LivePlay(const LivePlay&) = delete;
    LivePlay& operator=(const LivePlay&) = delete;
    ~LivePlay();

    enum class Step { Drawn, Away, Ended };
    // Applies the events waiting, runs the game frames due by the wall clock and draws one
    // frame; Away while the game is in the background (nothing run or drawn).
    Step step();
    // The recording's closing lines, once the game has ended or the window has closed.
    void finish();

    GameSession& session() { return *session_; }
    WindowGame& game() { return *game_; }

private:
    LivePlay() = default;

    SDL_Window* window_ = nullptr;
    std::ofstream traceFile_;
    std::ofstream recordFile_;
    std::optional<SessionRecorder> recorder_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<engine::sdl::WindowRenderer> renderer_;
    std::unique_ptr<WindowGame> game_;
    std::unique_ptr<engine::sdl::WindowEventTranslator> translator_;
    engine::sdl::FrameClock clock_{60};
};

}  // namespace host
