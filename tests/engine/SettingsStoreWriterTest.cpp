// What a frame sets is saved together after it, off the frame (or, without
// threads, at its end), and going to the background puts it on disk at once.

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/Engine.h"
#include "engine/SettingsWriter.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using engine::SettingsSaving;
using testing_support::GameHarness;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Reads the file directly, past the store, so a test sees what has reached the disk and not what
// is held in memory. The result is empty both when the file cannot be opened and when its text
// does not parse.
std::optional<engine::SettingsValues> savedValues(const std::string& dir) {
    std::ifstream in(dir + "/" + engine::SettingsStore::kFileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return engine::SettingsStore::parse(s.str());
}

// A save that waits for the test to let it finish, like a slow disk.
struct SlowDisk {
    std::mutex m;
    std::condition_variable changed;
    // Guarded by m during saves; the tests read it without the lock once flush has returned or the
    // writer has been destroyed.
    std::vector<std::string> saved;
    // Counts saves that have been entered, including one still held up.
    int started = 0;
    // Stays true once set, so later saves pass straight through.
    bool open = false;

    // The returned function keeps a pointer to this object, so the SlowDisk must outlive the
    // writer. The tests declare it first for that reason.
    engine::SettingsWriter::SaveFunction save() {
        return [this](const std::string& text, std::string&) {
            std::unique_lock lock(m);
            ++started;
            changed.notify_all();
            // Waiting gives up the mutex, which lets waitStarted and release take it while the
            // save is stuck.
            changed.wait(lock, [this] { return open; });
            saved.push_back(text);
            return true;
        };
    }
    void waitStarted(int n) {
        std::unique_lock lock(m);
        changed.wait(lock, [&] { return started >= n; });
    }
    void release() {
        std::lock_guard lock(m);
        open = true;
        changed.notify_all();
    }
};

TEST(SettingsWriter, AFrameNeverWaitsForTheDiskAndOnlyTheNewestBatchQueues) {
    SlowDisk disk;
    auto writer = engine::SettingsWriter::create({}, disk.save());
    writer->submit("frame 1");
    // Without this wait, frame 1 might still be queued when frame 3 arrives and be replaced by it,
    // and the expected list would not hold.
    disk.waitStarted(1);
    // The disk is stuck on frame 1; later frames hand over their batch and go on.
    writer->submit("frame 2");
    // Takes the place of frame 2, which is still waiting its turn and so is never saved.
    writer->submit("frame 3");
    EXPECT_FALSE(writer->takeOutcome().has_value()) << "nothing has finished yet";
    // Must come before flush, which would otherwise wait for a save that cannot finish.
    disk.release();
    writer->flush();
    EXPECT_EQ(disk.saved, (std::vector<std::string>{"frame 1", "frame 3"}));
    EXPECT_EQ(writer->takeOutcome(), std::string());
}

TEST(SettingsWriter, EndingSavesWhatIsStillHandedOver) {
    SlowDisk disk;
    disk.release();
    {
        auto writer = engine::SettingsWriter::create({}, disk.save());
        // There is no flush here: leaving the scope destroys the writer, and that alone has to get
        // the batch saved.
        writer->submit("last frame");
    }
    EXPECT_EQ(disk.saved, std::vector<std::string>{"last frame"});
}

TEST(SettingsWriter, WithoutThreadsTheFrameSavesAndThenCallsTheHook) {
    std::vector<std::string> events;
    const auto mainThread = std::this_thread::get_id();
    auto writer = engine::SettingsWriter::create(
        {SettingsSaving::EndOfFrame,
         [&] { events.push_back(std::this_thread::get_id() == mainThread ? "synced" : "?"); }},
        [&](const std::string& text, std::string& why) {
            events.push_back("saved " + text);
            why = "disk full";
            return text != "bad";
        });
    writer->submit("a");
    // Checked straight after submit, with no flush, because in this mode the save and the hook run
    // inside the call.
    EXPECT_EQ(events, (std::vector<std::string>{"saved a", "synced"}));
    writer->submit("bad");
    // The third event is "saved bad"; a hook call would have made it four.
    EXPECT_EQ(events.size(), 3u) << "no sync after a save that failed";
    EXPECT_EQ(writer->takeOutcome(), std::string("disk full"));
}

class EachSaving : public ::testing::TestWithParam<SettingsSaving> {};

TEST_P(EachSaving, EverythingSetInAFrameIsSavedAsOneBatchAfterIt) {
    TempDir dir("writer");
    // Atomic because the hook may run on the writer's thread while the test runs on its own.
    std::atomic<int> saves = 0;
    engine::EngineConfig config;
    config.dataDir = dir.path;
    config.quietLog = true;
    config.settingsSaving = {GetParam(), [&] { ++saves; }};
    engine::Engine eng(std::move(config));
    auto& store = eng.store();

    // The bonus collect's four keys, in its order.
    store.setInt("DBCOUNT", 0);
    store.setInt("ARRVAL", 1);
    store.setInt("DAY", 1);
    store.setInt("coin", 50);
    EXPECT_FALSE(savedValues(dir.path)) << "nothing is saved in the middle of a frame";
    eng.endFrame();
    // With a writer thread the save may still be under way after endFrame, so the file is read
    // only after this.
    store.flush();
    EXPECT_EQ(saves, 1);
    const engine::SettingsValues collected = {
        {"ARRVAL", {false, 1}}, {"DAY", {false, 1}}, {"DBCOUNT", {false, 0}}, {"coin", {false, 50}}};
    EXPECT_EQ(savedValues(dir.path), collected);

    eng.endFrame();
    // Setting the value already held is not a change, so this frame has nothing to save.
    store.setInt("coin", 50);
    eng.endFrame();
    store.flush();
    EXPECT_EQ(saves, 1) << "frames that change nothing save nothing";
}

INSTANTIATE_TEST_SUITE_P(Modes, EachSaving, ::testing::Values(SettingsSaving::WriterThread, SettingsSaving::EndOfFrame),
                         [](const auto& p) {
                             return p.param == SettingsSaving::WriterThread ? "WriterThread" : "EndOfFrame";
                         });

TEST(SettingsStore, GoingToTheBackgroundPutsEverythingOnDiskAtOnce) {
    GameHarness game;
    game.launchApp();
    game.runFrames(2);
    game.store().setInt("coin", 77);  // between frames, as a touch callback would
    // No frame ends between the set and this call, so entering the background has to write the
    // value itself.
    application()->applicationDidEnterBackground();
    const auto saved = savedValues(game.dataDir());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("coin").number, 77);
}

TEST(SettingsStore, SetsAreTracedAtTheMomentTheyHappen) {
    GameHarness game;
    game.runFrames(3);
    game.store().setInt("DAY", 2);
    const auto events = game.events("store");
    // The set is traced without a fourth frame being run, and carries the number of the last frame
    // that ran.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].has(R"("frame":3)")) << events[0].line;
}

}  // namespace
