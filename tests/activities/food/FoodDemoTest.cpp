// The food demo script, run through the scripted runner as the program runs it,
// feeds all six foods and reaches the completion panel with every meal's sounds.

#include <gtest/gtest.h>

#include <cstdlib>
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
    static std::string soundEvent(const std::string& file) { return "\"ev\":\"sound\",\"file\":\"" + file + "\""; }
    int sounds(const std::string& file) const { return count(soundEvent(file)); }
    // Line number of the first time the sound plays, or -1.
    long firstLine(const std::string& file) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(soundEvent(file)) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
    std::string lastTree() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->find("\"ev\":\"tree\"") != std::string::npos) return *it;
        return {};
    }
};

DemoRun runDemo() {
    std::ifstream in(std::string(PUPCARE_SOURCE_DIR) + "/demo/food.txt");
    std::stringstream script;
    script << in.rdbuf();

    std::string dir = (std::filesystem::temp_directory_path() / "pupcare-food-demo-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) return {};
    host::Options o;
    o.headless = true;
    o.dataDir = dir;
    o.sceneName = "Scene_Food";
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

}  // namespace

TEST(FoodDemo, FeedsAllSixFoodsAndReachesTheCompletionPanel) {
    const DemoRun run = runDemo();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;

    EXPECT_EQ(run.count("\"cmd\":\"cacheSlot3\""), 1);
    EXPECT_EQ(run.sounds("m_sf_story.mp3"), 1);
    EXPECT_EQ(run.sounds("m_btn.mp3"), 7) << "the side bar and six icons sliding in";
    // Six pick-ups, the dry food taken a second time after a drop, and the
    // next-step arrow; the tap on the bone before its turn gives nothing.
    EXPECT_EQ(run.sounds("m_click.mp3"), 8);
    EXPECT_EQ(run.sounds("m_wrong.mp3"), 6) << "a wish for each food";
    EXPECT_EQ(run.sounds("m_eat.mp3"), 4 + 2 + 3 + 4 + 3) << "fish, dry food, biscuits, meat, bone";
    EXPECT_EQ(run.sounds("m_flour.mp3"), 1);
    EXPECT_EQ(run.sounds("m_pouring.mp3"), 1);
    EXPECT_EQ(run.sounds("m_drink.mp3"), 1);
    EXPECT_LT(run.firstLine("m_flour.mp3"), run.firstLine("m_pouring.mp3")) << "the dry food before the milk";
    EXPECT_LT(run.firstLine("m_pouring.mp3"), run.firstLine("m_drink.mp3"));
    EXPECT_EQ(run.sounds("m_sparking.mp3"), 6) << "a sparkle for each meal";
    EXPECT_EQ(run.count("\"ev\":\"sound\",\"file\":\"m_random_"), 6) << "and a praise voice";
    EXPECT_EQ(run.count("\"cmd\":\"showSlot3\""), 1);
    EXPECT_EQ(run.sounds("m_scene_done.mp3"), 1);
    EXPECT_EQ(run.count("\"cmd\":\"rateUs\"") + run.count("\"cmd\":\"moreGames\""), 0);
    EXPECT_EQ(run.count("\"op\":\"replace\""), 0) << "the screen stays until a panel button is pressed";

    const std::string tree = run.lastTree();
    ASSERT_FALSE(tree.empty()) << "the script ends with a dump";
    static const std::regex panel(R"re("image":"c_complete\.png"[^{}]*"scale":\[1\.0,1\.0\][^{}]*"visible":true)re");
    EXPECT_TRUE(std::regex_search(tree, panel)) << "the completion panel is fully shown";
    static const std::regex bar(R"re("type":"ProgressTimer","image":"sf_bar_fill\.png","percentage":99\.96)re");
    EXPECT_TRUE(std::regex_search(tree, bar)) << "six sixths of the bar";
}
