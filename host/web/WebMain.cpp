// pupcare in a web browser. The page (web/site/pupcare-page.js) loads the resources and the
// saved game, then starts main with the same options as the desktop program: a scripted run
// on the virtual clock when the address names a script (?script=…), otherwise the game,
// played in the page's canvas with the browser driving the frames.

#include <iostream>
#include <sstream>

#include "host/Options.h"
#include "host/ScriptRunner.h"
#include "host/web/MusicCheck.h"
#include "host/web/Page.h"
#include "host/web/WebPlay.h"

namespace {

// A scripted run writes its trace to standard output (one console message a line) and tells
// the page how it ended through the title, which a test waits for.
int runPageScript(const host::Options& options) {
    std::ostringstream err;
    const int status = host::runScript(options, err);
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
    const host::ParseResult parsed = host::parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "pupcare: " << parsed.error << '\n';
        host::web::setPageTitle("pupcare: error " + parsed.error);
        return 2;
    }
    if (!parsed.options->scriptPath.empty()) return runPageScript(*parsed.options);
    return host::web::startPlay(*parsed.options, std::cerr);
}
