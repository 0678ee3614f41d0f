/*
 * Makes a uniquely named folder on construction and deletes it on destruction, with helpers that
 * read and write whole files.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string makeFolder(std::string_view label) {
    std::string tmpl = (fs::temp_directory_path() / ("pupcare-" + std::string(label) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so afterwards tmpl holds the real path.
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder from " + tmpl);
    return tmpl;
}

}  // namespace

TempDir::TempDir(std::string_view label) : path(makeFolder(label)) {}

TempDir::~TempDir() {
    // Taking an error code keeps a file error from throwing out of the destructor. Owner rights
    // come back first, as a folder without them cannot be emptied.
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
}

std::string TempDir::write(std::string_view name, std::string_view text) const {
    const std::string p = file(name);
    writeFile(p, text);
    return p;
}

void writeFile(const std::string& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support
