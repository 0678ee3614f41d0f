/*
 * Runs the menus demo script without a window, from an empty data folder, and checks the result
 * twice: first the trace of scene changes and store writes, then the settings file left on disk.
 * The folder must exist before the run and is removed when the test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "host/Options.h"
#include "host/ScriptRunner.h"

namespace {

// A file that cannot be opened yields an empty string and no error, which is why the test asserts
// that the script is not empty.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh install: an empty data folder of its own, removed afterwards.
class FreshDataDir {
public:
    FreshDataDir() {
        path_ = (std::filesystem::temp_directory_path() / "pupcare-menus-demo-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the string's own
        // buffer. On failure the path is cleared, which the test checks and the destructor takes
        // as nothing to remove.
        if (mkdtemp(path_.data()) == nullptr) path_.clear();
    }
    ~FreshDataDir() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    FreshDataDir(const FreshDataDir&) = delete;
    FreshDataDir& operator=(const FreshDataDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Cuts out a text value up to the next quote: for "op" in a line holding "op":"run" it returns
// run. An absent key or a value without quotes gives an empty string, and an escaped quote would
// end the value early.
std::string field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = line.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    return line.substr(from, line.find('"', from) - from);
}

}  // namespace

TEST(MenusDemoScript, GoesFromAFreshInstallThroughTheMenusToTheSpa) {
    FreshDataDir data;
    ASSERT_FALSE(data.path().empty());
    const std::string script = readFile(std::string(PUPCARE_SOURCE_DIR) + "/demo/menus_to_spa.txt");
    ASSERT_FALSE(script.empty());

    host::Options options;
    options.headless = true;
    options.dataDir = data.path();
    options.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    std::ostringstream trace, err;
    ASSERT_EQ(host::runScriptText(script, options, trace, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");

    std::vector<std::string> scenes;
    std::vector<std::string> storedKeys;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find(R"("ev":"scene")") != std::string::npos)
            scenes.push_back(field(line, "op") + " " + field(line, "scene") + " " + field(line, "transition"));
        if (line.find(R"("ev":"store")") != std::string::npos) storedKeys.push_back(field(line, "key"));
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"run Scene_Home none", "replace Scene_DailyBonus fade",
                                                "replace Scene_Age fade", "replace Scene_Selection fade",
                                                "replace Scene_Loading fade", "replace Scene_Spa pageturn"}));
    // Keys are listed in the order they were written and a repeated write would show up twice, so
    // this guards the sequence and not just the final contents.
    EXPECT_EQ(storedKeys, (std::vector<std::string>{"DBCOUNT", "ARRVAL", "DAY", "coin", "level", "SelectedLevel"}));
    EXPECT_NE(trace.str().find(R"("ev":"tree")"), std::string::npos);
    EXPECT_NE(trace.str().find(R"("type":"Layer","name":"Scene_Spa")"), std::string::npos) << "the spa runs at the end";

    const auto stored =
        engine::SettingsStore::parse(readFile(std::filesystem::path(data.path()) / engine::SettingsStore::kFileName));
    ASSERT_TRUE(stored.has_value());
    using Value = engine::SettingsStore::Value;
    // Compared as whole maps: write order plays no part here, but one extra or absent key fails
    // the test.
    const std::map<std::string, Value> expected = {{"coin", {false, 50}},  {"DAY", {false, 1}},
                                                   {"ARRVAL", {false, 1}}, {"DBCOUNT", {false, 0}},
                                                   {"level", {false, 1}},  {"SelectedLevel", {false, 3}}};
    EXPECT_EQ(*stored, expected);
}
