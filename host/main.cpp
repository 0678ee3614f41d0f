// pupcare: the game in a window, or a scripted headless run for tests and QA.

#include <iostream>

#include "host/Options.h"
#include "host/ScriptRunner.h"
#include "host/WindowHost.h"

int main(int argc, char** argv) {
    const host::ParseResult parsed = host::parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "pupcare: " << parsed.error << "\n" << host::usageText();
        return 2;
    }
    const host::Options& options = *parsed.options;
    if (options.help) {
        std::cout << host::usageText();
        return 0;
    }
    if (!options.scriptPath.empty()) return host::runScript(options, std::cerr);
    return host::runWindow(options, std::cerr);
}
