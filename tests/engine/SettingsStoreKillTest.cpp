// Hundreds of kills while the real daily bonus screen collects, one bonus
// after another: whatever moment the kill lands, the saved game loads without
// damage and holds one frame's end state — the collect's four keys all there
// or none of them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "menus/dailybonus/Scene_DailyBonus.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using testing_support::GameHarness;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 204;  // hundreds of kills; each costs a fork and teardown of a sanitizer process
constexpr int kTogether = 6;
constexpr int kStreak = 7;  // collects before the child starts a new streak
constexpr engine::Vec2 kCollect{968, 160};

// Coins after n collects from the first day: 50 + 100 + … + 50n.
int32_t coinsAfter(int n) { return 25 * n * (n + 1); }

// What the child tells the parent through shared memory.
struct Progress {
    std::atomic<int> collectsStarted{0};
};

void frame(engine::Engine& eng, uint64_t& frames) {
    eng.trace().setFrame(++frames);
    eng.director().tick(1.0 / 60.0);
    eng.endFrame();
}

// Round r: one frame marks the round (as the platform side advancing the
// bonus counter would), then the bonus screen collects in another.
void collect(engine::Engine& eng, Progress& progress, int round, uint64_t& frames) {
    auto& store = eng.store();
    const int streak = round % kStreak;
    store.setInt("round", round);
    store.setInt("DBCOUNT", 100 + streak);
    if (streak == 0) {
        store.setInt("ARRVAL", 0);
        store.setInt("DAY", 0);
        store.setInt("coin", 0);
    }
    eng.director().replaceScene(Scene_DailyBonus::createScene());
    frame(eng, frames);
    eng.director().touchDown(kCollect);
    frame(eng, frames);
    progress.collectsStarted.store(round + 1);
    eng.director().touchUp(kCollect);  // DBCOUNT, ARRVAL, DAY and coin are set here
    frame(eng, frames);
}

// The child: a first collect on disk, then the parent is told and collects go on until the kill.
[[noreturn]] void collectUntilKilled(engine::Engine& eng, Progress& progress, const std::string& dir, int readyFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    eng.store().open(dir);
    uint64_t frames = 0;
    collect(eng, progress, 0, frames);
    eng.store().flush();
    const char ready = 'r';
    if (write(readyFd, &ready, 1) != 1) _exit(3);
    for (int round = 1; round < 100000; ++round) collect(eng, progress, round, frames);
    _exit(0);
}

enum class Saved { BeforeCollect, AfterCollect, Partial };

// Which frame's end the loaded values are, given the collect round they name.
Saved classify(engine::SettingsStore& store, int& round) {
    round = store.getInt("round", -1);
    const int32_t counter = store.getInt("DBCOUNT", -1), step = store.getInt("ARRVAL", -1),
                  day = store.getInt("DAY", -1), coin = store.getInt("coin", -1);
    if (round < 0) return Saved::Partial;  // the first collect was on disk before the kill
    const int streak = round % kStreak;
    if (counter == 100 + streak && step == streak && day == streak && coin == coinsAfter(streak))
        return Saved::BeforeCollect;
    if (counter == 0 && step == streak + 1 && day == streak + 1 && coin == coinsAfter(streak + 1))
        return Saved::AfterCollect;
    return Saved::Partial;
}

TEST(SettingsStoreKills, AKillDuringABonusCollectLeavesAllFourKeysOrNone) {
    // The parent builds the screen once, with a store in memory (no writer
    // thread to lose in the fork), so every child starts collecting at once.
    engine::EngineConfig config;
    config.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.quietLog = true;
    engine::Engine eng(std::move(config));
    eng.director().runWithScene(Scene_DailyBonus::createScene());
    eng.director().applyPendingChanges();

    // Children run a few at a time: a killed sanitizer process takes a while to tear down.
    void* shared =
        mmap(nullptr, sizeof(Progress) * kTogether, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = static_cast<Progress*>(shared);
    std::mt19937 rng(2024);
    int duringCollects = 0, partial = 0, startedInAll = 0;
    for (int batch = 0; batch < kRounds / kTogether; ++batch) {
        std::vector<TempDir> dirs(kTogether);
        std::vector<pid_t> children;
        std::vector<int> readyFds;
        for (int i = 0; i < kTogether; ++i) {
            new (&progress[i]) Progress;
            int pipefd[2];
            ASSERT_EQ(pipe(pipefd), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(pipefd[0]);
                collectUntilKilled(eng, progress[i], dirs[static_cast<size_t>(i)].path, pipefd[1]);
            }
            close(pipefd[1]);
            children.push_back(child);
            readyFds.push_back(pipefd[0]);
        }
        for (int fd : readyFds) {
            char ready = 0;
            ASSERT_EQ(read(fd, &ready, 1), 1);
            close(fd);
        }
        // Each child dies at its own random moment of its collects, counted from when all are collecting.
        std::vector<int> killAt;
        for (int i = 0; i < kTogether; ++i) killAt.push_back(std::uniform_int_distribution<int>(0, 4000)(rng));
        std::sort(killAt.begin(), killAt.end());
        for (int i = 0, slept = 0; i < kTogether; ++i) {
            usleep(static_cast<useconds_t>(killAt[static_cast<size_t>(i)] - slept));
            slept = killAt[static_cast<size_t>(i)];
            kill(children[static_cast<size_t>(i)], SIGKILL);
        }
        for (pid_t child : children) waitpid(child, nullptr, 0);

        for (int i = 0; i < kTogether; ++i) {
            const int round = batch * kTogether + i;
            const int started = progress[i].collectsStarted.load();
            startedInAll += started;
            GameHarness after(dirs[static_cast<size_t>(i)].path);
            EXPECT_EQ(after.count("log", "damaged"), 0) << "round " << round << ": " << after.events().front().line;
            int savedRound = -1;
            const Saved saved = classify(after.store(), savedRound);
            if (saved == Saved::Partial) {
                ++partial;
                ADD_FAILURE() << "round " << round << " left a state no frame ended in (collect round " << savedRound
                              << ")";
            }
            // The kill landed after a collect began and before that collect was saved.
            const int onDisk = saved == Saved::AfterCollect ? savedRound + 1 : savedRound;
            if (onDisk < started) ++duringCollects;
        }
    }
    munmap(shared, sizeof(Progress) * kTogether);
    std::cout << kRounds << " kills, " << duringCollects << " during a collect, " << partial << " partial states; "
              << startedInAll << " collects begun in all\n";
    EXPECT_EQ(partial, 0);
    EXPECT_GT(duringCollects, kRounds / 3) << "the kills must land during collects to show anything";
}

}  // namespace
