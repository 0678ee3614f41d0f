#include "engine/SettingsFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

// Also matches the fixed name earlier versions used.
constexpr std::string_view kTemporaryPrefix = "settings.txt.tmp";
constexpr int kMostKeptAside = 999;

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string errorText() { return std::strerror(errno); }

}  // namespace

SettingsFolder::SettingsFolder(std::string dir) : dir_(std::move(dir)) {}

SettingsFolder::~SettingsFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
    if (dirFd_ >= 0) ::close(dirFd_);
}

bool SettingsFolder::fail(const std::string& what) {
    why_ = what + ": " + errorText();
    return false;
}

SettingsFolder::Access SettingsFolder::prepare() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    dirFd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
        fail("it cannot be opened as a folder");
        return Access::CannotWrite;
    }
    lockFd_ = ::openat(dirFd_, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        fail(std::string("its lock file ") + kLockFileName + " cannot be made");
        return Access::CannotWrite;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            why_ = "another copy of the game holds its lock";
            return Access::InUse;
        }
        fail("its lock cannot be taken");
        return Access::CannotWrite;
    }
    // A file made and removed at once: the only sure test that saving will work.
    std::string probe;
    const int fd = createTemporary(probe);
    if (fd < 0) return Access::CannotWrite;
    ::close(fd);
    ::unlinkat(dirFd_, probe.c_str(), 0);
    removeStaleTemporaries();
    return Access::Writable;
}

int SettingsFolder::createTemporary(std::string& name) {
    // A fresh name each time, made exclusively: nothing planted under it is
    // opened or followed, and two saves never share a file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(kTemporaryPrefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaries_);
        const int fd = ::openat(dirFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            fail("a file cannot be made in it");
            return -1;
        }
    }
    fail("no free temporary name");
    return -1;
}

void SettingsFolder::removeStaleTemporaries() {
    // Only the lock holder gets here, so no other copy is writing one of these.
    const int fd = ::dup(dirFd_);
    if (fd < 0) return;
    DIR* d = ::fdopendir(fd);
    if (d == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(d))
        if (std::string_view(e->d_name).starts_with(kTemporaryPrefix)) ::unlinkat(dirFd_, e->d_name, 0);
    ::closedir(d);
}

std::string SettingsFolder::keepAside(const char* name) {
    struct stat st {};
    if (::fstatat(dirFd_, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        fail(std::string(name) + " cannot be examined");
        return {};
    }
    const bool isFolder = S_ISDIR(st.st_mode);
    for (int n = 1; n <= kMostKeptAside; ++n) {
        const std::string aside = std::string(name) + ".corrupt-" + std::to_string(n);
        // The name is claimed exclusively first, so a file kept earlier is never replaced.
        if (isFolder) {
            if (::mkdirat(dirFd_, aside.c_str(), 0700) != 0) {
                if (errno == EEXIST) continue;
                fail("a name to keep it aside cannot be made");
                return {};
            }
        } else {
            const int fd = ::openat(dirFd_, aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                fail("a name to keep it aside cannot be made");
                return {};
            }
            ::close(fd);
        }
        if (::renameat(dirFd_, name, dirFd_, aside.c_str()) != 0) {
            fail("it cannot be moved aside");
            ::unlinkat(dirFd_, aside.c_str(), isFolder ? AT_REMOVEDIR : 0);
            return {};
        }
        ::fsync(dirFd_);
        return pathOf(aside.c_str());
    }
    why_ = std::to_string(kMostKeptAside) + " damaged files are kept aside already";
    return {};
}

bool SettingsFolder::save(const std::string& text) {
    std::string tmp;
    const int fd = createTemporary(tmp);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) fail("the new save cannot be written");
    if (::close(fd) != 0 && ok) ok = fail("the new save cannot be written");
    if (ok) {
        // The last save becomes the previous one; a missing last save is no fault.
        // (Should that fail, the new save still goes in, without a previous one.)
        static_cast<void>(::renameat(dirFd_, kFileName, dirFd_, kPreviousFileName));
        ok = ::renameat(dirFd_, tmp.c_str(), dirFd_, kFileName) == 0 || fail("the new save cannot be put in place");
    }
    if (!ok) {
        ::unlinkat(dirFd_, tmp.c_str(), 0);
        return false;
    }
    ::fsync(dirFd_);
    return true;
}

}  // namespace engine
