// pupcare_monkey: one run of random play on the game, from launch or on one
// screen, with the checks of a QA monkey: no crash and no sanitizer report
// (the sanitizer build stops the process on either), no hang (a watchdog on
// each line), and back keys that always lead home. The play is written down
// as a script that replays with pupcare --headless --script.
//
//   pupcare_monkey --seed 7 --scene Scene_Spa --events 2000 --script seed7.txt
//
// Exit status: 0 fine, 2 bad arguments, 3 a screen back keys did not leave,
// 4 a hang; a crash or sanitizer report ends it with the sanitizer's status.
// tools/monkey/campaign.sh runs many seeds on all cores.

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SceneRegistry.h"
#include "host/GameSession.h"
#include "host/ScriptPlayer.h"
#include "host/TemporaryFolder.h"
#include "tools/monkey/RandomPlay.h"

#ifndef PUPCARE_SOURCE_DIR
#define PUPCARE_SOURCE_DIR "."
#endif

namespace {

constexpr int kExitStuck = 3;
constexpr int kExitHang = 4;
// No single line of the monkey's (a drag of at most 1.5 s, a wait of 8 s)
// takes a fraction of this even in the sanitizer build.
constexpr unsigned kWatchdogSeconds = 60;

// The line being played, for the watchdog's report (written only between lines).
char lastLine[160] = "";

void onHang(int) {
    constexpr char prefix[] = "monkey: hang: no progress for a minute at the line: ";
    (void)!::write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!::write(STDERR_FILENO, lastLine, std::strlen(lastLine));
    (void)!::write(STDERR_FILENO, "\n", 1);
    ::_exit(kExitHang);
}

void windWatchdog(const std::string& line) {
    std::strncpy(lastLine, line.c_str(), sizeof lastLine - 1);
    ::alarm(kWatchdogSeconds);
}

struct Args {
    uint64_t seed = 1;
    int events = 1000;
    std::string scene;  // empty: from launch
    std::string scriptPath;
    std::string tracePath;                               // the trace of the run, to compare with its replay
    std::vector<std::pair<std::string, int>> savedInts;  // the saved game the run starts from
    std::string resourceDir = PUPCARE_SOURCE_DIR "/resources";
};

const char* kUsage =
    "Usage: pupcare_monkey [--seed N] [--events N] [--scene NAME] [--script FILE] [--trace FILE]\n"
    "                      [--set-int KEY V]... [--resources DIR]\n"
    "       pupcare_monkey --list-scenes\n";

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        char* end = nullptr;
        if (arg == "--seed") {
            a.seed = std::strtoull(value.c_str(), &end, 10);
            if (*end != '\0') return false;
        } else if (arg == "--events") {
            a.events = static_cast<int>(std::strtol(value.c_str(), &end, 10));
            if (*end != '\0' || a.events < 0) return false;
        } else if (arg == "--scene") {
            a.scene = value;
        } else if (arg == "--script") {
            a.scriptPath = value;
        } else if (arg == "--set-int") {
            if (i + 1 >= argc) return false;
            const int v = static_cast<int>(std::strtol(argv[++i], &end, 10));
            if (*end != '\0') return false;
            a.savedInts.emplace_back(value, v);
        } else if (arg == "--trace") {
            a.tracePath = value;
        } else if (arg == "--resources") {
            a.resourceDir = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list-scenes") {
        for (const std::string& name : app::sceneNames()) std::cout << name << '\n';
        return 0;
    }
    Args args;
    if (!parse(argc, argv, args)) {
        std::cerr << kUsage;
        return 2;
    }
    std::ofstream scriptFile;
    if (!args.scriptPath.empty()) {
        scriptFile.open(args.scriptPath);
        if (!scriptFile) {
            std::cerr << "monkey: cannot write " << args.scriptPath << '\n';
            return 2;
        }
    }
    std::ostringstream discarded;
    std::ostream& script = args.scriptPath.empty() ? static_cast<std::ostream&>(discarded) : scriptFile;
    script << "# monkey seed " << args.seed << " on " << (args.scene.empty() ? "the launch" : args.scene)
           << "; replay: pupcare --headless --script THIS" << (args.scene.empty() ? "" : " --scene " + args.scene)
           << '\n';
    // At the top of the script: the replay starts from the same saved game.
    for (const auto& [key, v] : args.savedInts) script << "set-int " << key << ' ' << v << '\n';

    std::ofstream traceFile;
    if (!args.tracePath.empty()) {
        traceFile.open(args.tracePath);
        if (!traceFile) {
            std::cerr << "monkey: cannot write " << args.tracePath << '\n';
            return 2;
        }
    }

    host::TemporaryFolder data("pupcare-monkey");
    host::SessionConfig config;
    config.engine.resourceDir = args.resourceDir;
    config.engine.dataDir = data.path();
    config.engine.quietLog = true;
    config.firstScene = args.scene;
    if (traceFile.is_open()) config.trace = &traceFile;
    for (const auto& [key, v] : args.savedInts) config.storedAtStart.push_back({key, {false, v}});
    std::string error;
    auto session = host::GameSession::launch(std::move(config), error);
    if (!session) {
        std::cerr << "monkey: " << error << '\n';
        return 2;
    }
    ::signal(SIGALRM, onHang);
    host::ScriptPlayer player(*session, std::cerr);
    monkey::RandomPlay play(*session, player, args.seed, script);
    play.setBeforeEachLine(&windWatchdog);
    const monkey::Outcome out = play.play(args.events);
    ::alarm(0);

    std::cout << "monkey seed=" << args.seed << " scene=" << (args.scene.empty() ? "launch" : args.scene)
              << " events=" << out.events << " frames=" << session->frameCount() << " homechecks=" << out.homeChecks
              << " ended=" << (out.ended ? 1 : 0) << " stuck=" << (out.stuck.empty() ? "-" : out.stuck) << '\n';
    if (!out.stuck.empty()) {
        std::cerr << "monkey: stuck: back keys did not lead home from " << out.stuck << " (seed " << args.seed << ")\n";
        return kExitStuck;
    }
    return 0;
}
