#include "host/ScriptRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/FileRead.h"
#include "engine/SceneDump.h"
#include "host/GameSession.h"
#include "host/RendererFactory.h"
#include "host/Script.h"

namespace host {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A fresh data folder for one run, removed afterwards: a scripted run that
// names none must never touch the player's saved game.
class TemporaryDataDir {
public:
    TemporaryDataDir() {
        std::error_code ec;
        std::string dir = (std::filesystem::temp_directory_path(ec) / "pupcare-run-XXXXXX").string();
        if (!ec && ::mkdtemp(dir.data()) != nullptr) path_ = dir;
    }
    TemporaryDataDir(const TemporaryDataDir&) = delete;
    TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
    ~TemporaryDataDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class Runner {
public:
    Runner(GameSession& s, std::ostream& err, const FrameObserver& afterEachFrame, bool showTouchAreas)
        : session_(s), err_(err), afterEachFrame_(afterEachFrame), showTouchAreas_(showTouchAreas) {}

    void frames(int64_t n) {
        for (int64_t i = 0; i < n && !ended(); ++i) {
            session_.frame(kFrame);
            if (afterEachFrame_) afterEachFrame_(session_.engine());
        }
    }
    bool ended() { return session_.engine().director().hasEnded(); }

    // Runs one command; false stops the script.
    bool execute(const Command& c) {
        using K = Command::Kind;
        GameSession& s = session_;
        switch (c.kind) {
            case K::Wait:
                frames(framesIn(c.seconds));
                break;
            case K::At: {
                // Both sides are bounded by the script's length: no overflow.
                frames(framesIn(c.seconds) - static_cast<int64_t>(s.frameCount()));
                break;
            }
            case K::Down:
                s.touchDown({c.x, c.y});
                break;
            case K::Move:
                s.touchMove({c.x, c.y});
                break;
            case K::Up:
                s.touchUp({c.x, c.y});
                break;
            case K::Tap:
                s.touchDown({c.x, c.y});
                frames(1);
                s.touchUp({c.x, c.y});
                break;
            case K::Rub:
                for (int i = 0; i < c.count && !ended(); ++i) {
                    if (i > 0) frames(1);
                    s.touchMove({i % 2 == 0 ? c.x : c.x + 1, c.y});
                }
                break;
            case K::Drag: {
                const int64_t n = framesIn(c.seconds);
                s.touchDown({c.x, c.y});
                for (int64_t k = 1; k <= n && !ended(); ++k) {
                    frames(1);
                    const float t = static_cast<float>(k) / static_cast<float>(n);
                    s.touchMove({c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t});
                }
                s.touchUp({c.x2, c.y2});
                break;
            }
            case K::Key:
                s.keyReleased(c.count);
                break;
            case K::Background:
                s.enterBackground();
                break;
            case K::Foreground:
                s.enterForeground();
                break;
            case K::SetInt:
                session_.engine().store().setInt(c.text, c.count);
                break;
            case K::SetBool:
                session_.engine().store().setBool(c.text, c.flag);
                break;
            case K::Shot:
                shot(c);
                break;
            case K::Dump:
                dump();
                break;
            case K::Quit:
                return false;
            case K::Scene:  // only among the starting lines, which are taken before launch
                break;
        }
        return !ended();
    }

private:
    void shot(const Command& c) {
        if (!renderer_) renderer_ = createOffscreenRenderer(session_.engine(), showTouchAreas_);
        std::string error = "not supported in this build";
        if (!renderer_ || !renderer_->screenshot(session_.engine().director(), c.text, error))
            err_ << "line " << c.line << ": shot " << excerpt(c.text, 200) << ": " << excerpt(error, 200) << '\n';
    }

    void dump() {
        engine::Scene* scene = session_.engine().director().runningScene();
        session_.engine().trace().emit("tree", [scene](engine::JsonWriter& w) {
            w.key("root");
            if (scene != nullptr)
                engine::dumpTree(*scene, w);
            else
                w.beginObject().endObject();
        });
    }

    GameSession& session_;
    std::ostream& err_;
    const FrameObserver& afterEachFrame_;
    bool showTouchAreas_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace

int runScriptText(const std::string& script, const Options& options, std::ostream& trace, std::ostream& err,
                  const FrameObserver& afterEachFrame) {
    ScriptParse parsed = parseScript(script);
    if (!parsed.error.empty()) {
        err << "pupcare: script " << (options.scriptPath.empty() ? "" : excerpt(options.scriptPath, 200) + " ")
            << parsed.error << '\n';
        return 2;
    }
    std::optional<TemporaryDataDir> temporary;
    if (options.dataDir.empty()) {
        temporary.emplace();
        if (temporary->path().empty()) {
            err << "pupcare: cannot make a temporary data folder; name one with --data-dir DIR\n";
            return 1;
        }
    }
    SessionConfig config;
    config.engine.resourceDir = options.resourceDir;
    config.engine.dataDir = temporary ? temporary->path() : options.dataDir;
    config.firstScene = options.sceneName;
    config.trace = &trace;
    // The lines at the top are the state the game starts from; --scene wins over the script's.
    const size_t starting = startingCommands(parsed.commands);
    for (size_t i = 0; i < starting; ++i) {
        const Command& c = parsed.commands[i];
        if (c.kind == Command::Kind::Scene && options.sceneName.empty()) config.firstScene = c.text;
        if (c.kind == Command::Kind::SetInt) config.storedAtStart.push_back({c.text, {false, c.count}});
        if (c.kind == Command::Kind::SetBool) config.storedAtStart.push_back({c.text, {true, c.flag ? 1 : 0}});
    }
    std::string error;
    auto session = GameSession::launch(std::move(config), error);
    if (!session) {
        err << "pupcare: " << error << '\n';
        return 2;
    }
    Runner runner(*session, err, afterEachFrame, options.showTouchAreas);
    for (size_t i = starting; i < parsed.commands.size(); ++i)
        if (!runner.execute(parsed.commands[i])) break;
    return 0;
}

int runScript(const Options& options, std::ostream& err) {
    const engine::FileRead script = engine::readRegularFile(options.scriptPath, kLargestScriptBytes);
    if (!script.ok()) {
        err << "pupcare: cannot read script " << excerpt(options.scriptPath, 200) << ": " << script.reason << '\n';
        return 1;
    }
    if (options.tracePath.empty()) return runScriptText(script.data, options, std::cout, err);
    std::ofstream trace(options.tracePath);
    if (!trace) {
        err << "pupcare: cannot write trace " << excerpt(options.tracePath, 200) << '\n';
        return 1;
    }
    return runScriptText(script.data, options, trace, err);
}

}  // namespace host
