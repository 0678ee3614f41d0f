#include "host/web/WebPlay.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlUrls.h"
#include "host/LivePlay.h"
#include "host/web/Page.h"

namespace host::web {

namespace {

// Links open in a new tab of the browser, with the allow-list the desktop applies.
class NewTabLinks final : public engine::UrlBackend {
public:
    void open(const std::string& url) override { links_.open(url); }

private:
    engine::sdl::SdlUrls links_{[](const std::string& url) {
        openInNewTab(url);
        return true;
    }};
};

// The game in the page's canvas, stepped once per animation frame; the page's visibility and
// its back button meet SDL's own events here.
class BrowserGame {
public:
    bool start(const Options& options, std::ostream& err);
    void step();

private:
    static int filterEvent(void* self, SDL_Event* event);

    engine::sdl::UniqueWindow window_;
    engine::sdl::UniqueRenderer renderer_;
    std::unique_ptr<LivePlay> play_;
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
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        err << "pupcare: cannot draw in this page: " << SDL_GetError() << '\n';
        return false;
    }
    LivePlaySetup setup;
    setup.window = window_.get();
    setup.renderer = renderer_.get();
    setup.accelerated = true;
    setup.urls = std::make_unique<NewTabLinks>();
    int status = 0;
    play_ = LivePlay::start(options, std::move(setup), err, status);
    if (!play_) return false;
    // Saves reach IndexedDB after each frame that saved (host/web/SettingsSaving.cpp). Opening
    // the store may also have set a damaged file aside: that is kept too.
    persistSavedGame();
    SDL_SetEventFilter(&BrowserGame::filterEvent, this);
    return true;
}

// A hidden tab gets no animation frames, so going to the background and coming back are
// acted on the moment the page reports them, not at the next frame.
int BrowserGame::filterEvent(void* self, SDL_Event* event) {
    auto* game = static_cast<BrowserGame*>(self);
    if (event->type != SDL_WINDOWEVENT || !game->play_) return 1;
    using K = engine::sdl::WindowEvent::Kind;
    const bool hidden = event->window.event == SDL_WINDOWEVENT_HIDDEN;
    if (!hidden && event->window.event != SDL_WINDOWEVENT_SHOWN) return 1;
    game->play_->game().apply({hidden ? K::Background : K::Foreground, {}});
    // Its trace lines are out at once too: a hidden tab has no frame end to send them.
    game->play_->session().engine().trace().flush();
    return 0;
}

void BrowserGame::step() {
    const LivePlay::Step step = play_->step();
    if (step == LivePlay::Step::Ended) {
        emscripten_cancel_main_loop();
        play_->finish();
        gameEnded();
        return;
    }
    if (step == LivePlay::Step::Drawn && !shown_) {
        shown_ = true;
        firstFrameShown();
    }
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
