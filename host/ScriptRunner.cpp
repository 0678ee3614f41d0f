#include "host/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/SceneDump.h"
#include "host/GameSession.h"
#include "host/RendererFactory.h"
#include "host/Script.h"

namespace host {

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Runner {
public:
    Runner(GameSession& s, std::ostream& err, const FrameObserver& afterEachFrame)
        : session_(s), err_(err), afterEachFrame_(afterEachFrame) {}

    void frames(long n) {
        for (long i = 0; i < n && !ended(); ++i) {
            session_.frame(kFrame);
            if (afterEachFrame_) afterEachFrame_(session_.engine());
        }
    }
    bool ended() { return session_.engine().director().hasEnded(); }

    // Runs one command; false stops the script.
    bool execute(const Command& c) {
        using K = Command::Kind;
        auto& director = session_.engine().director();
        switch (c.kind) {
            case K::Wait: frames(std::lround(c.seconds * 60)); break;
            case K::At: {
                const long target = std::lround(c.seconds * 60);
                frames(target - static_cast<long>(session_.frameCount()));
                break;
            }
            case K::Down: director.touchDown({c.x, c.y}); break;
            case K::Move: director.touchMove({c.x, c.y}); break;
            case K::Up: director.touchUp({c.x, c.y}); break;
            case K::Tap:
                director.touchDown({c.x, c.y});
                frames(1);
                director.touchUp({c.x, c.y});
                break;
            case K::Rub:
                for (int i = 0; i < c.count && !ended(); ++i) {
                    if (i > 0) frames(1);
                    director.touchMove({i % 2 == 0 ? c.x : c.x + 1, c.y});
                }
                break;
            case K::Drag: {
                const long n = std::lround(c.seconds * 60);
                director.touchDown({c.x, c.y});
                for (long k = 1; k <= n && !ended(); ++k) {
                    frames(1);
                    const float t = static_cast<float>(k) / static_cast<float>(n);
                    director.touchMove({c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t});
                }
                director.touchUp({c.x2, c.y2});
                break;
            }
            case K::Key: director.keyReleased(c.count); break;
            case K::Background: session_.app().applicationDidEnterBackground(); break;
            case K::Foreground: session_.app().applicationWillEnterForeground(); break;
            case K::SetInt: session_.engine().store().setInt(c.text, c.count); break;
            case K::SetBool: session_.engine().store().setBool(c.text, c.flag); break;
            case K::Shot: shot(c); break;
            case K::Dump: dump(); break;
            case K::Quit: return false;
        }
        return !ended();
    }

private:
    void shot(const Command& c) {
        if (!renderer_) renderer_ = createOffscreenRenderer(session_.engine());
        std::string error = "not supported in this build";
        if (!renderer_ || !renderer_->screenshot(session_.engine().director(), c.text, error))
            err_ << "line " << c.line << ": shot " << c.text << ": " << error << '\n';
    }

    void dump() {
        engine::Scene* scene = session_.engine().director().runningScene();
        session_.engine().trace().emit("tree", [scene](engine::JsonWriter& w) {
            w.key("root");
            if (scene != nullptr) engine::dumpTree(*scene, w);
            else w.beginObject().endObject();
        });
    }

    GameSession& session_;
    std::ostream& err_;
    const FrameObserver& afterEachFrame_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace

int runScriptText(const std::string& script, const Options& options, std::ostream& trace, std::ostream& err,
                  const FrameObserver& afterEachFrame) {
    ScriptParse parsed = parseScript(script);
    if (!parsed.error.empty()) {
        err << "pupcare: script " << (options.scriptPath.empty() ? "" : options.scriptPath + " ") << parsed.error << '\n';
        return 2;
    }
    SessionConfig config;
    config.engine.resourceDir = options.resourceDir;
    config.engine.dataDir = options.dataDir.empty() ? engine::SettingsStore::defaultDirectory() : options.dataDir;
    config.firstScene = options.sceneName;
    config.trace = &trace;
    std::string error;
    auto session = GameSession::launch(std::move(config), error);
    if (!session) {
        err << "pupcare: " << error << '\n';
        return 2;
    }
    Runner runner(*session, err, afterEachFrame);
    for (const Command& c : parsed.commands)
        if (!runner.execute(c)) break;
    return 0;
}

int runScript(const Options& options, std::ostream& err) {
    std::ifstream in(options.scriptPath);
    if (!in) {
        err << "pupcare: cannot open script " << options.scriptPath << '\n';
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (options.tracePath.empty()) return runScriptText(text.str(), options, std::cout, err);
    std::ofstream trace(options.tracePath);
    if (!trace) {
        err << "pupcare: cannot write trace " << options.tracePath << '\n';
        return 1;
    }
    return runScriptText(text.str(), options, trace, err);
}

}  // namespace host
