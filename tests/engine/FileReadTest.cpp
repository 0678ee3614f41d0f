/*
 * Checks which status readRegularFile gives for real files, devices, links and missing paths, each
 * made in a temporary directory or taken from the system. The second argument is the largest size
 * in bytes it accepts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/FileRead.h"
#include "support/TempDir.h"

using engine::FileRead;
using engine::readRegularFile;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

}  // namespace

TEST(FileRead, TakesARegularFileUpToTheCap) {
    TempDir dir("fileread");
    // The cap is inclusive: five bytes pass a cap of 5, six are TooLarge, and an empty file is a
    // success, not an error.
    const FileRead small = readRegularFile(dir.write("a.txt", "hello"), 5);
    ASSERT_TRUE(small.ok()) << small.reason;
    EXPECT_EQ(small.data, "hello");
    EXPECT_TRUE(readRegularFile(dir.write("empty.txt", ""), 5).ok());
    EXPECT_EQ(readRegularFile(dir.write("b.txt", "hello!"), 5).status, FileRead::Status::TooLarge);
}

TEST(FileRead, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir("fileread");
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readRegularFile(fifo, 1024).status, FileRead::Status::NotRegular);  // no writer: would block
    // This device never runs out of bytes, so NotRegular rather than TooLarge shows that the kind
    // of file decides, not the amount read.
    EXPECT_EQ(readRegularFile("/dev/zero", 1024).status, FileRead::Status::NotRegular);
    EXPECT_EQ(readRegularFile(dir.path, 1024).status, FileRead::Status::NotRegular);
    // A harmless-looking name does not help: the link gets the same answer as the device it leads
    // to.
    fs::create_symlink("/dev/zero", dir.file("zero.plist"));
    EXPECT_EQ(readRegularFile(dir.file("zero.plist"), 1024).status, FileRead::Status::NotRegular);
    EXPECT_EQ(readRegularFile(dir.file("none"), 1024).status, FileRead::Status::Missing);
}

TEST(FileRead, AFileWithoutReadPermissionIsUnreadableNotMissing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir("fileread");
    const std::string p = dir.write("secret.txt", "x");
    ::chmod(p.c_str(), 0);
    // One byte is well under the cap of 16, so the missing permission is the only thing that can
    // fail.
    const FileRead r = readRegularFile(p, 16);
    EXPECT_EQ(r.status, FileRead::Status::Unreadable);
    EXPECT_FALSE(r.reason.empty());
}
