// The recorder writes scripts the runner reads back to the same inputs on the same frames,
// and starts them from the same screen and stored values.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Touch.h"
#include "engine/Trace.h"
#include "host/Script.h"
#include "host/SessionRecorder.h"

using host::Command;
using host::SessionRecorder;
using K = Command::Kind;

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a parse
// error the command list is empty, so the caller's own checks fail too.
std::vector<Command> parsed(const std::string& text) {
    const host::ScriptParse p = host::parseScript(text);
    EXPECT_EQ(p.error, "") << text;
    return p.commands;
}

}  // namespace

TEST(SessionRecorder, InputsComeBackOnTheirFramesAtTheirPoints) {
    struct Input {
        uint64_t frame;
        K kind;
        engine::Vec2 point;
    };
    // The points include some outside the screen and some, such as 1/3, with no short decimal
    // form. Two inputs share frame 12345 and must keep their order. The last frames lie near 3583
    // s, just below the 3600 s a script may last.
    const Input inputs[] = {
        {0, K::Down, {548.3333f, 320.1f}},
        {1, K::Move, {0.1f, 639.99f}},
        {59, K::Move, {1095.999f, 0.0001f}},
        {60, K::Up, {-3.25f, 700.5f}},
        {61, K::Key, {}},
        {12345, K::Background, {}},
        {12345, K::Foreground, {}},
        {214999, K::Down, {1.0f / 3, 2}},
        {215000, K::Up, {1.0f / 3, 2}},
    };
    std::ostringstream out;
    SessionRecorder recorder(out);
    for (const Input& in : inputs) {
        switch (in.kind) {
            case K::Down:
                recorder.touchDown(in.frame, in.point);
                break;
            case K::Move:
                recorder.touchMove(in.frame, in.point);
                break;
            case K::Up:
                recorder.touchUp(in.frame, in.point);
                break;
            case K::Key:
                recorder.keyReleased(in.frame, engine::kKeyBack);
                break;
            case K::Background:
                recorder.background(in.frame);
                break;
            // Foreground is the only kind in the table that gets here.
            default:
                recorder.foreground(in.frame);
                break;
        }
    }
    // Ends the recording three frames after the last input, so the quit must carry a time of its
    // own.
    recorder.finish(215003);
    recorder.touchDown(215010, {1, 1});  // after the end: not written

    // Replays the script as a reader would: an "at" moves the current frame, and each command
    // after it belongs to that frame. Inputs on frame 0 need no "at" before them.
    int64_t frame = 0;
    size_t next = 0;
    for (const Command& c : parsed(out.str())) {
        if (c.kind == K::At) {
            // Frame 59 is 0.98333... s, which no decimal text gives exactly. Rounding to the
            // nearest frame brings back 59 where cutting off could give 58.
            frame = std::llround(c.seconds * 60);
            continue;
        }
        // The quit must come after all inputs, on the frame given to finish.
        if (c.kind == K::Quit) {
            EXPECT_EQ(frame, 215003);
            EXPECT_EQ(next, std::size(inputs));
            continue;
        }
        // Guards the array access below: a surplus command ends the test instead of reading past
        // the table.
        ASSERT_LT(next, std::size(inputs)) << "more commands than inputs:\n" << out.str();
        const Input& in = inputs[next++];
        EXPECT_EQ(c.kind, in.kind) << "line " << c.line;
        EXPECT_EQ(frame, static_cast<int64_t>(in.frame)) << "line " << c.line;
        if (in.kind == K::Down || in.kind == K::Move || in.kind == K::Up) {
            // The comparison is exact on purpose. Nine significant digits are enough to bring any
            // float back unchanged; fewer could shift a point slightly.
            EXPECT_EQ(c.x, in.point.x) << "line " << c.line;  // exactly the same float
            EXPECT_EQ(c.y, in.point.y) << "line " << c.line;
        }
        if (in.kind == K::Key) {
            // A key command carries its key code in count.
            EXPECT_EQ(c.count, engine::kKeyBack);
        }
    }
    // Repeats the check made at the quit, so a script that stops early and has no quit fails as
    // well.
    EXPECT_EQ(next, std::size(inputs));
}

TEST(SessionRecorder, StartsWithTheScreenAndEveryStoredValue) {
    std::ostringstream out;
    SessionRecorder recorder(out);
    host::StoredValues stored;
    // The first member tells whether the value is a bool, the second holds it as a number, so
    // {true, 1} has to come out as "set-bool ... true".
    stored["coin"] = {false, 250};
    stored["Video_Watched"] = {true, 1};
    stored["glasses3"] = {false, -1};
    stored["two words"] = {false, 5};  // cannot be a script word: left out with a note
    recorder.start("Scene_DressUp", stored);
    recorder.finish(0);

    const std::string text = out.str();
    EXPECT_NE(text.find("scene Scene_DressUp\n"), std::string::npos) << text;
    EXPECT_NE(text.find("set-int coin 250\n"), std::string::npos) << text;
    EXPECT_NE(text.find("set-bool Video_Watched true\n"), std::string::npos) << text;
    EXPECT_NE(text.find("set-int glasses3 -1\n"), std::string::npos) << text;
    // The note must not repeat the name, and the other values are still written.
    EXPECT_EQ(text.find("two words"), std::string::npos) << text;
    EXPECT_NE(text.find("# left out"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "quit\n");
}

TEST(SessionRecorder, ReadsTheValuesTheGameWillFindInItsDataFolder) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pupcare-recorder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    // A folder without a save gives an empty result rather than an error.
    EXPECT_TRUE(host::storedValuesIn(tmpl).empty()) << "nothing saved yet";
    {
        engine::Trace trace;
        engine::Log log(trace);
        // The store lives only in this block, so it is closed before the folder is read. No commit
        // or flush is called, so the values must be on disk by the time it is destroyed.
        engine::SettingsStore store(trace, log);
        store.open(tmpl);
        store.setInt("coin", 120);
        store.setBool("Video_Watched", true);
    }
    const host::StoredValues values = host::storedValuesIn(tmpl);
    // The exact count shows that the reader adds no entries of its own.
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(values.at("coin"), (engine::SettingsStore::Value{false, 120}));
    EXPECT_EQ(values.at("Video_Watched"), (engine::SettingsStore::Value{true, 1}));
    std::filesystem::remove_all(tmpl);
}

TEST(SessionRecorder, ADamagedLastSaveIsReadAsTheGameWillRepairItAndLeftInPlace) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "pupcare-recorder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    {
        engine::Trace trace;
        engine::Log log(trace);
        engine::SettingsStore store(trace, log);
        store.open(tmpl);
        store.setInt("coin", 120);
        // Each value gets its own commit and flush, so there are two saves: 120 becomes the
        // previous one when 130 is written. That older save is what remains once the newest is
        // damaged.
        store.commit();
        store.flush();
        store.setInt("coin", 130);
        store.commit();
        store.flush();
    }
    // The unnamed stream is closed at the end of this statement, so the damaged text is on disk
    // before anything reads it.
    std::ofstream(fs::path(tmpl) / "settings.txt", std::ios::trunc) << "not a save at all\n";

    const host::StoredValues values = host::storedValuesIn(tmpl);
    EXPECT_TRUE(fs::exists(fs::path(tmpl) / "settings.txt")) << "the recorder only looks; the game keeps the file aside";
    // What the game itself finds there, opened on a copy so the original stays as it was.
    const std::string copy = tmpl + "-game";
    // Opening the store may repair files, so the game gets its own copy and the original can still
    // be compared with what the recorder saw.
    fs::copy(tmpl, copy);
    engine::Trace trace;
    engine::Log log(trace);
    engine::SettingsStore game(trace, log);
    game.open(copy);
    // Pins the expected value first; otherwise the recorder and the game could agree on a wrong
    // one. The default of -1 would reveal a missing key.
    ASSERT_EQ(game.getInt("coin", -1), 120) << "the previous save";
    ASSERT_EQ(values.count("coin"), 1u);
    EXPECT_EQ(values.at("coin"), (engine::SettingsStore::Value{false, game.getInt("coin", -1)}));
    fs::remove_all(tmpl);
    fs::remove_all(copy);
}
