/*
 * Starts one run of the game and passes the host's input, frames and background changes on to it.
 * Launch builds the engine, writes the stored values and then starts the app, in that order.
 * background_ holds back input but not frames, which are still counted and ticked.
 */
#include "host/GameSession.h"

#include "app/SceneRegistry.h"

namespace host {

std::unique_ptr<GameSession> GameSession::launch(SessionConfig config, std::string& error) {
    app::SceneFactory first, opener;
    // The name is looked up before anything is built, so a bad one leaves no engine behind.
    if (!config.firstScene.empty()) {
        opener = app::findOpener(config.firstScene);
        first = app::findScene(config.firstScene);
        if (!first) {
            error = "no screen is called '" + config.firstScene + "'";
            return nullptr;
        }
    }
    std::unique_ptr<GameSession> s(new GameSession());
    config.engine.traceOutput = config.trace;  // before the store opens: what it finds reaches the trace
    s->engine_ = std::make_unique<engine::Engine>(std::move(config.engine));
    // The store writes below are traced as frame 0; the first call to frame() makes it 1.
    s->engine_->trace().setFrame(0);
    for (const auto& [key, value] : config.storedAtStart) {
        if (value.isBool)
            s->engine_->store().setBool(key, value.number != 0);
        else
            s->engine_->store().setInt(key, value.number);
    }

    AppDelegate& app = initNativeLibrary();
    if (first) app.setFirstScene(first, opener);
    app.applicationDidFinishLaunching();
    s->engine_->director().applyPendingChanges();
    return s;
}

GameSession::~GameSession() {
    // The app goes first, while the engine it runs on still exists.
    releaseApplication();
    engine_.reset();
}

bool GameSession::enterBackground() {
    if (background_) return false;
    background_ = true;
    app().applicationDidEnterBackground();
    return true;
}

bool GameSession::enterForeground() {
    if (!background_) return false;
    background_ = false;
    app().applicationWillEnterForeground();
    return true;
}

void GameSession::touchDown(engine::Vec2 p) {
    if (!background_) engine_->director().touchDown(p);
}

void GameSession::touchMove(engine::Vec2 p) {
    if (!background_) engine_->director().touchMove(p);
}

void GameSession::touchUp(engine::Vec2 p) {
    if (!background_) engine_->director().touchUp(p);
}

void GameSession::keyReleased(int keyCode) {
    if (!background_) engine_->director().keyReleased(keyCode);
}

void GameSession::frame(double dt) {
    ++frames_;
    // Set before the tick, so that what the game traces during it carries this frame's number.
    engine_->trace().setFrame(frames_);
    engine_->director().tick(dt);
    engine_->endFrame();
}

}  // namespace host
