/*
 * Opens the SDL window and renderer, hands them to a LivePlay and loops over its step() until the
 * game ends, sleeping between frames to hold the animation rate. WindowGame::apply is the input
 * side: it turns each window event into a call on the session and, when there is a recorder, a
 * line in the recording. The window and renderer stay owned by runWindow, and LivePlay gets plain
 * pointers to them, so it has to be destroyed first.
 */
#include "host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/Touch.h"
#include "engine/sdl/SdlHandles.h"
#include "host/GameSession.h"
#include "host/GlDriverPin.h"
#include "host/LivePlay.h"
#include "host/SessionRecorder.h"

namespace host {

namespace {

constexpr int kDesignWidth = 1096;
constexpr int kDesignHeight = 640;

// SDL's video and event subsystems for as long as the window is open.
class SdlVideo {
public:
    SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Runs even when the start failed, and shuts down all of SDL. Windows and renderers must
        // be gone by then, which is why runWindow declares this object first.
        SDL_Quit();
    }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// The design size, shrunk (keeping its shape) to fit the screen's usable area.
std::pair<int, int> startingWindowSize() {
    SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kDesignWidth, kDesignHeight};
    // The tighter side decides, with a 5% margin, and 1.0 stops the window growing past the
    // design. A usable area of 1024 x 600 gives 0.888 by width and 0.891 by height, so the window
    // opens at 972 x 568.
    const double fit = std::min({1.0, 0.95 * usable.w / kDesignWidth, 0.95 * usable.h / kDesignHeight});
    return {static_cast<int>(kDesignWidth * fit), static_cast<int>(kDesignHeight * fit)};
}

engine::sdl::UniqueRenderer makeRenderer(SDL_Window* window) {
    engine::sdl::UniqueRenderer r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Without a GPU renderer the game still runs, drawn in software.
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return r;
}

}  // namespace

void WindowGame::apply(const engine::sdl::WindowEvent& e) {
    using K = engine::sdl::WindowEvent::Kind;
    // Inputs are written with the frames run before them; the game drops touches and keys
    // while in the background, and so does the replay.
    const uint64_t frame = session_.frameCount();
    switch (e.kind) {
        case K::Quit:
            // Only asks the director to end; runWindow leaves its loop when step() returns Ended.
            session_.engine().director().end();
            break;
        case K::Background:
            // Written only when the session really changed state, so a repeated event adds no
            // second line.
            if (session_.enterBackground() && recorder_) recorder_->background(frame);
            break;
        case K::Foreground:
            if (session_.enterForeground()) {
                resumed_ = true;
                if (recorder_) recorder_->foreground(frame);
            }
            break;
        case K::TouchDown:
            // The recorder gets the same point and the frame count taken before the session acts
            // on it.
            if (recorder_) recorder_->touchDown(frame, e.point);
            session_.touchDown(e.point);
            break;
        case K::TouchMove:
            if (recorder_) recorder_->touchMove(frame, e.point);
            session_.touchMove(e.point);
            break;
        case K::TouchUp:
            if (recorder_) recorder_->touchUp(frame, e.point);
            session_.touchUp(e.point);
            break;
        case K::Back:
            if (recorder_) recorder_->keyReleased(frame, engine::kKeyBack);
            session_.keyReleased(engine::kKeyBack);
            break;
        default:
            break;
    }
}

int runWindow(const Options& options, std::ostream& err) {
    SdlVideo video;
    if (!video.ok()) {
        err << "pupcare: there is no display to open a window on (" << SDL_GetError()
            << "); to run without one, play a script: pupcare --headless --script FILE\n";
        return 1;
    }
    const auto [width, height] = startingWindowSize();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    engine::sdl::UniqueWindow window(
        SDL_CreateWindow("Pup Care", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) {
        err << "pupcare: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    engine::sdl::UniqueRenderer sdlRenderer = makeRenderer(window.get());
    if (!sdlRenderer) {
        err << "pupcare: cannot draw in the window: " << SDL_GetError() << '\n';
        return 1;
    }
    keepGlDriversLoaded();  // the renderer has loaded them
    // Zeroed, so if the query fails the renderer counts as not accelerated.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer.get(), &info);
    LivePlaySetup setup;
    setup.window = window.get();
    setup.renderer = sdlRenderer.get();
    setup.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    int status = 0;
    auto play = LivePlay::start(options, std::move(setup), err, status);
    if (!play) return status;

    const engine::Director& director = play->session().engine().director();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    for (;;) {
        const LivePlay::Step step = play->step();
        if (step == LivePlay::Step::Ended) break;
        if (step == LivePlay::Step::Away) {
            // A null event leaves what arrived in the queue for the next step() to handle.
            SDL_WaitEventTimeout(nullptr, 100);  // asleep until the window comes back
            // Time spent away must not count as frames fallen behind.
            nextFrame = SDL_GetPerformanceCounter();
            continue;
        }
        // Hold the frame rate at the animation interval, with or without vsync.
        const auto interval = static_cast<Uint64>(director.animationInterval() * static_cast<double>(ticksPerSecond));
        // The deadline moves by whole intervals rather than from the time of waking, so the
        // milliseconds SDL_Delay rounds away do not add up. At 60 frames a second, a frame 5 ms
        // late just shortens the next wait; one more than an interval late, about 16.7 ms, starts
        // the count afresh.
        nextFrame += interval;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (nextFrame > now)
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / ticksPerSecond));
        else if (now - nextFrame > interval)
            nextFrame = now;  // fell behind: do not rush to catch up
    }
    play->finish();
    return 0;
}

}  // namespace host
