/*
 * Checks that readRegularFile returns the contents of ordinary files within a size cap and reports
 * a distinct status for oversized, special, missing and unreadable paths. Each test works in its
 * own temporary directory, which is removed when the test ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/FileRead.h"

using engine::FileRead;
using engine::readRegularFile;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "pupcare-fileread-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer and
        // not a constant one.
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string write(const char* name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

}  // namespace

TEST(FileRead, TakesARegularFileUpToTheCap) {
    TempDir dir;
    // The cap is inclusive: five bytes pass with a cap of 5, and six are too large.
    const FileRead small = readRegularFile(dir.write("a.txt", "hello"), 5);
    ASSERT_TRUE(small.ok()) << small.reason;
    EXPECT_EQ(small.data, "hello");
    EXPECT_TRUE(readRegularFile(dir.write("empty.txt", ""), 5).ok());
    EXPECT_EQ(readRegularFile(dir.write("b.txt", "hello!"), 5).status, FileRead::Status::TooLarge);
}

TEST(FileRead, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    const std::string fifo = (dir.path / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readRegularFile(fifo, 1024).status, FileRead::Status::NotRegular);  // no writer: would block
    EXPECT_EQ(readRegularFile("/dev/zero", 1024).status, FileRead::Status::NotRegular);
    EXPECT_EQ(readRegularFile(dir.path.string(), 1024).status, FileRead::Status::NotRegular);
    fs::create_symlink("/dev/zero", dir.path / "zero.plist");
    EXPECT_EQ(readRegularFile((dir.path / "zero.plist").string(), 1024).status, FileRead::Status::NotRegular);
    EXPECT_EQ(readRegularFile((dir.path / "none").string(), 1024).status, FileRead::Status::Missing);
}

TEST(FileRead, AFileWithoutReadPermissionIsUnreadableNotMissing) {
    // Permission bits do not stop root from reading, so the refusal could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string p = dir.write("secret.txt", "x");
    ::chmod(p.c_str(), 0);
    const FileRead r = readRegularFile(p, 16);
    EXPECT_EQ(r.status, FileRead::Status::Unreadable);
    EXPECT_FALSE(r.reason.empty());
}
