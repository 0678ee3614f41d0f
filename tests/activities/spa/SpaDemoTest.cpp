// The spa demo script, run through the scripted runner as the program runs it,
// reaches the completion panel with every step's sounds on the way.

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

DemoRun runDemo() { return testing_support::runDemo("spa.txt"); }

}  // namespace

TEST(SpaDemo, PlaysFromTheStoryCardToTheCompletionPanel) {
    const DemoRun run = runDemo();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;

    EXPECT_EQ(run.sounds("m_sspa_story.mp3"), 1);
    // A click for each pick-up (magnifier, three sprays, the paint brush twice,
    // brush, soap, shower, nail cutter) and one for the next-step arrow.
    EXPECT_EQ(run.sounds("m_click.mp3"), 11);
    EXPECT_EQ(run.sounds("m_wrong.mp3"), 1) << "the zoom lens opened";
    EXPECT_EQ(run.sounds("m_spray.mp3"), 6) << "two puffs per germ";
    EXPECT_GT(run.sounds("m_brush.mp3"), 0);
    EXPECT_GT(run.sounds("m_shower.mp3"), 0);
    EXPECT_EQ(run.sounds("m_scissors.mp3"), 22);
    // Three germs, two dirt spots, two tail patches, two froths on and off, the nails.
    EXPECT_EQ(run.sounds("m_sparking.mp3"), 12);
    EXPECT_EQ(run.count("\"cmd\":\"showSlot3\""), 1);
    EXPECT_EQ(run.sounds("m_scene_done.mp3"), 1);

    const std::string tree = run.lastTree();
    ASSERT_FALSE(tree.empty()) << "the script ends with a dump";
    static const std::regex panel(R"re("image":"c_complete\.png"[^{}]*"scale":\[1\.0,1\.0\][^{}]*"visible":true)re");
    EXPECT_TRUE(std::regex_search(tree, panel)) << "the completion panel is fully shown";
}
