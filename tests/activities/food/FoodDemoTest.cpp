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

#include "support/DemoRun.h"

namespace {

using testing_support::DemoRun;

DemoRun runDemo() { return testing_support::runDemo("food.txt"); }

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
