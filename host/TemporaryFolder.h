#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes. Scripted runs keep their saved game there
// unless they name a data folder, so they never touch the player's.

#include <string>

namespace host {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const char* prefix = "pupcare-run");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace host
