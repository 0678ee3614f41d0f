#pragma once
// A fresh folder for one test under the system's temporary folder, removed
// with everything in it at the end (permissions a test took away first given
// back), and the two file helpers the tests around it need.
//
//   TempDir dir("store");              // /tmp/pupcare-store-XXXXXX
//   writeFile(dir.file("settings.txt"), "coin 5\n");

#include <string>
#include <string_view>

namespace testing_support {

class TempDir {
public:
    explicit TempDir(std::string_view label = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(std::string_view name) const { return path + "/" + std::string(name); }
    // Writes a file in the folder and returns its path.
    std::string write(std::string_view name, std::string_view text) const;

    const std::string path;
};

void writeFile(const std::string& path, std::string_view text);
std::string readFile(const std::string& path);  // empty when missing

}  // namespace testing_support
