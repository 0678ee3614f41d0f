/*
 * Checks that settings come back from disk as they were set, and that a damaged file or a killed
 * process leaves the game able to start. Ending one GameHarness and opening another on the same
 * TempDir stands for a restart, so the second reads what the first left behind. The damaged files
 * are planted before a harness starts. The last test instead forks a child that saves until it is
 * killed, and the parent then opens the child's directory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/Engine.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using testing_support::GameHarness;
using testing_support::TempDir;
using testing_support::writeFile;
namespace fs = std::filesystem;

namespace {}  // namespace

TEST(SettingsStore, ValuesSurviveARestart) {
    TempDir dir("store");
    {
        // The inner scope ends this harness before the next one opens the directory, so the values
        // read below come from the file and not from memory.
        GameHarness game(dir.path);
        game.store().setInt("coin", 320);
        game.store().setInt("DAY", -4);
        game.store().setBool("Video_Watched", true);
        game.store().setInt("COINS", 100);
        // Replaces the 320 set above; the later value is the one expected after the restart.
        game.store().setInt("coin", 370);
    }
    GameHarness again(dir.path);
    EXPECT_EQ(again.store().getInt("coin", 0), 370);
    EXPECT_EQ(again.store().getInt("DAY", 0), -4);
    EXPECT_TRUE(again.store().getBool("Video_Watched", false));
    EXPECT_EQ(again.store().getInt("COINS", 0), 100);
    EXPECT_EQ(again.store().getInt("Coin", 7), 7) << "keys are case-sensitive";
    EXPECT_EQ(again.store().getInt("absent", 50), 50);
}

TEST(SettingsStore, EveryWriteIsTracedWithItsType) {
    GameHarness game;
    game.store().setInt("level", 1);
    game.store().setBool("Video_Watched", false);
    // No frame has run yet, so both events come from the set calls themselves.
    ASSERT_EQ(game.count("store"), 2);
    EXPECT_TRUE(game.events("store")[0].has(R"("op":"set","key":"level","type":"int","value":1)"));
    EXPECT_TRUE(game.events("store")[1].has(R"("key":"Video_Watched","type":"bool","value":false)"));
}

struct CorruptCase {
    const char* name;
    std::string content;
};

class CorruptFiles : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFiles, AreKeptAsideAndTheGameStartsWithDefaults) {
    TempDir dir("store");
    const std::string file = dir.path + "/" + engine::SettingsStore::kFileName;
    writeFile(file, GetParam().content);
    {
        GameHarness game(dir.path);
        EXPECT_EQ(game.store().getInt("coin", 0), 0);
        // Counts log events that contain this text: the damage is reported once, not for each
        // value asked for.
        EXPECT_EQ(game.count("log", "damaged"), 1);
        game.store().setInt("coin", 5);  // the game goes on saving
    }
    // The damaged bytes stay beside the settings file under a numbered name, so the save of coin
    // does not overwrite them.
    EXPECT_TRUE(fs::exists(file + ".corrupt-1"));
    GameHarness again(dir.path);
    EXPECT_EQ(again.store().getInt("coin", 0), 5);
    EXPECT_EQ(again.count("log"), 0);
}

// The last argument names each test after its case; gtest accepts only letters, digits and
// underscores there, so case names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFiles,
    ::testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"Garbage", std::string("\x00\xff\x13garbage\n", 11)},
                      CorruptCase{"TornWrite", engine::SettingsStore::serialise({{"coin", {false, 50}}}).substr(0, 30)},
                      CorruptCase{"EditedValue",
                                  [] {
                                      // The value changes from 50 to 99 at the same length, while
                                      // the rest of the text, checksum included, stays as it was
                                      // written for 50.
                                      std::string s = engine::SettingsStore::serialise({{"coin", {false, 50}}});
                                      s.replace(s.find("50"), 2, "99");
                                      return s;
                                  }()},
                      CorruptCase{"OutOfRangeInt",
                                  [] {
                                      std::string body = "pupcare-settings 1\ni coin 99999999999\n";
                                      return body + "crc 00000000\n";
                                  }()}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SettingsStore, ParseRejectsWhatSerialiseNeverWrites) {
    // Covers both types, mixed-case keys, a key with a digit and the lowest 32-bit integer in one
    // round trip.
    const std::map<std::string, engine::SettingsStore::Value> values = {
        {"ARRVAL", {false, 7}}, {"Is_Reward_Video", {true, 0}}, {"dress1", {false, 50}}, {"min", {false, INT32_MIN}}};
    EXPECT_EQ(engine::SettingsStore::parse(engine::SettingsStore::serialise(values)), values);
    EXPECT_FALSE(engine::SettingsStore::parse("pupcare-settings 1\nb x maybe\n"));
}

// A child process saves increasing values, two keys a frame, as fast as it
// can and is killed at a random moment; the file left behind always loads and
// holds one frame's end state: both keys from the same frame.
TEST(SettingsStore, AKillAtAnyMomentLeavesOneFramesEndState) {
    // The fixed seed makes each run draw the same series of waits.
    std::mt19937 rng(12345);
    for (int round = 0; round < 12; ++round) {
        TempDir dir("store");
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        // The engine is built in the child, after the fork, because a fork copies only the calling
        // thread and a writer thread started earlier would be missing there.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipefd[0]);
            engine::EngineConfig config;
            config.dataDir = dir.path;
            config.quietLog = true;
            engine::Engine eng(std::move(config));
            eng.store().setInt("coin", 0);
            // Puts coin 0 on disk before the parent is told to go on, so even a kill after 0
            // microseconds finds a loadable file.
            eng.store().flush();
            char ready = 'r';
            if (write(pipefd[1], &ready, 1) != 1) _exit(3);
            // The loop has no exit, so the child cannot fall through into the parent's checks or
            // clean up the shared directory. A save taken between the two sets could hold coin 7
            // with ARRVAL 6.
            for (int32_t v = 1;; ++v) {
                eng.store().setInt("coin", v);
                eng.store().setInt("ARRVAL", v);
                eng.endFrame();
            }
        }
        // With the parent's write end closed, a child that dies early makes the read below return
        // 0 instead of blocking.
        close(pipefd[1]);
        char ready = 0;
        ASSERT_EQ(read(pipefd[0], &ready, 1), 1);
        close(pipefd[0]);
        const auto waitMicros = std::uniform_int_distribution<int>(0, 30000)(rng);
        usleep(static_cast<useconds_t>(waitMicros));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes to the directory while the
        // harness reads it.
        waitpid(child, &status, 0);

        GameHarness after(dir.path);
        EXPECT_EQ(after.count("log", "damaged"), 0) << "round " << round << " left a broken file";
        const int coin = after.store().getInt("coin", -1);
        EXPECT_GE(coin, 0) << "round " << round;
        // Coin 0 is the save made before the loop, when ARRVAL had not been set, so there is no
        // pair to compare.
        if (coin > 0) {
            EXPECT_EQ(after.store().getInt("ARRVAL", -1), coin) << "round " << round;
        }
    }
}
