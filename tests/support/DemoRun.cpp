/*
 * Plays a demo script headless through the scripted runner, splits the trace it wrote into lines,
 * and answers questions about them by text search. Nothing parses the JSON, so a searched fragment
 * has to match the trace's key order and spacing exactly. The scripts and the resources are both
 * looked up under PUPCARE_SOURCE_DIR.
 */
#include "support/DemoRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/Options.h"
#include "host/ScriptRunner.h"
#include "support/TempDir.h"

#ifndef PUPCARE_SOURCE_DIR
#define PUPCARE_SOURCE_DIR "."
#endif

namespace testing_support {

int DemoRun::count(const std::string& fragment) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    for (const auto& l : lines) n += l.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

// The quotes around the name make it match whole: "bark.mp3" does not find "bigbark.mp3".
std::string DemoRun::soundEvent(const std::string& file) { return "\"ev\":\"sound\",\"file\":\"" + file + "\""; }

long DemoRun::firstLine(const std::string& soundFile) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(soundEvent(soundFile)) != std::string::npos) return static_cast<long>(i);
    return -1;
}

std::vector<std::string> DemoRun::trees() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find("\"ev\":\"tree\"") != std::string::npos) out.push_back(l);
    return out;
}

std::string DemoRun::lastTree() const {
    const auto all = trees();
    return all.empty() ? std::string() : all.back();
}

std::vector<std::string> DemoRun::sceneChanges() const {
    // Group 1 is the op and group 2 the scene, so "op":"push","scene":"Scene_Home" becomes "push
    // Scene_Home".
    static const std::regex change(R"re("ev":"scene","op":"([a-z]+)","scene":"([A-Za-z_0-9]+)")re");
    std::vector<std::string> out;
    std::smatch m;
    for (const auto& l : lines)
        if (std::regex_search(l, m, change)) out.push_back(m[1].str() + " " + m[2].str());
    return out;
}

DemoRun runDemo(const std::string& scriptFile, const std::function<void(engine::Engine&)>& afterEachFrame) {
    std::ifstream in(std::string(PUPCARE_SOURCE_DIR) + "/demo/" + scriptFile);
    std::stringstream script;
    script << in.rdbuf();

    // Lives until the return, so the saved data is removed once the trace has been copied into the
    // result.
    const TempDir dir("demo");
    host::Options o;
    o.headless = true;
    o.dataDir = dir.path;
    o.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    std::ostringstream trace, err;
    DemoRun run;
    run.status = host::runScriptText(script.str(), o, trace, err, afterEachFrame);
    std::istringstream lines(trace.str());
    for (std::string l; std::getline(lines, l);) run.lines.push_back(l);
    run.err = err.str();
    return run;
}

std::vector<std::string> demoScripts() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PUPCARE_SOURCE_DIR) + "/demo"))
        if (entry.path().extension() == ".txt") out.push_back(entry.path().filename().string());
    // A directory iterator promises no order; sorting makes the list the same everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace testing_support
