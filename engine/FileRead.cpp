#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor on every way out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

FileRead fail(FileRead::Status s, std::string reason) {
    FileRead r;
    r.status = s;
    r.reason = std::move(reason);
    return r;
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (f.fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return fail(FileRead::Status::Missing, "no such file");
        return fail(FileRead::Status::Unreadable, std::string("cannot be opened: ") + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return fail(FileRead::Status::Unreadable, std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(FileRead::Status::NotRegular, "not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(FileRead::Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");

    // The file may grow while it is read: one byte more than it claims shows
    // that, and nothing past the cap is ever taken.
    FileRead r;
    r.data.resize(std::min(static_cast<size_t>(st.st_size) + 1, maxBytes + 1));
    size_t got = 0;
    for (;;) {
        if (got == r.data.size()) {
            if (got > maxBytes) return fail(FileRead::Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
            r.data.resize(std::min(maxBytes + 1, got * 2));
        }
        const ssize_t n = ::read(f.fd, r.data.data() + got, r.data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(FileRead::Status::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    r.data.resize(got);
    r.status = FileRead::Status::Ok;
    return r;
}

}  // namespace engine
