#include "host/LivePlay.h"

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlUrls.h"
#include "engine/sdl/TouchAreaOverlay.h"
#include "host/PictureLoading.h"
#include "host/SettingsSaving.h"

namespace host {

namespace {
constexpr double kFrameSeconds = 1.0 / 60;  // the game clock's step, the same as the scripted runner's
}  // namespace

std::unique_ptr<LivePlay> LivePlay::start(const Options& options, LivePlaySetup setup, std::ostream& err, int& status) {
    std::unique_ptr<LivePlay> play(new LivePlay());
    play->window_ = setup.window;
    const std::string& resourceDir = options.resourceDir;
    auto fonts = std::make_shared<engine::sdl::FontLibrary>(resourceDir);

    SessionConfig config;
    config.engine.resourceDir = resourceDir;
    config.engine.dataDir = options.dataDir.empty() ? engine::SettingsStore::defaultDirectory() : options.dataDir;
    config.engine.settingsSaving = settingsSavingForThisBuild();
    config.engine.pictureLoading = pictureLoadingForThisBuild();
    std::string audioError;
    if (auto audio = engine::sdl::SdlAudio::open(audioError))
        config.engine.audio = std::move(audio);
    else
        err << "pupcare: " << audioError << "; playing without sound\n";
    config.engine.urls = setup.urls ? std::move(setup.urls) : std::make_unique<engine::sdl::SdlUrls>();
    config.engine.textMeasure = [fonts](const std::string& text, const std::string& font, float size) {
        return fonts->measure(text, font, size);
    };
    config.firstScene = options.sceneName;
    status = 1;
    if (!options.tracePath.empty()) {
        play->traceFile_.open(options.tracePath);
        if (!play->traceFile_) {
            err << "pupcare: cannot write trace " << options.tracePath << '\n';
            return nullptr;
        }
        config.trace = &play->traceFile_;
    }
    // The recording starts from the saved game as the game is about to find it.
    if (!options.recordPath.empty()) {
        play->recordFile_.open(options.recordPath);
        if (!play->recordFile_) {
            err << "pupcare: cannot write the recording " << options.recordPath << '\n';
            return nullptr;
        }
        const StoredValues stored = storedValuesIn(config.engine.dataDir);
        play->recorder_.emplace(play->recordFile_);
        play->recorder_->start(options.sceneName, stored);
        // Written back as the replay writes them, so that both traces start alike.
        for (const auto& [key, value] : stored) config.storedAtStart.emplace_back(key, value);
    }
    std::string error;
    play->session_ = GameSession::launch(std::move(config), error);
    if (!play->session_) {
        err << "pupcare: " << error << '\n';
        status = 2;
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(setup.renderer, &info);
    play->session_->engine().log().write("window", std::string("drawing with SDL's ") + info.name + " renderer" +
                                                       (setup.accelerated ? "" : " (software)"));
    engine::Director& director = play->session_->engine().director();
    // Smooth sampling on every renderer: the screen stretched to the window and pictures
    // drawn enlarged look the same with SDL's software renderer as with the GPU.
    play->renderer_ =
        std::make_unique<engine::sdl::WindowRenderer>(setup.renderer, play->session_->engine(), fonts, true);
    if (options.showTouchAreas) play->renderer_->setOverlay(engine::sdl::makeTouchAreaOverlay());
    play->game_ = std::make_unique<WindowGame>(*play->session_, play->recorder_ ? &*play->recorder_ : nullptr);
    play->translator_ = std::make_unique<engine::sdl::WindowEventTranslator>(director.designSize());
    int w = 0, h = 0;
    SDL_GetWindowSize(setup.window, &w, &h);
    play->translator_->setWindowSize({static_cast<float>(w), static_cast<float>(h)});
    play->clock_.reset(SDL_GetPerformanceCounter());
    status = 0;
    return play;
}

LivePlay::~LivePlay() = default;

LivePlay::Step LivePlay::step() {
    engine::Director& director = session_->engine().director();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        if (auto e = translator_->translate(event)) game_->apply(*e);
    if (director.hasEnded()) return Step::Ended;
    if (game_->inBackground()) return Step::Away;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (game_->takeResumed()) clock_.reset(now);  // the time away is not game time
    // Whole frames of the game clock only, as in scripted runs: a recording replays frame for frame.
    const int due = clock_.framesDue(now, SDL_GetPerformanceFrequency());
    for (int i = 0; i < due && !director.hasEnded(); ++i) session_->frame(kFrameSeconds);
    if (director.hasEnded()) return Step::Ended;
    renderer_->render(director);
    return Step::Drawn;
}

void LivePlay::finish() {
    if (recorder_) recorder_->finish(session_->frameCount());
}

}  // namespace host
