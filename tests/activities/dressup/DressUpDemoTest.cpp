// The dress-up demo script, run through the scripted runner as the program runs
// it, dresses the puppy and reaches the completion panel with every step's sounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/DemoRun.h"

namespace {

using testing_support::DemoRun;

DemoRun runDemo() { return testing_support::runDemo("dressup.txt"); }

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
    EXPECT_EQ(run.count("\"ev\":\"sound\",\"file\":\"m_random_"), 6);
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

TEST(DressUpDemo, TheStoreDemoOpensTheStoreClosesItAndPassesThroughTheVideo) {
    const DemoRun run = testing_support::runDemo("dressup_store.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(run.sceneChanges(),
              (std::vector<std::string>{"run Scene_DressUp", "push Reward_Video", "pop Scene_DressUp"}));
    // The category, the locked crown, close, the crown again and the video button.
    EXPECT_EQ(run.sounds("m_click.mp3"), 5);
    EXPECT_EQ(run.sounds("m_sparking.mp3"), 0) << "nothing was put on";
}
