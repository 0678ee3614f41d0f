// The monkey's own checks can fail, and what it writes down replays exactly.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
}

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string d = (fs::temp_directory_path() / "pupcare-monkey-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(d.data()), nullptr);
        dir_ = d;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a command line with its output in files of the test's folder; returns the exit status.
    int run(const std::string& command) {
        const int w =
            std::system((command + " >" + (dir_ / "out.txt").string() + " 2>" + (dir_ / "err.txt").string()).c_str());
        return WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
    }
    std::string err() { return slurp(dir_ / "err.txt"); }

    fs::path dir_;
};

TEST_F(MonkeyTest, AScreenThatBackKeysCannotLeaveIsReportedStuck) {
    // A stored level out of range keeps the loading screen up for good, and it ignores the back key.
    const int status =
        run(std::string(PUPCARE_MONKEY) + " --seed 1 --events 20 --scene Scene_Loading --set-int level 9");
    EXPECT_EQ(status, 3) << err();
    EXPECT_NE(err().find("stuck: back keys did not lead home from Scene_Loading"), std::string::npos) << err();
}

TEST_F(MonkeyTest, ItsScriptReplaysToTheSameTrace) {
    const fs::path script = dir_ / "play.txt", live = dir_ / "live.jsonl", replay = dir_ / "replay.jsonl";
    ASSERT_EQ(
        run(std::string(PUPCARE_MONKEY) + " --seed 4 --events 400 --scene Scene_Spa --set-int COINS 30 --script " +
            script.string() + " --trace " + live.string()),
        0)
        << err();
    ASSERT_EQ(run(std::string(PUPCARE_BINARY) + " --headless --scene Scene_Spa --script " + script.string() +
                  " --trace " + replay.string()),
              0)
        << err();
    const std::string liveTrace = slurp(live);
    EXPECT_GT(liveTrace.size(), 1000u);
    EXPECT_NE(liveTrace.find(R"("key":"COINS")"), std::string::npos) << "the saved game it started from";
    EXPECT_EQ(liveTrace, slurp(replay));
}

}  // namespace
