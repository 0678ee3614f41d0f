/*
 * Plays a whole script with no window. The text is parsed first, and nothing is launched if that
 * fails; the commands at its top then become the session's starting state, and the rest go one by
 * one to a ScriptPlayer. runScript reads the file and picks where the trace goes, then hands over
 * to runScriptText, which also works on text given directly.
 */
#include "host/ScriptRunner.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "engine/FileRead.h"
#include "host/GameSession.h"
#include "host/Script.h"
#include "host/ScriptPlayer.h"
#include "host/PictureLoading.h"
#include "host/SettingsSaving.h"
#include "host/TemporaryFolder.h"

namespace host {

int runScriptText(const std::string& script, const Options& options, std::ostream& trace, std::ostream& err,
                  const FrameObserver& afterEachFrame) {
    ScriptParse parsed = parseScript(script);
    if (!parsed.error.empty()) {
        err << "pupcare: script " << (options.scriptPath.empty() ? "" : excerpt(options.scriptPath, 200) + " ")
            << parsed.error << '\n';
        return 2;
    }
    // Declared before the session, so it is destroyed after it: the folder goes only once the game
    // using it has gone.
    std::optional<TemporaryFolder> temporary;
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
    config.engine.settingsSaving = settingsSavingForThisBuild();
    config.engine.pictureLoading = pictureLoadingForThisBuild();
    config.firstScene = options.sceneName;
    config.trace = &trace;
    // The lines at the top are the state the game starts from; --scene wins over the script's.
    const size_t starting = startingCommands(parsed.commands);
    for (size_t i = 0; i < starting; ++i) {
        const Command& c = parsed.commands[i];
        // With several scene lines at the top, the last one stands.
        if (c.kind == Command::Kind::Scene && options.sceneName.empty()) config.firstScene = c.text;
        if (c.kind == Command::Kind::SetInt) config.storedAtStart.push_back({c.text, {false, c.count}});
        // A bool is kept as a number with a mark beside it: true becomes {true, 1}, where set-int
        // 1 gives {false, 1}.
        if (c.kind == Command::Kind::SetBool) config.storedAtStart.push_back({c.text, {true, c.flag ? 1 : 0}});
    }
    std::string error;
    auto session = GameSession::launch(std::move(config), error);
    if (!session) {
        err << "pupcare: " << error << '\n';
        return 2;
    }
    ScriptPlayer player(*session, err, afterEachFrame, options.showTouchAreas);
    // The commands before this index are already in the config. Stopping early, at a quit for
    // example, still counts as success.
    for (size_t i = starting; i < parsed.commands.size(); ++i)
        if (!player.execute(parsed.commands[i])) break;
    return 0;
}

int runScript(const Options& options, std::ostream& err) {
    const engine::FileRead script = engine::readRegularFile(options.scriptPath, kLargestScriptBytes);
    if (!script.ok()) {
        err << "pupcare: cannot read script " << excerpt(options.scriptPath, 200) << ": " << script.reason << '\n';
        return 1;
    }
    // Without a trace path the trace goes to standard output, while messages keep to err.
    if (options.tracePath.empty()) return runScriptText(script.data, options, std::cout, err);
    std::ofstream trace(options.tracePath);
    if (!trace) {
        err << "pupcare: cannot write trace " << excerpt(options.tracePath, 200) << '\n';
        return 1;
    }
    return runScriptText(script.data, options, trace, err);
}

}  // namespace host
