// The data folder: one copy of the game saves there at a time, leftovers of a
// killed run are cleaned up, nothing planted in it is followed, and a folder
// that cannot be used is reported while the game plays on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/SettingsFolder.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using testing_support::GameHarness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;
namespace fs = std::filesystem;

namespace {

// Plays short runs of the game on a scratch directory and judges them by two things: the values
// parsed back from the file on disk and the log events the harness counted. Changes made with
// setInt reach the disk on a flush, or when the harness is destroyed, so the scopes the games live
// in are part of what is tested. A running game also holds its folder, which is why some tests end
// one game before starting the next. The two permission tests play in a forked child and get its
// verdict as an exit code.
constexpr const char* kSettingsFile = engine::SettingsFolder::kFileName;

// Returns -1 both when the file does not parse and when the key is absent, so a check against a
// real value fails in either case. Don't use it for a key that may hold -1.
int32_t savedInt(const std::string& dir, const std::string& key) {
    const auto values = engine::SettingsStore::parse(readFile(dir + "/" + engine::SettingsStore::kFileName));
    if (!values || !values->contains(key)) return -1;
    return values->at(key).number;
}

// Permissions mean nothing to root (the test command runs as root in CI): the
// check runs in a child that gives up root first. Returns the child's exit code.
constexpr uid_t kNobody = 65534;
// The check reports by number because an EXPECT that fails in the child would never reach the
// parent's test result. 0 means passed; 99 (root could not be given up) and 98 (the child did not
// exit normally) are taken, so a check must return other codes.
int asUnprivilegedUser(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
        // _exit skips the exit handlers and stdio buffers copied from the parent, so the child
        // neither goes on with the test run nor prints its output twice.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST(SettingsFolder, ASecondCopyPlaysWithoutSavingAndLosesNoneOfTheFirstsWrites) {
    TempDir dir("folder");
    // Held by pointer so that the test can end this game midway while the directory stays.
    auto first = std::make_unique<GameHarness>(dir.path);
    first->store().setInt("coin", 10);
    first->store().flush();
    {
        GameHarness second(dir.path);
        EXPECT_EQ(second.count("log", "already running"), 1);
        EXPECT_FALSE(second.store().isSaving());
        EXPECT_EQ(second.store().getInt("coin", 0), 10) << "it starts from the first copy's progress";
        second.store().setInt("coin", 999);
        second.runFrames(2);
    }
    // The second game has closed by now, so a save of its 999, whether on a frame or on closing,
    // would already be in the file or lost under this one. Both 10 and DAY must be there.
    first->store().setInt("DAY", 1);
    first->store().flush();
    EXPECT_EQ(savedInt(dir.path, "coin"), 10);
    EXPECT_EQ(savedInt(dir.path, "DAY"), 1);

    first.reset();
    GameHarness next(dir.path);
    EXPECT_TRUE(next.store().isSaving()) << "once the first copy has quit, the folder is free";
    EXPECT_EQ(next.count("log"), 0);
}

TEST(SettingsFolder, TemporaryFilesOfAKilledRunAreRemovedAtStart) {
    TempDir dir("folder");
    // Planted before the game starts, as the cleanup happens on opening the folder. The two names
    // cover a plain suffix and one with numbers; notes.txt shows that other files stay.
    writeFile(dir.file("settings.txt.tmp"), "half a save");
    writeFile(dir.file("settings.txt.tmp-4242-7"), "half a save");
    writeFile(dir.file("notes.txt"), "someone else's");
    GameHarness game(dir.path);
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.tmp")));
    EXPECT_FALSE(fs::exists(dir.file("settings.txt.tmp-4242-7")));
    EXPECT_TRUE(fs::exists(dir.file("notes.txt")));
}

TEST(SettingsFolder, SavesNeverFollowALinkPlantedUnderATemporaryName) {
    TempDir dir("folder");
    GameHarness game(dir.path);
    // Lies beside the scratch directory, named after it to keep runs apart, and so has to be
    // removed by hand at the end.
    const std::string outside = dir.path + "/../" + fs::path(dir.path).filename().string() + "-outside";
    writeFile(outside, "not ours");
    // The names the next saves would take, each a link to a file outside.
    for (int n = 1; n <= 8; ++n)
        fs::create_symlink(
            outside, dir.file(("settings.txt.tmp-" + std::to_string(getpid()) + "-" + std::to_string(n)).c_str()));
    // The links had to be made after the game started, because its start removes leftovers with
    // such names.
    game.store().setInt("coin", 5);
    game.store().flush();
    EXPECT_EQ(readFile(outside), "not ours");
    EXPECT_EQ(savedInt(dir.path, "coin"), 5);
    fs::remove(outside);
}

TEST(SettingsFolder, EachSaveKeepsTheOneBeforeIt) {
    TempDir dir("folder");
    GameHarness game(dir.path);
    game.store().setInt("coin", 50);
    game.store().flush();
    game.store().setInt("coin", 100);
    game.store().flush();
    const auto previous = engine::SettingsStore::parse(readFile(dir.file(engine::SettingsFolder::kPreviousFileName)));
    ASSERT_TRUE(previous);
    // The first flush wrote 50 and the second moved that file to the previous name. With a single
    // flush at the end, 50 would never have been on disk.
    EXPECT_EQ(previous->at("coin").number, 50);
    EXPECT_EQ(savedInt(dir.path, "coin"), 100);
}

TEST(SettingsFolder, ASaveThatFailedIsTriedAgainWhenTheGameGoesToTheBackground) {
    TempDir dir("folder");
    GameHarness game(dir.path);
    game.store().setInt("coin", 5);
    game.store().flush();
    // Something takes the save's place (a full disk acts alike): the coins of this frame do not reach it.
    for (const char* name : {kSettingsFile, engine::SettingsFolder::kPreviousFileName}) {
        fs::remove(dir.file(name));
        // A rename cannot replace a directory that has something in it, so blocking both names
        // stops the save at whichever it tries first.
        fs::create_directories(dir.file(name) + "/in-the-way");
    }
    game.store().setInt("coin", 7);
    game.store().flush();
    EXPECT_EQ(game.count("log", "could not be saved"), 1);
    for (const char* name : {kSettingsFile, engine::SettingsFolder::kPreviousFileName}) fs::remove_all(dir.file(name));

    game.store().flush();  // what going to the background or closing does; nothing changed since
    // Both files were just removed, so 7 can only come from this last flush. Had the failed one
    // marked the values as saved, there would be nothing to write and savedInt would give -1.
    EXPECT_EQ(savedInt(dir.path, "coin"), 7);
}

TEST(SettingsFolder, AFolderThatCannotBeUsedIsReportedAndTheGamePlaysOn) {
    TempDir dir("folder");
    writeFile(dir.file("a-file"), "x");
    // One path is a plain file; the other lies below a plain file, so no directory can be created
    // there either.
    for (const std::string& notAFolder : {dir.file("a-file"), dir.file("a-file") + "/inside"}) {
        GameHarness game(notAFolder);
        EXPECT_EQ(game.count("log", "cannot be written"), 1) << notAFolder;
        EXPECT_FALSE(game.store().isSaving());
        game.store().setInt("coin", 5);
        game.runFrames(1);
        EXPECT_EQ(game.store().getInt("coin", 0), 5) << "the game plays on with what it has in memory";
    }
    EXPECT_EQ(readFile(dir.file("a-file")), "x");
}

TEST(SettingsFolder, AReadOnlyFolderIsReportedAndItsSaveStillLoads) {
    TempDir dir("folder");
    // The temporary harness is destroyed at the end of this statement, which saves the 300 before
    // the folder becomes read-only.
    GameHarness(dir.path).store().setInt("coin", 300);
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string before = readFile(dir.file(kSettingsFile));
    const int result = asUnprivilegedUser([&] {
        GameHarness game(dir.path);
        if (game.count("log", "cannot be written") != 1) return 1;
        if (game.store().getInt("coin", 0) != 300) return 2;
        // The game is destroyed before the lambda's result reaches _exit, so the save on closing
        // is tried too and must leave the file as it was.
        game.store().setInt("coin", 1);
        game.runFrames(1);
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(dir.file(kSettingsFile)), before);
}

TEST(SettingsFolder, AnUnreadableSaveIsReportedAndNeitherMovedNorOverwritten) {
    TempDir dir("folder");
    GameHarness(dir.path).store().setInt("coin", 300);
    const std::string before = readFile(dir.file(kSettingsFile));
    fs::permissions(dir.file(kSettingsFile), fs::perms::none);
    fs::remove(dir.file(engine::SettingsFolder::kLockFileName));  // the child makes its own
    if (geteuid() == 0) {
        // Owning the folder, the child could rename or replace the file in it; only reading is
        // denied. Without this the save would stay put merely because the folder could not be
        // written.
        ASSERT_EQ(chown(dir.path.c_str(), kNobody, kNobody), 0) << "the folder itself is the child's";
    }
    const int result = asUnprivilegedUser([&] {
        GameHarness game(dir.path);
        if (game.count("log", "Permission denied") != 1) return 1;
        // A file that cannot be opened says nothing about its contents, so it must not take the
        // path of a damaged one, which would move it to .corrupt-1.
        if (game.count("log", "is damaged") != 0) return 2;
        game.store().setInt("coin", 1);
        game.runFrames(1);
        game.store().flush();
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(dir.file(kSettingsFile)), before);
    EXPECT_FALSE(fs::exists(dir.file(kSettingsFile) + ".corrupt-1"));
}

}  // namespace
