/*
 * Runs whole scripts without a display and judges them by exit status, trace text and error text.
 * Most tests go through run(), which gives a script a temporary data folder, collects both streams
 * and removes the folder again. The trace is searched as plain text for JSON fragments, so the
 * expected strings depend on the exact order and spelling of the fields. Tests about script files,
 * environment variables or the command line call the host functions directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/JsonWriter.h"
#include "host/Options.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;

// The status is 0 for a completed run and 2 for a bad script or an unknown scene; the trace and
// the error text are kept apart.
struct RunResult {
    int status;
    std::string trace;
    std::string err;
};

// mkdtemp overwrites the six X's in place, so the string has to be writable and ends up holding
// the real path. An empty string means the folder could not be made. The caller removes the
// folder.
std::string makeTempDir(const char* name) {
    std::string dir = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(dir.data()) != nullptr ? dir : std::string();
}

// An empty dataDir is allowed and leaves the choice of folder to the run itself.
host::Options optionsFor(const std::string& scene, const std::string& dataDir) {
    host::Options o;
    o.headless = true;
    o.dataDir = dataDir;
    o.sceneName = scene;
    o.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    return o;
}

// A new folder for each call keeps values saved by one run out of the next, which the comparison
// of two traces relies on. It is deleted only after the run has returned.
RunResult run(const std::string& script, const std::string& scene = "Scene_Loading") {
    const std::string dir = makeTempDir("pupcare-runner");
    std::ostringstream trace, err;
    const int status = host::runScriptText(script, optionsFor(scene, dir), trace, err);
    fs::remove_all(dir);
    return {status, trace.str(), err.str()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The name of the scene the last scene change of the trace shows.
std::string lastScene(const std::string& trace) {
    const std::string tag = R"("ev":"scene",)";
    const size_t at = trace.rfind(tag);
    if (at == std::string::npos) return {};
    // The 9 is the length of the marker "scene":" with its quotes, so the name starts right behind
    // it and ends at the next quote.
    const size_t name = trace.find(R"("scene":")", at + tag.size()) + 9;
    return trace.substr(name, trace.find('"', name) - name);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // name is kept as a bare pointer, so it must outlive the object, as a literal does.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again instead of being left empty, since
    // programs can tell the two apart.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(ScriptRunner, TheSameScriptAlwaysGivesTheSameTrace) {
    const std::string script = "set-int level 9\nwait 1.5\ndump\ntap 548 125\nat 6.5\nkey back\ndump\n";
    const RunResult a = run(script), b = run(script);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
    // The clock is counted in frames, 60 to the second, so 6.0 s is exactly frame 360.
    EXPECT_NE(a.trace.find(R"({"t":6.0,"frame":360,"ev":"bridge","cmd":"showSlot2"})"), std::string::npos);
}

TEST(ScriptRunner, WaitAndAtCountFramesOnTheVirtualClock) {
    // Traced in frames: 30 after the first wait, 120 at 2.0, still 120 after the step back, then
    // 0.01 s is 0.6 of a frame and counts as 1. Frame 121 is 2.0167 s, written as 2.017.
    const RunResult r = run("wait 0.5\nat 2.0\nat 1.0\nwait 0.01\ndump\n");
    // at 1.0 after 2.0 does nothing; wait 0.01 rounds to one frame: 121.
    EXPECT_NE(r.trace.find(R"({"t":2.017,"frame":121,"ev":"tree")"), std::string::npos) << r.trace;
}

struct BadScript {
    const char* script;
    const char* message;
};

class BadScripts : public ::testing::TestWithParam<BadScript> {};

// The empty trace shows that the whole script is parsed before its first command runs: the first
// case has a good wait ahead of its bad line.
TEST_P(BadScripts, StopWithStatusTwoNamingTheLine) {
    const RunResult r = run(GetParam().script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_TRUE(r.trace.empty()) << "nothing runs from a bad script";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadScripts,
                         ::testing::Values(BadScript{"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
                                           BadScript{"# comment\n\ntap 10\n", "line 3: 'tap' takes 2 argument(s)"},
                                           BadScript{"wait soon\n", "line 1: 'soon' is not a number"},
                                           BadScript{"key up\n", "line 1: 'up' is not a key"},
                                           BadScript{"set-bool Video_Watched yes\n", "'yes' is not true or false"},
                                           BadScript{"wait -1\n", "time must not be negative"}));

TEST(ScriptRunner, ABadNumberStopsTheScriptBeforeAnythingRuns) {
    // Before, these ran nothing and still reported success.
    for (const char* script : {"wait 1e18\n", "at 1e300\n", "tap 1e39 300\n"}) {
        // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it has to be
        // caught before it becomes a coordinate.
        const RunResult r = run(script);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_TRUE(r.trace.empty()) << script;
    }
}

TEST(ScriptRunner, AScriptThatIsNotARegularFileIsRefusedAtOnce) {
    const std::string dir = makeTempDir("pupcare-script");
    const std::string fifo = dir + "/fifo.txt";
    // Opening a fifo for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a runner that simply opened the path would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir, fifo, dir + "/missing.txt"}) {
        host::Options o = optionsFor("Scene_Loading", dir);
        o.scriptPath = path;
        o.tracePath = dir + "/trace.jsonl";
        std::ostringstream err;
        // A script that cannot be read gives status 1, distinct from the 2 of a script that was
        // read and found bad.
        EXPECT_EQ(host::runScript(o, err), 1) << path;
        EXPECT_NE(err.str().find("cannot read script"), std::string::npos) << err.str();
    }
    fs::remove_all(dir);
}

TEST(ScriptRunner, WithoutADataFolderARunKeepsItsSavedGameInAFolderOfItsOwn) {
    const std::string home = makeTempDir("pupcare-home"), tmp = makeTempDir("pupcare-tmp");
    {
        // All three variables point into two empty folders, so a folder chosen through any of them
        // shows up in the checks below. The block ends before those checks, which restores the
        // environment first.
        const ScopedEnv xdg("XDG_DATA_HOME", home), homeVar("HOME", home), tmpdir("TMPDIR", tmp);
        std::ostringstream trace, err;
        EXPECT_EQ(host::runScriptText("set-int COINS 77\nwait 0.1\n", optionsFor("Scene_Age", ""), trace, err), 0)
            << err.str();
        EXPECT_NE(trace.str().find("COINS"), std::string::npos) << "the write did happen";
    }
    EXPECT_TRUE(fs::is_empty(home)) << "the player's folder stays untouched";
    EXPECT_TRUE(fs::is_empty(tmp)) << "the run's own folder is removed at exit";
    fs::remove_all(home);
    fs::remove_all(tmp);
}

TEST(ScriptRunner, TouchesAndKeysWhileInTheBackgroundReachNothing) {
    // The selection screen: a tap on an activity stores "level", the back key leaves.
    const RunResult away = run("wait 0.5\nbackground\ntap 278 470\nkey back\nforeground\nwait 2\n", "Scene_Selection");
    EXPECT_EQ(away.trace.find(R"("key":"level")"), std::string::npos) << away.trace;
    EXPECT_EQ(lastScene(away.trace), "Scene_Selection");
    // The control run: without it, the first half would also pass if the tap simply hit nothing.
    const RunResult here = run("wait 0.5\ntap 278 470\nwait 2\n", "Scene_Selection");
    EXPECT_NE(here.trace.find(R"("key":"level")"), std::string::npos) << "the same tap on screen does act";
}

TEST(ScriptRunner, KeysThatAreNotUtf8KeepEveryTraceLineValid) {
    // The first key holds bytes that can't begin a UTF-8 character; the second ends in a
    // three-byte sequence cut short after two.
    const RunResult r = run("set-int \xff\xfe\xc0\xaf 3\nset-bool ok\xe2\x82 true\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // A raw string, so this looks for the six characters of the JSON escape, not for the
    // replacement character itself.
    EXPECT_NE(r.trace.find(R"(\ufffd)"), std::string::npos);
    for (const std::string& line : lines(r.trace))
        for (size_t i = 0; i < line.size();) {
            const size_t n = engine::validUtf8Length(std::string_view(line).substr(i));
            // A length of 0 marks an invalid byte. Stopping the test here also keeps the loop from
            // standing still on it.
            ASSERT_GT(n, 0u) << "byte " << i << " of " << line;
            i += n;
        }
}

struct PushedStart {
    const char* scene;
    const char* opener;
};

class PushedStarts : public ::testing::TestWithParam<PushedStart> {};

// A screen that is pushed in the game is started above its opener, so that
// it can return, and the back key leads home from there.
TEST_P(PushedStarts, StartAboveTheirOpenerAndTheBackKeyLeadsHome) {
    const RunResult r = run("wait 1\nkey back\nwait 2.5\n", GetParam().scene);
    ASSERT_EQ(r.status, 0) << r.err;
    // From here on this string hides the function of the same name, so the script has to be run
    // before it is declared.
    const std::string run = std::string(R"("op":"run","scene":")") + GetParam().opener + '"';
    const std::string push = std::string(R"("op":"push","scene":")") + GetParam().scene + '"';
    EXPECT_NE(r.trace.find(run), std::string::npos) << r.trace.substr(0, 400);
    EXPECT_LT(r.trace.find(run), r.trace.find(push));
    // One back key is enough: the run ends on the home screen, not on the opener underneath.
    EXPECT_EQ(lastScene(r.trace), "Scene_Home");
}

INSTANTIATE_TEST_SUITE_P(Screens, PushedStarts,
                         ::testing::Values(PushedStart{"Reward_Video", "Scene_DressUp"},
                                           PushedStart{"Scene_Medicen", "Scene_Treatment"},
                                           PushedStart{"Scene_EarCleaning", "Scene_Treatment"},
                                           PushedStart{"Scene_EarCleaning_2", "Scene_Treatment"}));

TEST(ScriptRunner, AnUnknownSceneIsABadArgument) {
    const RunResult r = run("wait 1\n", "Scene_Nowhere");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Scene_Nowhere"), std::string::npos);
}

struct OptionCase {
    std::vector<const char*> argv;
    bool ok;
};

TEST(Options, UnknownOrIncompleteOptionsAreRejected) {
    const OptionCase cases[] = {
        {{"pupcare", "--scene", "Scene_Spa", "--data-dir", "/tmp/x"}, true},
        {{"pupcare", "--fullscreen"}, true},
        {{"pupcare", "--frobnicate"}, false},
        {{"pupcare", "--trace"}, false},
        {{"pupcare", "--headless"}, false},
    };
    for (const auto& c : cases) {
        // The list has no closing null pointer, so the count alone tells the parser where it ends.
        const auto r = host::parseOptions(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(r.options.has_value(), c.ok) << c.argv.back();
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}
