// pupcare in a web browser. The page (web/site/pupcare-page.js) loads the resources and the
// saved game, then starts main with the same options as the desktop program: a scripted run
// on the virtual clock when the address names a script (?script=…), otherwise the game,
// played in the page's canvas with the browser driving the frames.

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/FileRead.h"
#include "host/Options.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/web/FrameTimes.h"
#include "host/web/MusicCheck.h"
#include "host/web/Page.h"
#include "host/web/WebPlay.h"

namespace {

// A scripted run writes its trace to standard output (one console message a line) and tells
// the page how it ended through the title, which a test waits for. With timed frames every
// frame is also drawn and timed, and the times follow as one line "frame-times {…}".
int runPageScript(const host::Options& options, bool timeFrames) {
    std::ostringstream err;
    int status = 0;
    if (timeFrames) {
        const engine::FileRead script = engine::readRegularFile(options.scriptPath, host::kLargestScriptBytes);
        host::web::FrameTimes times;
        status = script.ok() ? host::runScriptText(script.data, options, std::cout, err,
                                                   [&times](engine::Engine& e) { times.afterFrame(e); })
                             : 1;
        if (!script.ok()) err << "pupcare: cannot read script " << options.scriptPath << ": " << script.reason << '\n';
        std::cout << "frame-times " << times.summary() << std::endl;
    } else {
        status = host::runScript(options, err);
    }
    const std::string errors = err.str();
    if (!errors.empty()) std::cerr << errors << std::flush;
    if (status == 0) {
        host::web::setPageTitle("pupcare: done");
    } else {
        const std::string firstLine = errors.substr(0, errors.find('\n'));
        host::web::setPageTitle("pupcare: error " + firstLine);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // QA in the page only (index.html?check-music=FILE): the music's loop as the mixer plays it.
    if (argc == 3 && std::string(argv[1]) == "--check-music") {
        const int status = host::web::checkMusicLoop(argv[2], std::cout);
        host::web::setPageTitle(status == 0 ? "pupcare: done" : "pupcare: error no sound");
        return status;
    }
    // Options of the page only, taken out before the program's own are read.
    std::vector<char*> args(argv, argv + argc);
    const auto timed =
        std::find_if(args.begin(), args.end(), [](char* a) { return std::string_view(a) == "--time-frames"; });
    const bool timeFrames = timed != args.end();
    if (timeFrames) args.erase(timed);
    const host::ParseResult parsed = host::parseOptions(static_cast<int>(args.size()), args.data());
    if (!parsed.options) {
        std::cerr << "pupcare: " << parsed.error << '\n';
        host::web::setPageTitle("pupcare: error " + parsed.error);
        host::web::cannotStart();
        return 2;
    }
    if (!parsed.options->scriptPath.empty()) return runPageScript(*parsed.options, timeFrames);
    const int status = host::web::startPlay(*parsed.options, std::cerr);
    if (status != 0) host::web::cannotStart();
    return status;
}
