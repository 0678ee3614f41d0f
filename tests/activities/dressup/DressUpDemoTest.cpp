// The dress-up demo script, run through the scripted runner as the program runs
// it, dresses the puppy and reaches the completion panel with every step's sounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/Options.h"
#include "host/ScriptRunner.h"

namespace {

struct DemoRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;

    int count(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    int sounds(const std::string& file) const { return count("\"ev\":\"sound\",\"file\":\"" + file + "\""); }
    int praiseVoices() const { return count("\"ev\":\"sound\",\"file\":\"m_random_"); }
    std::string lastTree() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->find("\"ev\":\"tree\"") != std::string::npos) return *it;
        return {};
    }
};

DemoRun runDemo() {
    std::ifstream in(std::string(PUPCARE_SOURCE_DIR) + "/demo/dressup.txt");
    std::stringstream script;
    script << in.rdbuf();

    std::string dir = (std::filesystem::temp_directory_path() / "pupcare-dressup-demo-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) return {};
    host::Options o;
    o.headless = true;
    o.dataDir = dir;
    o.sceneName = "Scene_DressUp";
    o.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    std::ostringstream trace, err;
    DemoRun run;
    run.status = host::runScriptText(script.str(), o, trace, err);
    std::filesystem::remove_all(dir);
    std::istringstream lines(trace.str());
    for (std::string l; std::getline(lines, l);) run.lines.push_back(l);
    run.err = err.str();
    return run;
}

bool shows(const std::string& tree, const std::string& image, bool visible) {
    const std::regex node("\"image\":\"" + std::regex_replace(image, std::regex(R"(\.)"), R"(\.)") +
                          "\"[^{}]*\"visible\":" + (visible ? "true" : "false"));
    return std::regex_search(tree, node);
}

TEST(DressUpDemo, DressesThePuppyAndReachesTheCompletionPanel) {
    const DemoRun run = runDemo();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;

    EXPECT_EQ(run.sounds("m_sd_story.mp3"), 1);
    // Six category taps, six item taps and the arrow.
    EXPECT_EQ(run.sounds("m_click.mp3"), 13);
    // Six wardrobe nodes arriving, six leaving.
    EXPECT_EQ(run.sounds("m_popUp.mp3"), 12);
    // One sparkle and one praise voice for each of the six pieces put on.
    EXPECT_EQ(run.sounds("m_sparking.mp3"), 6);
    EXPECT_EQ(run.praiseVoices(), 6);
    EXPECT_EQ(run.count("\"cmd\":\"cacheSlot3\""), 1);
    EXPECT_EQ(run.count("\"cmd\":\"showSlot3\""), 1);
    EXPECT_EQ(run.sounds("m_scene_done.mp3"), 1);

    const std::string tree = run.lastTree();
    ASSERT_FALSE(tree.empty()) << "the script ends with a dump";
    static const std::regex panel(R"re("image":"c_complete\.png"[^{}]*"scale":\[1\.0,1\.0\][^{}]*"visible":true)re");
    EXPECT_TRUE(std::regex_search(tree, panel)) << "the completion panel is fully shown";
    EXPECT_TRUE(shows(tree, "sd_dress_5.png", true));
    EXPECT_TRUE(shows(tree, "sd_crown_6.png", true)) << "the second crown replaced the first";
    EXPECT_TRUE(shows(tree, "sd_shoes_4.png", true));
    EXPECT_TRUE(shows(tree, "sd_glasses_3.png", true));
    EXPECT_TRUE(shows(tree, "sd_tube_2.png", false)) << "the dress took the top's place";
}

}  // namespace
