#include "host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/Touch.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlUrls.h"
#include "engine/sdl/TouchAreaOverlay.h"
#include "engine/sdl/WindowRenderer.h"
#include "host/GameSession.h"
#include "host/GlDriverPin.h"
#include "host/SessionRecorder.h"

namespace host {

namespace {

constexpr int kDesignWidth = 1096;
constexpr int kDesignHeight = 640;
constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;  // the game clock's step, the same as the scripted runner's

// SDL's video and event subsystems for as long as the window is open.
class SdlVideo {
public:
    SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
    const double fit = std::min({1.0, 0.95 * usable.w / kDesignWidth, 0.95 * usable.h / kDesignHeight});
    return {static_cast<int>(kDesignWidth * fit), static_cast<int>(kDesignHeight * fit)};
}

engine::sdl::UniqueRenderer makeRenderer(SDL_Window* window) {
    engine::sdl::UniqueRenderer r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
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
            session_.engine().director().end();
            break;
        case K::Background:
            if (session_.enterBackground() && recorder_) recorder_->background(frame);
            break;
        case K::Foreground:
            if (session_.enterForeground()) {
                resumed_ = true;
                if (recorder_) recorder_->foreground(frame);
            }
            break;
        case K::TouchDown:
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
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer.get(), &info);
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;

    const std::string& resourceDir = options.resourceDir;
    auto fonts = std::make_shared<engine::sdl::FontLibrary>(resourceDir);

    SessionConfig config;
    config.engine.resourceDir = resourceDir;
    config.engine.dataDir = options.dataDir.empty() ? engine::SettingsStore::defaultDirectory() : options.dataDir;
    std::string audioError;
    if (auto audio = engine::sdl::SdlAudio::open(audioError))
        config.engine.audio = std::move(audio);
    else
        err << "pupcare: " << audioError << "; playing without sound\n";
    config.engine.urls = std::make_unique<engine::sdl::SdlUrls>();
    config.engine.textMeasure = [fonts](const std::string& text, const std::string& font, float size) {
        return fonts->measure(text, font, size);
    };
    config.firstScene = options.sceneName;
    std::ofstream traceFile;
    if (!options.tracePath.empty()) {
        traceFile.open(options.tracePath);
        if (!traceFile) {
            err << "pupcare: cannot write trace " << options.tracePath << '\n';
            return 1;
        }
        config.trace = &traceFile;
    }
    // The recording starts from the saved game as the game is about to find it.
    std::ofstream recordFile;
    std::optional<SessionRecorder> recorder;
    if (!options.recordPath.empty()) {
        recordFile.open(options.recordPath);
        if (!recordFile) {
            err << "pupcare: cannot write the recording " << options.recordPath << '\n';
            return 1;
        }
        const StoredValues stored = storedValuesIn(config.engine.dataDir);
        recorder.emplace(recordFile);
        recorder->start(options.sceneName, stored);
        // Written back as the replay writes them, so that both traces start alike.
        for (const auto& [key, value] : stored) config.storedAtStart.emplace_back(key, value);
    }
    std::string error;
    auto session = GameSession::launch(std::move(config), error);
    if (!session) {
        err << "pupcare: " << error << '\n';
        return 2;
    }
    session->engine().log().write(
        "window", std::string("drawing with SDL's ") + info.name + " renderer" + (accelerated ? "" : " (software)"));
    engine::Director& director = session->engine().director();
    // Smooth sampling on every renderer: the screen stretched to the window and pictures
    // drawn enlarged look the same with SDL's software renderer as with the GPU.
    engine::sdl::WindowRenderer renderer(sdlRenderer.get(), session->engine(), fonts, true);
    if (options.showTouchAreas) renderer.setOverlay(engine::sdl::makeTouchAreaOverlay());
    WindowGame game(*session, recorder ? &*recorder : nullptr);
    engine::sdl::WindowEventTranslator translator(director.designSize());
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window.get(), &windowW, &windowH);
    translator.setWindowSize({static_cast<float>(windowW), static_cast<float>(windowH)});

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    engine::sdl::FrameClock clock(kFramesPerSecond);
    clock.reset(SDL_GetPerformanceCounter());
    Uint64 nextFrame = SDL_GetPerformanceCounter();
    while (!director.hasEnded()) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            if (auto e = translator.translate(event)) game.apply(*e);
        if (director.hasEnded()) break;
        if (game.inBackground()) {
            SDL_WaitEventTimeout(nullptr, 100);  // asleep until the window comes back
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (game.takeResumed()) {
            clock.reset(now);  // the time away is not game time
            nextFrame = now;
        }
        // Whole frames of the game clock only, as in scripted runs: a recording replays frame for frame.
        const int due = clock.framesDue(now, ticksPerSecond);
        for (int i = 0; i < due && !director.hasEnded(); ++i) session->frame(kFrameSeconds);
        if (director.hasEnded()) break;
        renderer.render(director);

        // Hold the frame rate at the animation interval, with or without vsync.
        const auto interval = static_cast<Uint64>(director.animationInterval() * static_cast<double>(ticksPerSecond));
        nextFrame += interval;
        now = SDL_GetPerformanceCounter();
        if (nextFrame > now)
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / ticksPerSecond));
        else if (now - nextFrame > interval)
            nextFrame = now;  // fell behind: do not rush to catch up
    }
    if (recorder) recorder->finish(session->frameCount());
    return 0;
}

}  // namespace host
