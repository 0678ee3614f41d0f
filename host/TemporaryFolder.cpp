/*
 * Makes a uniquely named folder with mkdtemp and deletes it with the object.
 */
#include "host/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>

namespace host {

TemporaryFolder::TemporaryFolder(const char* prefix) {
    std::error_code ec;
    std::string dir = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's in dir, so path_ is set only afterwards.
    if (!ec && ::mkdtemp(dir.data()) != nullptr) path_ = dir;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // With ec a failed removal is ignored instead of thrown from the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace host
