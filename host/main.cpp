// pupcare: the game in a window, or a scripted headless run for tests and QA.

#include <iostream>

#include "host/Options.h"
#include "host/ProgramInfo.h"
#include "host/ResourceLocation.h"
#include "host/ScriptRunner.h"
#include "host/WindowHost.h"

// Parses the command line, settles the resource folder, then hands over to the scripted run or the
// window, whose return value becomes the exit code. A rejected command line ends with 2 and a
// failed resource search with 1, both explained on stderr; help and version end with 0 before
// resources are needed.
int main(int argc, char** argv) {
    const host::ParseResult parsed = host::parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "pupcare: " << parsed.error << "\n" << host::usageText();
        return 2;
    }
    host::Options options = *parsed.options;
    if (options.help) {
        std::cout << host::usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "pupcare " << host::kProgramVersion << "\n";
        return 0;
    }
    if (options.resourceDir.empty()) {
        // The search runs only when no folder was given. argv[0] is read only if argc is above
        // zero.
        const host::ResourceLookup resources = host::findResources(host::programFolder(argc > 0 ? argv[0] : nullptr));
        if (!resources.found()) {
            std::cerr << "pupcare: " << resources.error << "; name them with --resources DIR\n";
            return 1;
        }
        options.resourceDir = resources.dir.string();
    }
    if (!options.scriptPath.empty()) return host::runScript(options, std::cerr);
    return host::runWindow(options, std::cerr);
}
