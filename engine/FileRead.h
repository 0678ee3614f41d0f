#pragma once
// Reads a whole file the game depends on, never more than a cap and never
// from anything but a regular file: a FIFO, a device or a folder in place of
// a picture, a particle file, a script or the saved game is refused at once
// instead of hanging the game or filling its memory.
//
//   FileRead r = readRegularFile(path, 8 << 20);
//   if (!r.ok()) log.warn("... " + r.reason);

#include <cstddef>
#include <string>

namespace engine {

struct FileRead {
    enum class Status { Ok, Missing, NotRegular, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string data;    // the whole file when ok
    std::string reason;  // a short, printable explanation otherwise
    bool ok() const { return status == Status::Ok; }
};

FileRead readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace engine
