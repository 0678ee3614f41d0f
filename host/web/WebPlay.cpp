#include "host/web/WebPlay.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>

#include "engine/Touch.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlUrls.h"
#include "engine/sdl/TouchAreaOverlay.h"
#include "engine/sdl/WindowEvents.h"
#include "engine/sdl/WindowRenderer.h"
#include "host/GameSession.h"
#include "host/WindowHost.h"
#include "host/web/Page.h"

namespace host::web {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// The page's browser-back and visibility, and everything SDL reports, meet in one place.
class BrowserGame {
public:
    bool start(const Options& options, std::ostream& err);
    void step();

private:
    static int filterEvent(void* self, SDL_Event* event);
    void persistWhenSaved();

    std::ofstream traceFile_;  // ?trace: "/dev/stdout" writes each line to the console
    engine::sdl::UniqueWindow window_;
    engine::sdl::UniqueRenderer sdlRenderer_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<engine::sdl::WindowRenderer> renderer_;
    std::unique_ptr<WindowGame> game_;
    std::unique_ptr<engine::sdl::WindowEventTranslator> translator_;
    engine::sdl::FrameClock clock_;
    std::string storePath_;
    struct stat lastSave_ {};
    bool shown_ = false;
};

std::unique_ptr<BrowserGame> running;  // lives as long as the page

bool BrowserGame::start(const Options& options, std::ostream& err) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err << "pupcare: cannot draw in this page: " << SDL_GetError() << '\n';
        return false;
    }
    // The canvas is sized by the page's style sheet (the whole window); SDL follows it.
    double cssW = 1096, cssH = 640;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    window_.reset(SDL_CreateWindow("Pup Care", 0, 0, static_cast<int>(cssW), static_cast<int>(cssH),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdlRenderer_) {
        err << "pupcare: cannot draw in this page: " << SDL_GetError() << '\n';
        return false;
    }
    auto fonts = std::make_shared<engine::sdl::FontLibrary>(options.resourceDir);
    SessionConfig config;
    config.engine.resourceDir = options.resourceDir;
    config.engine.dataDir = options.dataDir;
    std::string audioError;
    if (auto audio = engine::sdl::SdlAudio::open(audioError))
        config.engine.audio = std::move(audio);
    else
        err << "pupcare: " << audioError << "; playing without sound\n";
    config.engine.urls = std::make_unique<engine::sdl::SdlUrls>([](const std::string& url) {
        openInNewTab(url);
        return true;
    });
    config.engine.textMeasure = [fonts](const std::string& text, const std::string& font, float size) {
        return fonts->measure(text, font, size);
    };
    config.firstScene = options.sceneName;
    if (!options.tracePath.empty()) {
        traceFile_.open(options.tracePath);
        if (!traceFile_) {
            err << "pupcare: cannot write trace " << options.tracePath << '\n';
            return false;
        }
        config.trace = &traceFile_;
    }
    std::string error;
    session_ = GameSession::launch(std::move(config), error);
    if (!session_) {
        err << "pupcare: " << error << '\n';
        return false;
    }
    storePath_ = session_->engine().store().path();
    if (!storePath_.empty()) ::stat(storePath_.c_str(), &lastSave_);
    persistSavedGame();  // opening the store may have set a damaged file aside: that is kept too
    engine::Director& director = session_->engine().director();
    renderer_ = std::make_unique<engine::sdl::WindowRenderer>(sdlRenderer_.get(), session_->engine(), fonts, true);
    if (options.showTouchAreas) renderer_->setOverlay(engine::sdl::makeTouchAreaOverlay());
    game_ = std::make_unique<WindowGame>(*session_);
    translator_ = std::make_unique<engine::sdl::WindowEventTranslator>(director.designSize());
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    translator_->setWindowSize({static_cast<float>(w), static_cast<float>(h)});
    SDL_SetEventFilter(&BrowserGame::filterEvent, this);
    clock_.reset(SDL_GetPerformanceCounter());
    return true;
}

// A hidden tab gets no animation frames, so going to the background and coming back are
// acted on the moment the page reports them, not at the next frame.
int BrowserGame::filterEvent(void* self, SDL_Event* event) {
    auto* game = static_cast<BrowserGame*>(self);
    if (event->type != SDL_WINDOWEVENT || !game->game_) return 1;
    using K = engine::sdl::WindowEvent::Kind;
    if (event->window.event == SDL_WINDOWEVENT_HIDDEN) {
        game->game_->apply({K::Background, {}});
        return 0;
    }
    if (event->window.event == SDL_WINDOWEVENT_SHOWN) {
        game->game_->apply({K::Foreground, {}});
        return 0;
    }
    return 1;
}

void BrowserGame::step() {
    engine::Director& director = session_->engine().director();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        if (auto e = translator_->translate(event)) game_->apply(*e);
    if (director.hasEnded()) {
        emscripten_cancel_main_loop();
        gameEnded();
        return;
    }
    if (game_->inBackground()) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (game_->takeResumed()) clock_.reset(now);  // the time away is not game time
    // Whole frames of the game clock only, as in the window and in scripted runs.
    const int due = clock_.framesDue(now, SDL_GetPerformanceFrequency());
    for (int i = 0; i < due && !director.hasEnded(); ++i) session_->frame(kFrameSeconds);
    persistWhenSaved();
    if (director.hasEnded()) return;  // the next step tells the page
    renderer_->render(director);
    if (!shown_) {
        shown_ = true;
        firstFrameShown();
    }
}

// Each save replaces the store's file (a new file renamed over the old one), so a changed
// file means a save to carry over to the browser's persistent storage.
void BrowserGame::persistWhenSaved() {
    if (storePath_.empty()) return;
    struct stat now {};
    if (::stat(storePath_.c_str(), &now) != 0) return;
    if (now.st_ino == lastSave_.st_ino && now.st_mtime == lastSave_.st_mtime && now.st_size == lastSave_.st_size)
        return;
    lastSave_ = now;
    persistSavedGame();
}

}  // namespace

int startPlay(const Options& options, std::ostream& err) {
    running = std::make_unique<BrowserGame>();
    if (!running->start(options, err)) {
        running.reset();
        return 1;
    }
    emscripten_set_main_loop_arg([](void* game) { static_cast<BrowserGame*>(game)->step(); }, running.get(), 0, false);
    return 0;
}

}  // namespace host::web

// The browser's back button and back gesture, from the page: the back key, as on a phone.
extern "C" EMSCRIPTEN_KEEPALIVE void pupcare_back_key() {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}
