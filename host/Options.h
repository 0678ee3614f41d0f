#pragma once
// Command-line options of the pupcare program.

#include <optional>
#include <string>

namespace host {

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
    bool showTouchAreas = false;  // QA: the box of every touch target over the game
    std::string scriptPath;
    std::string tracePath;
    std::string recordPath;   // window mode: the session written there as a script
    std::string dataDir;      // empty: the player's data folder (a scripted run: a temporary one)
    std::string sceneName;    // empty: the home screen
    std::string resourceDir;  // empty: found from the program's own folder (host/ResourceLocation.h)
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult parseOptions(int argc, const char* const* argv);
const char* usageText();

}  // namespace host
