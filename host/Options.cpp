/*
 * Reads the command line into an Options value, or stops at the first bad argument with a message
 * for the user. Single options are checked as they come; rules between options wait until the loop
 * ends, so their order on the command line does not matter. Nothing is printed and no file is
 * opened here.
 */
#include "host/Options.h"

#include <string_view>

namespace host {

const char* usageText() {
    return "Usage: pupcare [options]\n"
           "  --fullscreen         open the game full screen\n"
           "  --headless           run without window or audio device (with --script)\n"
           "  --script FILE        play a script of touches and waits on a virtual clock\n"
           "  --trace FILE         write the event trace there (default: standard output)\n"
           "  --record FILE        write the window session as a script that replays it\n"
           "  --data-dir DIR       keep the saved game in DIR (by default the player's own;\n"
           "                       a scripted run without it gets a fresh folder, removed at exit)\n"
           "  --scene NAME         start on that screen instead of the home screen\n"
           "  --resources DIR      load pictures and sounds from DIR\n"
           "  --show-touch-areas   draw the box of every place a touch would act on (window and shot)\n"
           "  --version            print the version and stop\n"
           "  --help               show this help\n";
}

ParseResult parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option: in '--script --help' the script path becomes '--help'. Given
        // twice, an option keeps its last value.
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--show-touch-areas") o.showTouchAreas = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--fullscreen") o.fullscreen = true;
        else if (arg == "--script") ok = value(o.scriptPath);
        else if (arg == "--trace") ok = value(o.tracePath);
        else if (arg == "--record") ok = value(o.recordPath);
        else if (arg == "--data-dir") ok = value(o.dataDir);
        else if (arg == "--scene") ok = value(o.sceneName);
        else if (arg == "--resources") ok = value(o.resourceDir);
        else return {std::nullopt, "unknown option '" + std::string(arg) + "'"};
        // Only an option at the very end of the line fails this way; an empty argument counts as a
        // value.
        if (!ok) return {std::nullopt, "option '" + std::string(arg) + "' needs a value"};
    }
    // An empty path counts as no script here. With --help or --version the rule is waived, so
    // '--headless --help' is accepted.
    if (o.headless && o.scriptPath.empty() && !o.help && !o.version)
        return {std::nullopt, "--headless needs --script FILE"};
    if (!o.recordPath.empty() && !o.scriptPath.empty())
        return {std::nullopt, "--record records play in the window; a script is already a recording"};
    return {o, {}};
}

}  // namespace host
