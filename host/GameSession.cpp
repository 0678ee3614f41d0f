#include "host/GameSession.h"

#include "app/SceneRegistry.h"

namespace host {

std::unique_ptr<GameSession> GameSession::launch(SessionConfig config, std::string& error) {
    app::SceneFactory first;
    if (!config.firstScene.empty()) {
        first = app::findScene(config.firstScene);
        if (!first) {
            error = "no screen is called '" + config.firstScene + "'";
            return nullptr;
        }
    }
    std::unique_ptr<GameSession> s(new GameSession());
    s->engine_ = std::make_unique<engine::Engine>(std::move(config.engine));
    s->engine_->trace().setOutput(config.trace);
    s->engine_->trace().setFrame(0);

    AppDelegate& app = initNativeLibrary();
    if (first) app.setFirstScene(first);
    app.applicationDidFinishLaunching();
    s->engine_->director().applyPendingChanges();
    return s;
}

GameSession::~GameSession() {
    releaseApplication();
    engine_.reset();
}

void GameSession::frame(double dt) {
    ++frames_;
    engine_->trace().setFrame(frames_);
    engine_->director().tick(dt);
}

}  // namespace host
