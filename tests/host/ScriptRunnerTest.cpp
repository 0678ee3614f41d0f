#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host/Options.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"

namespace {

struct RunResult {
    int status;
    std::string trace;
    std::string err;
};

RunResult run(const std::string& script, const std::string& scene = "Scene_Loading") {
    std::string dir = (std::filesystem::temp_directory_path() / "pupcare-runner-XXXXXX").string();
    mkdtemp(dir.data());
    host::Options o;
    o.headless = true;
    o.dataDir = dir;
    o.sceneName = scene;
    o.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    std::ostringstream trace, err;
    const int status = host::runScriptText(script, o, trace, err);
    std::filesystem::remove_all(dir);
    return {status, trace.str(), err.str()};
}

}  // namespace

TEST(ScriptRunner, TheSameScriptAlwaysGivesTheSameTrace) {
    const std::string script = "set-int level 9\nwait 1.5\ndump\ntap 548 125\nat 6.5\nkey back\ndump\n";
    const RunResult a = run(script), b = run(script);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_NE(a.trace.find(R"({"t":6.0,"frame":360,"ev":"bridge","cmd":"showSlot2"})"), std::string::npos);
}

TEST(ScriptRunner, WaitAndAtCountFramesOnTheVirtualClock) {
    const RunResult r = run("wait 0.5\nat 2.0\nat 1.0\nwait 0.01\ndump\n");
    // at 1.0 after 2.0 does nothing; wait 0.01 rounds to one frame: 121.
    EXPECT_NE(r.trace.find(R"({"t":2.017,"frame":121,"ev":"tree")"), std::string::npos) << r.trace;
}

TEST(ScriptRunner, DragEndsExactlyOnItsEndPoint) {
    host::ScriptParse p = host::parseScript("drag 10 20 110 220 0.5\nrub 5 5 3\n");
    ASSERT_TRUE(p.error.empty());
    ASSERT_EQ(p.commands.size(), 2u);
    EXPECT_EQ(p.commands[0].kind, host::Command::Kind::Drag);
    EXPECT_FLOAT_EQ(p.commands[0].x2, 110);
    EXPECT_DOUBLE_EQ(p.commands[0].seconds, 0.5);
    EXPECT_EQ(p.commands[1].count, 3);
}

struct BadScript {
    const char* script;
    const char* message;
};

class BadScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, StopWithStatusTwoNamingTheLine) {
    const RunResult r = run(GetParam().script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_TRUE(r.trace.empty()) << "nothing runs from a bad script";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScripts,
    ::testing::Values(BadScript{"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
                      BadScript{"# comment\n\ntap 10\n", "line 3: 'tap' takes 2 argument(s)"},
                      BadScript{"wait soon\n", "line 1: 'soon' is not a number"},
                      BadScript{"key up\n", "line 1: 'up' is not a key"},
                      BadScript{"set-bool Video_Watched yes\n", "'yes' is not true or false"},
                      BadScript{"wait -1\n", "time must not be negative"}));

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
        const auto r = host::parseOptions(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(r.options.has_value(), c.ok) << c.argv.back();
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}
