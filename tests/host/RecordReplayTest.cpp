// Record and replay without a display: a session driven through the window host's own input
// path (WindowGame) with a recorder attached is replayed by the scripted runner to the same
// trace; the starting lines of a script are in place before the first screen is built.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Trace.h"
#include "engine/sdl/WindowEvents.h"
#include "host/GameSession.h"
#include "host/Options.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/SessionRecorder.h"
#include "host/WindowHost.h"
#include "support/TempDir.h"

using testing_support::TempDir;
namespace fs = std::filesystem;
using engine::sdl::WindowEvent;
using K = WindowEvent::Kind;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string resources() { return std::string(PUPCARE_SOURCE_DIR) + "/resources"; }

host::Options replayOptions(const std::string& dataDir) {
    host::Options o;
    o.resourceDir = resources();
    o.dataDir = dataDir;
    return o;
}

std::string replay(const std::string& script, const std::string& dataDir, std::string* err = nullptr) {
    std::ostringstream trace, errors;
    EXPECT_EQ(host::runScriptText(script, replayOptions(dataDir), trace, errors), 0) << errors.str();
    if (err != nullptr) *err = errors.str();
    return trace.str();
}

// The label texts of the last scene dump in a trace.
bool dumpShows(const std::string& trace, const std::string& text) {
    return trace.find("\"text\":\"" + text + "\"") != std::string::npos;
}

}  // namespace

TEST(RecordReplay, AWindowSessionReplaysToTheSameTrace) {
    // The saved game the live session starts from.
    TempDir live, fresh;
    {
        engine::Trace trace;
        engine::Log log(trace);
        engine::SettingsStore store(trace, log);
        store.open(live.path);
        store.setInt("coin", 340);
        store.setInt("HighestLevel", 2);
        store.setBool("Video_Watched", true);
    }
    const host::StoredValues stored = host::storedValuesIn(live.path);
    ASSERT_EQ(stored.size(), 3u);

    // As the window host does it: recorder started from the saved game, inputs between frames.
    std::ostringstream recording, liveTrace;
    host::SessionRecorder recorder(recording);
    recorder.start("Scene_Selection", stored);
    host::SessionConfig config;
    config.engine.resourceDir = resources();
    config.engine.dataDir = live.path;
    config.engine.quietLog = true;
    config.firstScene = "Scene_Selection";
    config.trace = &liveTrace;
    for (const auto& [key, value] : stored) config.storedAtStart.emplace_back(key, value);
    std::string error;
    auto session = host::GameSession::launch(std::move(config), error);
    ASSERT_TRUE(session) << error;
    host::WindowGame game(*session, &recorder);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) session->frame(kFrame);
    };

    frames(45);
    game.apply({K::TouchDown, {818.37f, 470.125f}});  // the spa picture, on a point no script would type
    frames(1);
    game.apply({K::TouchMove, {818.9f, 469.6f}});
    game.apply({K::TouchUp, {819.01f, 469.33f}});
    frames(200);  // on the loading screen
    game.apply({K::Background, {}});
    game.apply({K::TouchDown, {548, 320}});  // dropped: the game is not on screen
    game.apply({K::Background, {}});         // a second report: ignored, not recorded
    game.apply({K::Foreground, {}});
    frames(400);                // the spa opens
    game.apply({K::Back, {}});  // and the back key leads home
    frames(90);
    game.apply({K::Quit, {}});
    recorder.finish(session->frameCount());
    session.reset();

    const std::string script = recording.str();
    EXPECT_EQ(script.find("background\nbackground"), std::string::npos) << script;
    const std::string replayed = replay(script, fresh.path);

    // Closing the window ends the game with an exit line a replay has no reason to write.
    std::string compared = liveTrace.str();
    const auto exitLine = compared.rfind("{\"t\"");
    ASSERT_NE(compared.find("\"ev\":\"exit\"", exitLine), std::string::npos) << compared;
    compared.erase(exitLine);
    EXPECT_EQ(replayed, compared) << script;
    for (const char* seen : {"\"scene\":\"Scene_Spa\"", "\"scene\":\"Scene_Home\"", "\"key\":\"level\""})
        EXPECT_NE(replayed.find(seen), std::string::npos) << seen << " never happened:\n" << replayed;
}

TEST(RecordReplay, TheStartingLinesAreInPlaceBeforeTheFirstScreenIsBuilt) {
    // The daily bonus reads the coins when it is created and shows them.
    TempDir dir("replay");
    const std::string trace = replay("scene Scene_DailyBonus\nset-int coin 740\nwait 0.1\ndump\n", dir.path);
    EXPECT_NE(trace.find("\"scene\":\"Scene_DailyBonus\""), std::string::npos) << trace;
    EXPECT_TRUE(dumpShows(trace, "740")) << trace;

    // Further down, the same line changes the store mid-run: the screen already counted.
    TempDir later;
    const std::string midRun = replay("scene Scene_DailyBonus\nwait 0.1\nset-int coin 740\ndump\n", later.path);
    EXPECT_FALSE(dumpShows(midRun, "740")) << midRun;
}

TEST(RecordReplay, TheCommandLineScreenWinsOverTheScripts) {
    TempDir dir("replay");
    host::Options o = replayOptions(dir.path);
    o.sceneName = "Scene_Age";
    std::ostringstream trace, err;
    ASSERT_EQ(host::runScriptText("scene Scene_DailyBonus\nwait 0.1\n", o, trace, err), 0) << err.str();
    EXPECT_NE(trace.str().find("\"scene\":\"Scene_Age\""), std::string::npos) << trace.str();
    EXPECT_EQ(trace.str().find("Scene_DailyBonus"), std::string::npos) << trace.str();
}

TEST(RecordReplay, TheFirstScreenIsNamedOnlyAtTheTop) {
    struct Case {
        const char* script;
        const char* error;  // empty: fine
    };
    const Case cases[] = {
        {"scene Scene_Spa\nset-int coin 3\nwait 1\n", ""},
        {"set-int coin 3\n# a comment\nscene Scene_Spa\nwait 1\n", ""},
        {"wait 1\nscene Scene_Spa\n", "line 2: 'scene' (the first screen) stands only at the top"},
        {"tap 10 10\nscene Scene_Spa\n", "line 2: 'scene'"},
        {"scene Scene_Spa\nscene Scene_Food\n", "line 2: a second 'scene'"},
        {"scene\n", "line 1: 'scene' takes 1 argument(s)"},
    };
    for (const Case& c : cases) {
        const host::ScriptParse p = host::parseScript(c.script);
        if (*c.error == '\0')
            EXPECT_EQ(p.error, "") << c.script;
        else
            EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << c.script << " gave: " << p.error;
    }
    const host::ScriptParse p = host::parseScript("scene Scene_Spa\nset-int coin 3\nset-bool x true\nwait 1\n");
    EXPECT_EQ(host::startingCommands(p.commands), 3u);
}

TEST(RecordReplay, OnlyAWindowSessionIsRecorded) {
    const char* argv[] = {"pupcare", "--record", "/tmp/x.txt", "--headless", "--script", "demo/spa.txt"};
    const host::ParseResult r = host::parseOptions(6, argv);
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.error.find("--record"), std::string::npos) << r.error;
    const char* window[] = {"pupcare", "--record", "/tmp/x.txt"};
    ASSERT_TRUE(host::parseOptions(3, window).options);
    EXPECT_EQ(host::parseOptions(3, window).options->recordPath, "/tmp/x.txt");
}
