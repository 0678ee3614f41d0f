#pragma once
// The data folder that holds the saved game, and every change made to it.
//
//   settings.txt           the last save
//   settings.txt.previous  the save before it, the fallback when the last is damaged
//   settings.txt.corrupt-N damaged files kept aside for a person to look at (never overwritten)
//   pupcare.lock           held (flock) by the one copy of the game that saves here
//
// A save writes a new temporary file (created exclusively, never through a
// link), syncs it, turns the last save into the previous one, renames the new
// file into place and syncs the folder: a kill at any moment leaves a whole
// last save, or none and a whole previous one.

#include <string>

#include "engine/FileRead.h"

namespace engine {

class SettingsFolder {
public:
    static constexpr const char* kFileName = "settings.txt";
    static constexpr const char* kPreviousFileName = "settings.txt.previous";
    static constexpr const char* kLockFileName = "pupcare.lock";
    static constexpr size_t kMostFileBytes = 256 * 1024;  // a real save is a few hundred bytes

    enum class Access {
        Writable,     // the lock is ours and a file could be made: saves go here
        CannotWrite,  // not a folder, read-only, no permission: why() says which
        InUse,        // another copy of the game holds the lock
    };

    explicit SettingsFolder(std::string dir);
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    // Creates the folder if missing, takes the lock, checks that a file can be
    // made, and removes temporary files a killed run left behind.
    Access prepare();
    const std::string& why() const { return why_; }  // what prepare or the last save ran into

    const std::string& dir() const { return dir_; }
    std::string pathOf(const char* name) const { return dir_ + "/" + name; }
    FileRead read(const char* name) const { return readRegularFile(pathOf(name), kMostFileBytes); }

    // Moves a damaged file to the first free name.corrupt-N; returns that path, or empty (see why()).
    std::string keepAside(const char* name);
    // Replaces the last save with text; only after prepare() said Writable.
    bool save(const std::string& text);

private:
    int createTemporary(std::string& name);
    void removeStaleTemporaries();
    bool fail(const std::string& what);

    std::string dir_;
    std::string why_;
    int dirFd_ = -1;
    int lockFd_ = -1;
    unsigned temporaries_ = 0;
};

}  // namespace engine
